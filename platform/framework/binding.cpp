#include "platform/framework/binding.h"

namespace qal::framework {
namespace {

Decimal power_of_ten(int n) {
    Decimal p(1);
    for (int k = 0; k < n; ++k) p = p * Decimal(10);
    return p;
}

}  // namespace

bool fits_decimal(const Value& v, int digits, int places) {
    if (!v.is_number()) return true;
    const Decimal r = v.as_decimal().rounded(places);
    return abs(r) < power_of_ten(digits - places);
}

bool fits_whole(const Value& v, long long low, long long high) {
    if (!v.is_number()) return true;
    const Decimal r = v.as_decimal().rounded(0);
    return r >= Decimal(static_cast<std::int64_t>(low)) && r <= Decimal(static_cast<std::int64_t>(high));
}

}  // namespace qal::framework
