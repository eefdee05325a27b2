#pragma once
// The other pay types every company has: the pay types list and the other-pay line both make
// sure they exist before they show the types.
#include <array>
#include <cstdint>

namespace qal::core {

struct BuiltInPayType {
    const char* description;
    std::uint8_t timesheet_type;  // 3 taxable, 4 non-taxable
    bool tip;
    bool exempt;  // exempt from every tax and insurance
};
inline constexpr std::array<BuiltInPayType, 5> kBuiltInPayTypes{{
    {"Taxable Other Pay", 3, false, false},
    {"Non-Taxable Other Pay", 4, false, true},
    {"Social Security Withholding Adjustment", 3, false, false},
    {"Retained Tips", 3, true, false},
    {"Reported Tips", 3, true, false},
}};

// Adds each built-in type that is missing, in the order of the table.
void EnsureBuiltInPayTypes();

}  // namespace qal::core
