#include "testing/pictures/page_words.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/whole_file.h"

namespace qal::testing {

namespace {

struct Word {
    double x = 0, y = 0;
    std::string text;
};

std::string attribute(std::string_view tag, std::string_view name) {
    const std::string key = std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) return {};
    const std::size_t from = at + key.size(), to = tag.find('"', from);
    return std::string(tag.substr(from, to - from));
}

std::vector<Word> parsed(const std::string& words) {
    std::vector<Word> out;
    std::istringstream in(words);
    for (std::string line; std::getline(in, line);) {
        Word w;
        std::istringstream fields(line);
        if (fields >> w.x >> w.y && std::getline(fields >> std::ws, w.text)) out.push_back(std::move(w));
    }
    return out;
}

// The words of a that no word of b matches, each one of b matching once.
std::vector<Word> unmatched(const std::vector<Word>& a, std::vector<Word> b) {
    std::vector<Word> left;
    for (const Word& w : a) {
        bool found = false;
        for (auto it = b.begin(); it != b.end(); ++it)
            if (it->text == w.text && std::abs(it->x - w.x) <= 0.5 && std::abs(it->y - w.y) <= 0.5) {
                b.erase(it);
                found = true;
                break;
            }
        if (!found) left.push_back(w);
    }
    return left;
}

}  // namespace

std::string page_words(const std::string& pdf, int page) {
    std::string html;
    const std::string n = std::to_string(page);
    if (run_and_capture({"pdftotext", "-q", "-bbox", "-f", n, "-l", n, pdf, "-"}, html) != 0) return {};
    std::string out;
    for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        const std::size_t close = html.find('>', at), end = html.find("</word>", close);
        if (close == std::string::npos || end == std::string::npos) break;
        const std::string_view tag(html.data() + at, close - at);
        char place[64];
        std::snprintf(place, sizeof place, "%.1f %.1f ", std::stod(attribute(tag, "xMin")),
                      std::stod(attribute(tag, "yMin")));
        out += place + html.substr(close + 1, end - close - 1) + "\n";
    }
    return out;
}

std::string page_words_difference(const std::string& expected, const std::string& actual) {
    const std::vector<Word> e = parsed(expected), a = parsed(actual);
    std::string out;
    char place[64];
    for (const auto& [kind, words] :
         {std::pair{"missing", unmatched(e, a)}, std::pair{"extra", unmatched(a, e)}})
        for (const Word& w : words) {
            std::snprintf(place, sizeof place, " %.1f %.1f ", w.x, w.y);
            out += kind + std::string(place) + w.text + "\n";
        }
    return out;
}

std::string golden_words_difference(const std::string& pdf, int page, const std::string& golden_picture,
                                    bool regenerate) {
    const std::string golden = std::filesystem::path(golden_picture).replace_extension(".words").string();
    const std::string words = page_words(pdf, page);
    if (regenerate) {
        const FileResult w = write_whole_file(golden, words, FileAccess::AsBefore);
        return w.ok() ? std::string() : golden + ": " + w.message;
    }
    if (!file_exists(golden)) return golden + " is missing: regenerate the goldens to make it";
    return page_words_difference(read_binary(golden).bytes, words);
}

}  // namespace qal::testing
