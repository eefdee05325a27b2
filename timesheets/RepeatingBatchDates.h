#pragma once
// The pay period that follows another in a repeating batch.
#include <cstdint>

#include "platform/runtime/datetime.h"

namespace qal::timesheets {

// The end date one period after d: every `days` days (frequency type 0), twice per month (1:
// the 15th and the month's end) or once per month (2: the same day, or the month's end from
// the 28th on).
Day NextRepeatDate(Day d, std::uint8_t frequency_type, int days);

}  // namespace qal::timesheets
