#pragma once
// Display pictures: format(value, picture) and deformat(text, picture) as the runtime shows and reads
// them. The leading "@" is optional and letters may be either case.
//   numbers   n[$|~text~][-|(][_|0|*]size[grouping][.places|`places|vplaces][-|)][$|~text~][b]
//             "n-13.2", "n$-15.2b", "n_6", "n-9.3~%~", "n04.2"; right-aligned in `size` characters,
//             which count the sign, "$", grouping and decimal point but not ~text~ literals; a
//             value that does not fit shows "#" in every position.
//   texts     s20: cut or blank-padded to 20 characters.
//   dates     d1 .. d18, "0" after the d for a zero-filled first number (d01), an optional separator
//             (. ` - _) and b for blank when no date. Day numbers that are no dates show blank.
//   times     t1 .. t8, with the same 0, separator and b options.
//   patterns  p###-##-####p, p(###) ###-####p: one digit per "#" ("<" blanks a leading zero),
//             everything else literal; a trailing b blanks a zero.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/value.h"

namespace qal {

enum class PictureKind { kNone, kNumber, kText, kDate, kTime, kPattern };
PictureKind picture_kind(std::string_view picture);
// Characters the picture shows (numbers: size plus literals; dates and times: their fixed form);
// 0 when it has no fixed width.
int picture_width(std::string_view picture);

std::string format(const Decimal& v, std::string_view picture);
std::string format_integer(std::int64_t v, std::string_view picture);
template <std::integral T>
std::string format(T v, std::string_view picture) {
    return format_integer(static_cast<std::int64_t>(v), picture);
}
std::string format(double v, std::string_view picture);  // a REAL field
std::string format(std::string_view text, std::string_view picture);
inline std::string format(const char* text, std::string_view picture) {
    return format(std::string_view(text), picture);
}
inline std::string format(const std::string& text, std::string_view picture) {
    return format(std::string_view(text), picture);
}
std::string format(const Value& v, std::string_view picture);
inline std::string format_date(Day d, std::string_view picture) {
    return format_integer(d, picture);
}
inline std::string format_time(Time t, std::string_view picture) {
    return format_integer(t, picture);
}

// DEFORMAT: reads a text shown in a picture back into its value: a number (day and time numbers for
// date and time pictures) or, for text pictures, the text. Blank input reads as 0. nullopt when the
// text cannot be read in that picture ("12x" for a number, "13/45/25" for a date).
std::optional<Value> deformat(std::string_view text, std::string_view picture);
std::optional<Decimal> deformat_number(std::string_view text, std::string_view picture);
// False when the picture cannot show the value (a number it would show as "###", a pattern with
// too few places); other pictures show every value.
bool fits_picture(const Decimal& v, std::string_view picture);

}  // namespace qal
