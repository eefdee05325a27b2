#pragma once
// The rows the federal forms' history passes read, gathered in one pass over each file rather than
// by a keyed range per employee: the employees in the order asked, their prior figures and
// prior-deduction rows of the year, the deductions' rules, their paychecks and, when asked, the
// paychecks' distribution lines.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::quarterly::forms {

struct PaycheckFigures {
    std::int32_t trans = 0;
    std::uint8_t paid = 0;
    std::uint32_t voided = 0;
    Day check_date = 0, period_end = 0;
    std::uint16_t fp_paid = 0;
    Decimal liability;  // federal, social security and Medicare withheld and accrued
    Decimal withheld;   // social security and Medicare withheld
    Decimal fed_unemp;
};

struct DeductionRules {
    std::uint8_t accrual = 0, exempt_fed = 0, exempt_futa = 0, exempt_ss = 0, exempt_mc = 0;
};

struct PayrollYearRows {
    std::vector<std::uint32_t> employees;
    std::unordered_map<std::uint32_t, int> pay_periods;  // by employee, PRE:PayPeriods
    std::unordered_map<std::uint32_t, PRPriorRecord> prior;
    std::unordered_map<std::uint32_t, std::vector<PRPriorDRecord>> deductions;
    std::unordered_map<std::uint16_t, DeductionRules> rules;                 // by deduction number
    std::unordered_map<std::uint32_t, std::vector<PaycheckFigures>> checks;  // by employee, in key order
    std::unordered_map<std::int32_t, std::vector<std::pair<std::string, Decimal>>> futa_lines;  // by paycheck
};

// The employees in the order of the key; the rest for the year. with_lines reads the paychecks'
// unemployment state and FUTA wages too.
PayrollYearRows ReadPayrollYearRows(std::uint16_t year, data::Key employee_order, bool with_lines = false);

}  // namespace qal::reports::quarterly::forms
