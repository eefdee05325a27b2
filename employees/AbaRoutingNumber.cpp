#include "employees/AbaRoutingNumber.h"

#include <algorithm>

namespace qal::employees {
namespace {
std::string_view clipped(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool RoutingIsNumeric(std::string_view routing) {
    const auto r = clipped(routing);
    return std::all_of(r.begin(), r.end(), is_digit);
}

RoutingCheck CheckAbaRouting(std::string_view routing) {
    const auto r = clipped(routing);
    if (r.size() != 9 || !RoutingIsNumeric(r)) return RoutingCheck::NotNineDigits;
    constexpr int weights[3] = {3, 7, 1};
    int sum = 0;
    for (std::size_t i = 0; i < 9; ++i) sum += weights[i % 3] * (r[i] - '0');
    return sum % 10 == 0 ? RoutingCheck::Valid : RoutingCheck::BadCheckDigit;
}

}  // namespace qal::employees
