#pragma once
// The check a time-off balance (the vacation, sick pay or pension left to the employee) passes
// before it is kept, typed in the employee's time-off detail or read from a time-off file alike:
// not negative, and within what the employee record keeps. The form refuses to close on it; the
// import lists the line and writes nothing of it.
#include <string>
#include <string_view>

#include "platform/runtime/decimal.h"

namespace qal::core {

// Why the balance cannot be kept, naming it by the company's caption ("Vacation -80 cannot be
// negative."); empty when it can.
std::string TimeOffBalanceProblem(std::string_view caption, const Decimal& balance);

}  // namespace qal::core
