#pragma once
// The stub images of posted paychecks, rebuilt from the posted history for the pay-stub reprint:
// one check-print row per listed paycheck, with the paycheck's own figures, the year to date of
// the employee's posted, not voided paychecks of that calendar year up to its date, the
// deduction, fringe and rate-breakdown slots, the name, address and SSN line and the message.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::paychecks {

// One paycheck to reprint: an employee and check number (with its date).
struct PayStubEntry {
    std::uint32_t EmployeeID = 0;
    std::string FullName;     // PRE:FullName, 40
    std::string CheckNumber;  // 15
    std::string SortName;     // last, first and middle names run together
    Day CheckDate = 0;
    Day PeriodEndDate = 0;
};

// A line of the rate breakdown being built (the module's rate-line list of one paycheck).
struct StubRateLine {
    Decimal HOURS;
    Decimal RATE;  // three places
    Decimal PAY;
    std::uint8_t TOTALFLAG = 0;
    std::string TYPE;
};
struct BreakdownLine {
    Decimal hours, rate, pay;
    std::string text;
};
// Lays out the twelve breakdown lines from the rate lines (with their totals entry last added)
// for a paycheck of that pay, hours and net.
std::vector<BreakdownLine> LayOutRateBreakdown(std::vector<StubRateLine> lines, const Decimal& pay,
                                               const Decimal& hours, const Decimal& net);

// The SSN text of a stub ("012-34-5678", "XXX-XX-5678" or blank) for the employee's option
// (0 company's, 1 full, 2 last four, 3 none) and the company's option.
std::string StubSsnText(std::int32_t ssn, std::uint8_t employee_option, std::uint8_t company_option);

// Builds the rows of the list, sorted by sort name, under a new run id of this thread (the rows
// of this thread's previous reprint are removed first, other runs' rows stay). Answers the row
// ids in print order; the Systems buffer must hold the company set-up.
std::vector<std::uint32_t> BuildPayStubImages(std::vector<PayStubEntry>& list, bool multi_rate,
                                              const std::string& user_message);
// The run id the last build of this thread gave its rows.
std::uint32_t PayStubRunID();

}  // namespace qal::paychecks
