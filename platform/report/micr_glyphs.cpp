#include "platform/report/micr_glyphs.h"

#include <array>
#include <cmath>
#include <span>

namespace qal::report::micr {

namespace {

// The characters are drawn on a grid of half the standard's 0.013 in module: 14 steps across the
// widest character, 18 from top to bottom. Every stroke is a bar of that grid; vertical strokes
// are heavier than horizontal ones, as the standard's shapes are.
struct Bar {
    int x0, y0, x1, y1;
};
constexpr int kGridHeight = 18;

struct Glyph {
    char code;
    std::span<const Bar> bars;
};

constexpr Bar k0[] = {{2, 0, 5, 18}, {9, 0, 12, 18}, {2, 0, 12, 2}, {2, 16, 12, 18}};
constexpr Bar k1[] = {{7, 0, 10, 18}, {3, 12, 10, 18}, {4, 0, 7, 2}};
constexpr Bar k2[] = {{2, 0, 11, 2}, {9, 0, 11, 9}, {2, 7, 11, 9}, {2, 7, 6, 18}, {2, 16, 12, 18}};
constexpr Bar k3[] = {{2, 0, 10, 2}, {8, 0, 10, 9}, {4, 7, 12, 9}, {8, 7, 12, 18}, {2, 16, 12, 18}};
constexpr Bar k4[] = {{1, 0, 4, 12}, {1, 10, 12, 13}, {8, 6, 12, 18}};
constexpr Bar k5[] = {{2, 0, 11, 2}, {2, 0, 5, 9}, {2, 7, 12, 9}, {8, 7, 12, 18}, {2, 16, 12, 18}};
constexpr Bar k6[] = {{1, 0, 5, 18}, {1, 0, 8, 2}, {1, 8, 12, 10}, {9, 8, 12, 18}, {1, 16, 12, 18}};
constexpr Bar k7[] = {{2, 0, 12, 2}, {9, 0, 12, 9}, {6, 8, 10, 18}};
constexpr Bar k8[] = {{3, 0, 5, 9},  {8, 0, 10, 9},  {3, 0, 10, 2},  {1, 8, 12, 10},
                      {1, 8, 4, 18}, {9, 8, 12, 18}, {1, 16, 12, 18}};
constexpr Bar k9[] = {{1, 0, 4, 10}, {1, 0, 12, 2}, {1, 8, 12, 10}, {8, 0, 12, 18}};
constexpr Bar kTransit[] = {{0, 0, 3, 18}, {6, 1, 12, 7}, {6, 11, 12, 17}};
constexpr Bar kAmount[] = {{0, 2, 4, 7}, {5, 0, 8, 18}, {9, 11, 13, 16}};
constexpr Bar kOnUs[] = {{0, 0, 3, 12}, {5, 0, 8, 12}, {10, 12, 14, 16}};
constexpr Bar kDash[] = {{0, 10, 4, 14}, {6, 4, 10, 8}};

constexpr Glyph kGlyphs[] = {
    {'0', k0}, {'1', k1}, {'2', k2}, {'3', k3},       {'4', k4},      {'5', k5},    {'6', k6},
    {'7', k7}, {'8', k8}, {'9', k9}, {'A', kTransit}, {'B', kAmount}, {'C', kOnUs}, {'D', kDash},
};

std::span<const Bar> glyph(char c) {
    if (c >= 'a' && c <= 'd') c = static_cast<char>(c - 'a' + 'A');
    if (c == '-') c = 'D';
    for (const Glyph& g : kGlyphs)
        if (g.code == c) return g.bars;
    return {};
}

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool is_micr_font(const Font& font) {
    return same_name(font.name, kFontName);
}

Mils advance(std::string_view text, int points) {
    return static_cast<Mils>(
        std::lround(static_cast<double>(text.size()) * kPitch * points / kStandardPoints));
}

std::vector<Outline> outlines(std::string_view text, Mils x, Mils y, int points) {
    std::vector<Outline> out;
    if (points <= 0) return out;
    const double scale = static_cast<double>(points) / kStandardPoints;
    const double step = kHeight * scale / kGridHeight;  // one grid step in thousandths of an inch
    auto at = [&](double origin, int steps) { return static_cast<Mils>(std::lround(origin + steps * step)); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const double left = x + static_cast<double>(i) * kPitch * scale;
        for (const Bar& b : glyph(text[i])) {
            const Mils x0 = at(left, b.x0), x1 = at(left, b.x1), y0 = at(y, b.y0), y1 = at(y, b.y1);
            out.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        }
    }
    return out;
}

}  // namespace qal::report::micr
