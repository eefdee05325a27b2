#pragma once
// Small value types shared by layouts, the page writer and the player. Positions and sizes are in
// thousandths of an inch, as report layouts give them.
#include <cstdint>
#include <string>

namespace qal::report {

using Mils = std::int32_t;
constexpr int kMilsPerInch = 1000;

struct Rect {
    Mils x = 0;
    Mils y = 0;
    Mils w = 0;
    Mils h = 0;
    Mils right() const { return x + w; }
    Mils bottom() const { return y + h; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    Mils x = 0;
    Mils y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Colours are stored as the suite stores them: 0x00BBGGRR, with -1 meaning "none".
using Color = std::int32_t;
constexpr Color kNoColor = -1;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color rgb(int r, int g, int b) {
    return (b << 16) | (g << 8) | r;
}
constexpr int red_of(Color c) {
    return c & 0xFF;
}
constexpr int green_of(Color c) {
    return (c >> 8) & 0xFF;
}
constexpr int blue_of(Color c) {
    return (c >> 16) & 0xFF;
}

enum class Align : std::uint8_t { Left, Center, Right };

enum FontStyle : unsigned {
    FONT_REGULAR = 0,
    FONT_BOLD = 1,
    FONT_ITALIC = 2,
    FONT_UNDERLINE = 4,
};

struct Font {
    std::string name = "Arial";
    int size = 10;  // points
    Color color = kBlack;
    unsigned style = FONT_REGULAR;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Orientation : std::uint8_t { Portrait, Landscape };

}  // namespace qal::report
