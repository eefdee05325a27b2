#pragma once
// The figures a certified report prints for a worker's paycheck on its first craft block: gross,
// taxes, the other deductions, the local or disability column and its caption, the net pay with
// its direct deposits, the check number, and the two deduction columns of the government forms.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/decimal.h"

namespace qal::reports::compliance::certified {

struct PaycheckFigures {
    Decimal gross, federal, state, fica, local_sdi, deductions, non_tax;
    std::string local_caption;  // "Local" or "SDI"
    Decimal net;                // net pay plus the direct deposits
    Decimal total_deductions;   // gross less that net
    std::string check_number;   // "CK# 1234" or "Not Yet Paid"
    // The government forms: gross with the non-taxable pay, federal, state and local withheld,
    // the two deduction columns and whatever else was deducted.
    Decimal form_gross, withholding, form_total_deductions;
    Decimal deduction3, deduction4, other_deductions;
};

// The paycheck's figures, or nullopt when there is no such paycheck; deduction3 and deduction4
// are the amounts of the two deductions heading the columns (0 for none).
std::optional<PaycheckFigures> paycheck_figures(std::uint32_t trans, std::uint16_t column3 = 0,
                                                std::uint16_t column4 = 0);

}  // namespace qal::reports::compliance::certified
