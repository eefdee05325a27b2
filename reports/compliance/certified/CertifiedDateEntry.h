#pragma once
// The date entries of the certified windows: F2 opens the entry's calendar, the date keys go to
// the suite's EDITDATE, whose answer replaces the date.
#include <string_view>

#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"

namespace qal::reports::compliance::certified {

// Alerts F2 and the date keys on the entry.
void alert_date_keys(framework::WindowManager& w, std::string_view entry);
// For an AlertKey event on a date entry: F2 presses the calendar button, a date key changes the
// date through EDITDATE. True when the key was one of them.
bool take_date_key(framework::WindowManager& w, int keycode, Day& date, std::string_view calendar_button);
// The calendar "Select a Date" from the date (today when blank); the picked date replaces it.
bool pick_date(Day& date);

}  // namespace qal::reports::compliance::certified
