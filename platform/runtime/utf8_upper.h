#pragma once
// Upper case for names and addresses printed on forms: every letter of the scripts a payroll's
// names are written in (Latin with its accents, Greek, Cyrillic), other characters as they are.
#include <string>
#include <string_view>

namespace qal {

// The text with each letter in its upper case ("María Núñez" -> "MARÍA NÚÑEZ", "ß" -> "SS"); a
// combining accent stays on its letter, a byte of a broken sequence is kept as it is.
std::string utf8_upper(std::string_view s);

}  // namespace qal
