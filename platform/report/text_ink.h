#pragma once
// Where a text inks the page: the one measure by which the player cuts a text at its box and the
// layout check calls a text cut, so that the two always agree.
#include <string_view>

#include "platform/report/font_faces.h"

namespace qal::report {

// From the left of the first drawn character to the right of the last, in page units; empty
// (left == right) when nothing is drawn.
struct InkSpan {
    double left = 0;
    double right = 0;
    bool empty() const { return !(left < right); }
};

// The ink of a text laid out from left: blanks draw nothing, so only the drawn characters count,
// unless the text is underlined, when the underline runs its whole width. Code-page bytes go by
// their advances; UTF-8 is measured as the face shapes it.
InkSpan inked_span(const FontFace& face, std::string_view text, bool utf8, double left, bool underline);

// The same for a UTF-8 text of a report font, measured as the page file will carry it: in the
// code page when it can, else as the face shapes it.
InkSpan inked_span(const Font& font, std::string_view utf8, double left);

// The ink of a text whose reference point (by its alignment) stands at x: where the check
// finds it and the player draws it.
InkSpan placed_ink(const Font& font, std::string_view utf8, double x, Align align);

// A blank's width in the font: the least room between two texts on one line that reads as two
// (the layout check's measure).
double blank_width(const Font& font);

// Where a text may start that follows this one, set left at x, on its line: a blank of its font
// past its ink, rounded up to the next whole unit beyond.
Mils clear_after(const Font& font, std::string_view utf8, Mils x);

// Whether the ink passes a side of the box it is clipped to (half a unit is no pass).
bool cut_by(const InkSpan& ink, double box_left, double box_right);

// The face a text of varying length prints in to stay in a box `width` wide: the font itself
// when its ink fits (blanks of a figure's padding do not count), else its narrow face (of Arial),
// else that face smaller, down to `smallest` points; the smallest when nothing fits.
Font fitting_font(const Font& font, std::string_view utf8, Mils width, int smallest);

}  // namespace qal::report
