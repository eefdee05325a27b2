#pragma once
// The checks a handcheck passes before it is saved, typed in the handcheck form or read from an
// import file alike: a check number no other handcheck and no paycheck of the employee's year
// carries, the two dates, no negative tax or net pay, a distribution line, and a net pay that
// is the pay less the taxes and deductions. The form asks about an unbalanced check; the import
// refuses it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::timesheets {

struct HandcheckFacts {
    std::uint32_t self = 0;  // the handcheck's own PRTimHd id once on file
    std::uint32_t employee = 0;
    std::string check_no;
    Day check_date = 0, end_date = 0;
    Decimal net_pay;
    std::vector<Decimal> taxes;  // the taxes withheld, in the form's order
    std::size_t distribution_lines = 0;
    Decimal computed_net;  // the pay less the taxes and deductions
};

enum class HandcheckFault : std::uint8_t {
    None,
    CheckNumber,
    CheckDate,
    EndDate,
    Tax,
    Distribution,
    NetPay,
    Balance,
};

struct HandcheckProblem {
    HandcheckFault fault = HandcheckFault::None;
    std::string text;
    std::string caption;
    std::size_t tax = 0;  // the tax at fault, for Tax
    explicit operator bool() const { return fault != HandcheckFault::None; }
};

// The first problem of the handcheck; fault None when it may be saved.
HandcheckProblem CheckHandcheck(const HandcheckFacts& f);

// Why the check number cannot be the employee's (empty when it can): another handcheck in some
// batch carries it, or a paycheck of the employee of the check date's year not voided.
std::string CheckNumberTaken(std::uint32_t employee, const std::string& check_no, Day check_date,
                             std::uint32_t self);

}  // namespace qal::timesheets
