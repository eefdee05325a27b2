/*
 * Measures where the ink of a line of text lies across the page, and from that decides whether a
 * box cuts it, where the paper after it is clear and which font fits a width. Text is measured in
 * the code page when all of it converts, otherwise as UTF-8, with faces taken from the calling
 * thread's FontFaces. Blanks at either end take up width but carry no ink, unless the font is
 * underlined.
 */
#include "platform/report/text_ink.h"

#include <cmath>
#include <string>

#include "platform/report/text_codec.h"

namespace qal::report {

namespace {

// The ink of a code-page text laid out from left, in one pass over its bytes that also ends at
// its right edge (from 0: its width, summed in the order FontFaces::width sums it).
InkSpan code_page_ink(const FontFace& face, std::string_view text, double left, double& pen) {
    double first = 0, last = 0;
    bool inked = false;
    pen = left;
    for (char ch : text) {
        // Unsigned, because a byte such as 0xE9 could be negative as a char and would then pass
        // for a blank and index outside the advances.
        const auto c = static_cast<unsigned char>(ch);
        if (c > ' ') {
            if (!inked) first = pen;
            inked = true;
            last = pen + face.advance[c];
        }
        // Blanks move the pen as well, so those inside the text widen the span, while those behind
        // the last inked byte leave last alone.
        pen += face.advance[c];
    }
    return inked ? InkSpan{first, last} : InkSpan{left, left};
}

}  // namespace

InkSpan inked_span(const FontFace& face, std::string_view text, bool utf8, double left, bool underline) {
    // The underline runs beneath the blanks too, so the full width counts as ink.
    if (underline) return {left, left + FontFaces::width(face, text, utf8)};
    if (utf8) {
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string_view::npos) return {left, left};
        const std::size_t last = text.find_last_not_of(' ');
        // Leading blanks shift the start of the ink by their own width.
        const double from = left + FontFaces::width(face, text.substr(0, first), true);
        return {from, from + FontFaces::width(face, text.substr(first, last + 1 - first), true)};
    }
    double right = 0;
    return code_page_ink(face, text, left, right);
}

InkSpan inked_span(const Font& font, std::string_view utf8, double left) {
    std::string cp1252;
    const bool unicode = !utf8_to_cp1252(utf8, cp1252);
    const FontFace& face = FontFaces::of_this_thread().get(font);
    return inked_span(face, unicode ? utf8 : std::string_view(cp1252), unicode, left,
                      font.style & FONT_UNDERLINE);
}

InkSpan placed_ink(const Font& font, std::string_view utf8, double x, Align align) {
    // The text taken into the code page once, for its ink and its width alike.
    thread_local std::string cp1252;
    // The buffer is kept for the thread to save allocations, and text may point into it, so it
    // must stay unchanged until the last measurement below.
    const bool unicode = !utf8_to_cp1252(utf8, cp1252);
    const std::string_view text = unicode ? utf8 : std::string_view(cp1252);
    const FontFace& face = FontFaces::of_this_thread().get(font);
    const bool underline = font.style & FONT_UNDERLINE;
    double width = 0;
    // Measured from 0 first, since right and centre alignment need the width before the left edge
    // is known; the code-page pass yields both at once.
    const InkSpan at_zero = unicode || underline ? inked_span(face, text, unicode, 0, underline)
                                                 : code_page_ink(face, text, 0, width);
    if (at_zero.empty()) return {x, x};
    if (unicode || underline) width = FontFaces::width(face, text, unicode);
    // The width includes outer blanks. With x 1000 and width 400 the text starts at 600 for Right,
    // 800 for Center and 1000 for Left.
    const double left = align == Align::Right ? x - width : align == Align::Center ? x - width / 2 : x;
    return {at_zero.left + left, at_zero.right + left};
}

double blank_width(const Font& font) {
    const FontFace& face = FontFaces::of_this_thread().get(font);
    return face.face ? FontFaces::width(face, " ", false) : 0;
}

Mils clear_after(const Font& font, std::string_view utf8, Mils x) {
    const InkSpan ink = placed_ink(font, utf8, x, Align::Left);
    if (ink.empty()) return x;
    // Rounds to the next whole unit strictly beyond the blank: 1295.9 gives 1296, and exactly 1296
    // gives 1297.
    return static_cast<Mils>(std::floor(ink.right + blank_width(font))) + 1;
}

bool cut_by(const InkSpan& ink, double box_left, double box_right) {
    // Half a unit of overhang is tolerated: for a right edge of 500, ink ending at 500.4 passes
    // and at 500.6 is cut.
    return !ink.empty() && (ink.left < box_left - 0.5 || ink.right > box_right + 0.5);
}

// Changes the face before the size: Arial 10 with smallest 8 tries Arial 10, then Arial Narrow at
// 10, 9 and 8. Other fonts only shrink.
Font fitting_font(const Font& font, std::string_view utf8, Mils width, int smallest) {
    // Only the ink counts: a figure's padding is placed by its alignment, not drawn.
    const auto fits = [&](const Font& f) {
        const InkSpan ink = inked_span(f, utf8, 0);
        return ink.right - ink.left <= width + 0.5;
    };
    if (fits(font)) return font;
    Font f = font;
    if (f.name == "Arial") {
        f.name = "Arial Narrow";
        if (fits(f)) return f;
    }
    while (f.size > smallest) {
        --f.size;
        if (fits(f)) return f;
    }
    // Reached when nothing fitted, so a caller that must know whether the text fits has to measure
    // it again.
    return f;
}

}  // namespace qal::report
