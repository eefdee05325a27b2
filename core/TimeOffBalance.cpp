#include "core/TimeOffBalance.h"

#include "platform/runtime/text.h"

namespace qal::core {

namespace {

// The employee record's balances are shown and typed as 15 digits with two places.
const Decimal kLargest = Decimal::from_text("9999999999999.99");

}  // namespace

std::string TimeOffBalanceProblem(std::string_view caption, const Decimal& balance) {
    const std::string what = clip(std::string(caption)) + " " + balance.to_string();
    if (balance.sign() < 0) return what + " cannot be negative.";
    if (balance > kLargest) return what + " is more than the employee record keeps.";
    return {};
}

}  // namespace qal::core
