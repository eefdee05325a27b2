#pragma once
// Reads a yearly federal tax file ("FedTax" + year + ".ini", section "Federal Taxes") whole and
// checks it before anything is written from it: every line must be a setting, every value a plain
// number, the tax year given, and every rate and bracket line present.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::setup {

struct FedTaxBracket {
    std::string table_name;  // "Single", "Married", "Head of Household"
    std::uint8_t schedule = 0;
    std::string pay_period;  // "Annual" ... "Daily"
    int line = 0;            // 1 to 7
    Decimal minimum;
    Decimal rate;    // percent, 2 places
    Decimal amount;  // the tentative amount at the minimum; 0 when the file has none
};

struct FedTaxFigure {
    std::string_view field;  // PRTAXYR field name without prefix
    Decimal value;
};

struct FedTaxFileData {
    std::int32_t tax_year = 0;
    Day effective_date = 0;
    Day modified_date = 0;
    Time modified_time = 0;
    std::vector<FedTaxFigure> figures;    // every figure of the year, in the file's key order
    std::vector<FedTaxBracket> brackets;  // the 336 lines, in reading order
};

enum class FedTaxFileStatus {
    Ok,
    Missing,  // no file, or a web page instead of one
    Refused,  // not a complete federal tax file; problem says why
};

struct FedTaxFileRead {
    FedTaxFileStatus status = FedTaxFileStatus::Missing;
    std::string problem;
    FedTaxFileData data;
};

FedTaxFileRead ReadFedTaxFile(std::string_view path);

}  // namespace qal::setup
