#include "platform/report/text_wrap.h"

#include <algorithm>
#include <cmath>

namespace qal::report {

namespace {

// Bytes of the UTF-8 character that starts at i.
std::size_t char_length(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

class Wrapper {
  public:
    Wrapper(const FontFace& face, Mils width, std::size_t max_lines)
        : face_(face), width_(width + 0.5), max_lines_(max_lines) {}

    std::vector<std::string> lines;

    // Text that does not fit has been met: nothing more is needed.
    bool full() const { return overflow_; }

    // One paragraph: words split at blanks; blanks inside a line are kept as typed, those at a
    // break are dropped.
    void paragraph(std::string_view text) {
        std::string line;
        std::size_t at = 0;
        bool first = true;
        while (at < text.size() && !full()) {
            const std::size_t word_at = text.find_first_not_of(' ', at);
            if (word_at == std::string_view::npos) break;
            const std::size_t word_end = std::min(text.find(' ', word_at), text.size());
            const std::string_view blanks = text.substr(at, word_at - at);
            const std::string_view word = text.substr(word_at, word_end - word_at);
            at = word_end;
            std::string candidate = line;
            if (!line.empty() || first) candidate.append(blanks);
            candidate.append(word);
            first = false;
            if (fits(candidate)) {
                line = std::move(candidate);
                continue;
            }
            if (!line.empty()) {
                push(std::move(line));
                line.clear();
                if (fits(word)) {
                    line.assign(word);
                    continue;
                }
                candidate.assign(word);
            }
            line = break_word(candidate);
        }
        if (!full()) push(std::move(line));
    }

  private:
    void push(std::string line) {
        if (lines.size() >= max_lines_ && line.find_first_not_of(' ') != std::string::npos) overflow_ = true;
        lines.push_back(std::move(line));
    }

    bool fits(std::string_view s) const { return FontFaces::width_utf8(face_, s) <= width_; }

    // Pushes the lines a word too wide for one takes, a character at least each; answers the rest.
    std::string break_word(std::string_view word) {
        while (!word.empty() && !full()) {
            if (fits(word)) return std::string(word);
            std::size_t take = char_length(word, 0);
            for (std::size_t next = take; next < word.size(); next += char_length(word, next)) {
                if (!fits(word.substr(0, next))) break;
                take = next;
            }
            push(std::string(word.substr(0, take)));
            word.remove_prefix(take);
        }
        return {};
    }

    const FontFace& face_;
    double width_;
    std::size_t max_lines_;
    bool overflow_ = false;
};

}  // namespace

WrappedText wrap_text(FontFaces& faces, std::string_view utf8, const Font& font, Mils width, Mils height) {
    const FontFace& face = faces.get(font);
    WrappedText out;
    const double spacing = face.line_height > 0 ? face.line_height : FontFaces::em_height(font);
    out.line_height = static_cast<Mils>(std::lround(spacing));
    const double ink = face.ascent + face.descent;
    const double room = height - ink;
    const std::size_t max_lines =
        room < 0 ? 1 : static_cast<std::size_t>(std::floor(room / spacing + 1e-6)) + 1;

    Wrapper w(face, width, max_lines);
    std::size_t at = 0;
    while (!w.full()) {
        std::size_t end = utf8.find_first_of("\r\n", at);
        const std::string_view part =
            utf8.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        w.paragraph(part);
        if (end == std::string_view::npos) break;
        at = end + (utf8.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    out.lines = std::move(w.lines);
    // Blank lines at the end are no text left out.
    while (!out.lines.empty() && out.lines.back().empty()) out.lines.pop_back();
    for (std::string& l : out.lines) l.erase(l.find_last_not_of(' ') + 1);
    if (out.lines.size() > max_lines) {
        out.lines.resize(max_lines);
        out.cut = true;
    }
    return out;
}

}  // namespace qal::report
