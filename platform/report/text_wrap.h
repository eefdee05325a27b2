#pragma once
// Wraps a text into a box: at blanks within the box's width in the control's font, a word wider
// than the box broken between its characters, explicit line breaks kept, and only the lines
// whose ink fits the box's height (the first always), so that nothing reaches the next band.
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/font_faces.h"

namespace qal::report {

struct WrappedText {
    std::vector<std::string> lines;
    Mils line_height = 0;  // from one line's top to the next's
    bool cut = false;      // lines that did not fit the height were left out
};

WrappedText wrap_text(FontFaces& faces, std::string_view utf8, const Font& font, Mils width, Mils height);

}  // namespace qal::report
