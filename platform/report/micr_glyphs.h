#pragma once
// The magnetic-ink characters of a check's bottom line (E-13B): the ten digits and the transit,
// amount, on-us and dash symbols, drawn by the page as filled outlines rather than by a font, so
// that their shapes, pitch and height do not depend on what the machine has installed.
#include <string_view>
#include <vector>

#include "platform/report/report_types.h"

namespace qal::report::micr {

// A string control in this font draws its text as magnetic-ink outlines. In the text "A" is the
// transit symbol, "B" the amount symbol, "C" the on-us symbol and "D" the dash; any other
// character that is no digit leaves its place blank.
inline constexpr std::string_view kFontName = "Dornvale MICR";
// At 12 points: one character every 0.125 in, 0.117 in high.
inline constexpr int kStandardPoints = 12;
inline constexpr Mils kPitch = 125;
inline constexpr Mils kHeight = 117;

bool is_micr_font(const Font& font);

using Outline = std::vector<Point>;
// The outlines of a text whose first character's top left corner is at (x, y), at a size of
// points (the standard size gives the standard pitch and height).
std::vector<Outline> outlines(std::string_view text, Mils x, Mils y, int points = kStandardPoints);
// The width the text takes at that size.
Mils advance(std::string_view text, int points = kStandardPoints);

}  // namespace qal::report::micr
