#include "platform/report/text_fit.h"

#include <algorithm>

#include "platform/report/text_ink.h"
#include "platform/report/text_wrap.h"

namespace qal::report {

namespace {

// The faces tried in turn: the font, its narrow face, then that face a point smaller at a time.
std::vector<Font> faces_to_try(const Font& font, int smallest) {
    std::vector<Font> faces{font};
    if (smallest <= 0) return faces;
    Font f = font;
    if (f.name == "Arial") {
        f.name = "Arial Narrow";
        faces.push_back(f);
    }
    while (f.size > std::max(1, smallest)) {
        --f.size;
        faces.push_back(f);
    }
    return faces;
}

bool line_fits(const Font& f, std::string_view line, const Rect& box, Mils x, Align align) {
    return !cut_by(placed_ink(f, line, x, align), box.x, box.right());
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t at = s.find_first_not_of(" \r\n"); at != std::string_view::npos;
         at = s.find_first_not_of(" \r\n", at)) {
        const std::size_t end = std::min(s.find_first_of(" \r\n", at), s.size());
        out.push_back(s.substr(at, end - at));
        at = end;
    }
    return out;
}

// The text wrapped in the face, when every line fits the box across and down; a text that is
// not always wrapped takes more lines only at its blanks, never inside a word or a figure.
bool wrap_fits(FontFaces& faces, const Font& f, std::string_view utf8, const Rect& box, Mils x, Align align,
               bool whole_words, WrappedText& out) {
    out = wrap_text(faces, utf8, f, box.w, box.h);
    if (out.cut) return false;
    if (whole_words) {
        std::vector<std::string_view> laid;
        for (const std::string& l : out.lines)
            for (std::string_view word : words(l)) laid.push_back(word);
        if (laid != words(utf8)) return false;
    }
    return std::all_of(out.lines.begin(), out.lines.end(),
                       [&](const std::string& l) { return line_fits(f, l, box, x, align); });
}

}  // namespace

FittedText fit_text(FontFaces& faces, const Font& font, std::string_view utf8, const Rect& box, Mils x,
                    Align align, int smallest, bool wrapped) {
    // Most texts fit on one line in their own font: the smaller faces are made only for the rest.
    if (!wrapped && line_fits(font, utf8, box, x, align)) return {font, {}, 0, true};
    const std::vector<Font> tried = faces_to_try(font, smallest);
    WrappedText w;
    if (!wrapped) {
        for (std::size_t i = 1; i < tried.size(); ++i)
            if (line_fits(tried[i], utf8, box, x, align)) return {tried[i], {}, 0, true};
    }
    // A second line (and more) only where the box is tall enough to take them whole.
    for (const Font& f : tried)
        if (wrap_fits(faces, f, utf8, box, x, align, !wrapped, w))
            return {f, std::move(w.lines), w.line_height, true};
    if (!wrapped) return {tried.back(), {}, 0, false};
    w = wrap_text(faces, utf8, tried.back(), box.w, box.h);
    return {tried.back(), std::move(w.lines), w.line_height, false};
}

}  // namespace qal::report
