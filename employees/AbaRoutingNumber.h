#pragma once
// The ABA routing number of a bank account: nine digits whose weighted sum
// 3 (d1 + d4 + d7) + 7 (d2 + d5 + d8) + (d3 + d6 + d9) is a multiple of ten.
#include <string_view>

namespace qal::employees {

enum class RoutingCheck { Valid, NotNineDigits, BadCheckDigit };

// The routing number as typed (trailing blanks ignored).
RoutingCheck CheckAbaRouting(std::string_view routing);
// True when every character up to the trailing blanks is a digit.
bool RoutingIsNumeric(std::string_view routing);

}  // namespace qal::employees
