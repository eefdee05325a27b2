#pragma once
// The rule by which a text bound to a record field prints whole in its box at the field's full
// width: in the face it was laid out in while that holds it, else the narrow face (of Arial),
// else that face smaller down to the smallest size, else on more lines where the box is tall
// enough for them. Judged by the ink as placed (text_ink.h), the layout check's own measure.
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/font_faces.h"

namespace qal::report {

// Bound texts go no smaller than this unless their control asks for less.
constexpr int kSmallestBoundPoints = 6;

struct FittedText {
    Font font;
    std::vector<std::string> lines;  // none: the text itself on one line, as it came
    Mils line_height = 0;            // from one line's top to the next's
    bool whole = true;               // false: even the smallest face left some of it out
};

// A text on one line (or wrapped, when the control always wraps) in the box, its reference point
// placed by align at x; smallest 0 tries the font alone. When nothing holds it, the smallest
// face on one line (wrapped: the lines that fit), and not whole.
FittedText fit_text(FontFaces& faces, const Font& font, std::string_view utf8, const Rect& box, Mils x,
                    Align align, int smallest, bool wrapped);

}  // namespace qal::report
