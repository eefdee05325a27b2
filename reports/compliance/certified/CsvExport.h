#pragma once
// The certified payroll's CSV layout: its header line and the row of a worker's paycheck on a
// job and week, values quoted as RFC 4180 says, numbers as plain numbers.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/decimal.h"
#include "reports/compliance/certified/CraftBlock.h"
#include "reports/compliance/certified/PaycheckFigures.h"

namespace qal::reports::certified {

struct CsvWorker {
    std::string first, middle, last;
    std::int64_t ssn = 0;      // the nine-digit number
    bool may_see_ssn = false;  // the user's right to see employee identification
    std::string craft, craft_text;
};

// "FirstName,Middle,LastName,SSN,..." : 41 columns.
std::string_view csv_header();
// A value in double quotes, its own quotes doubled.
std::string csv_quoted(std::string_view value);
// The row of one paycheck at its first craft block.
std::string csv_row(const CsvWorker& worker, const CraftBlock& block, const PaycheckFigures& figures,
                    const Decimal& social_security, const Decimal& medicare);

}  // namespace qal::reports::certified
