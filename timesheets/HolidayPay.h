#pragma once
// The choices of the "Add Holiday Pay" window, handed back to the payroll processing window;
// TAGQUE2 holds the tagged employee ids. Set to their defaults each time the window opens.
#include <cstdint>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

struct HolidayChoice {
    std::uint8_t done = 0;         // 1 when Proceed passed its checks
    std::uint8_t record_type = 1;  // 1 hours, 6 salary, 3 taxable other pay
    Decimal hours;                 // decimal(5,2)
    Day date = 0;
    FixedString<12> account;
};
inline HolidayChoice Holiday;

}  // namespace qal::timesheets
