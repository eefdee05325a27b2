#pragma once
// The shared module's field editors: the date keys of a date entry (EDITDATE), and the display
// form of a phone number (EDITPHONENUM) and of a postal code (EDITZIPCODE).
#include <string>
#include <string_view>

#include "platform/framework/keys.h"
#include "platform/runtime/datetime.h"

namespace qal::siblings {

// The keys a date entry hands to EDITDATE, for the entries to alert (keys of keys.h, as below).
inline constexpr int kDateKeys[] = {framework::key::Semicolon,
                                    framework::key::OpenBracket,
                                    framework::key::CloseBracket,
                                    framework::key::Apostrophe,
                                    framework::key::Equals,
                                    framework::key::Plus,
                                    framework::key::Minus,
                                    framework::key::Shift + framework::key::Minus,
                                    framework::key::KeypadPlus,
                                    framework::key::Shift + framework::key::KeypadPlus,
                                    framework::key::KeypadMinus,
                                    framework::key::Shift + framework::key::KeypadMinus,
                                    'D',
                                    'H',
                                    'K',
                                    'M',
                                    'T',
                                    'W',
                                    'Y'};

// The date a date key makes of a date (key codes of platform/framework/keys.h; Shift included):
//   + = and the keypad's +   the next day          - _ and the keypad's -   the day before
//   ' (apostrophe)           a week later          ;                        a week earlier
//   ]                        a month later         [                        a month earlier
//   T                        today
//   M  first day of the month                      H  last day of the month
//   W  first day of the week (Sunday)              K  last day of the week (Saturday)
//   Y  first day of the year                       D  last day of the year
// A blank date counts from today; any other key, or a result outside the runtime's dates, leaves
// the date as it was. A month step keeps the day, or takes the month's last day when shorter.
Day edit_date(int keycode, Day date);

// Ten digits (eleven with a leading 1) read "(555) 123-4567", seven "123-4567"; anything else is
// kept as typed, without its outer blanks.
std::string edit_phone_number(std::string_view text);

// Nine digits read "12345-6789"; a Canadian postal code "K1A 0B1" in capitals; anything else is
// kept as typed, without its outer blanks.
std::string edit_zip_code(std::string_view text);

}  // namespace qal::siblings
