#include "core/LayoutDictionaryText.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/text.h"

namespace qal::core {

namespace {

bool is_small(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool is_capital(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool is_digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool is_letter(char c) {
    return is_small(c) || is_capital(c);
}
}  // namespace

void AddDictionaryEntry(std::string& text, std::string_view caption, std::string_view kind,
                        std::string_view level, std::string_view name, std::string_view picture) {
    for (std::string_view item : {caption, kind, level, name, picture}) {
        text += item;
        text += '|';
    }
}

std::string LayoutDisplayName(std::string_view field) {
    std::string out;
    int capitals = 0;  // capitals in a row just before the current character
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (i > 0) {
            const char p = field[i - 1];
            const bool blank = (is_small(p) && is_capital(c)) || (is_letter(p) && is_digit(c)) ||
                               (is_digit(p) && is_letter(c)) || (is_small(c) && capitals >= 2);
            if (blank) out += ' ';
        }
        out += c;
        capitals = is_capital(c) ? capitals + 1 : 0;
    }
    return out;
}

std::string LayoutFilePath(std::string_view folder, std::string_view file) {
    const std::string f = clip(folder);
    const std::string name = clip(file);
    std::string path = name;
    if (!f.empty() && !name.empty()) {
        const bool separated = f.back() == '\\' || f.back() == '/';
        path = f + (separated ? "" : "/") + name;
    }
    return path;  // whole: the report refuses one its field cannot keep
}

int PreviewDisplayFlag(std::int32_t zoom) {
    if (zoom == 0) return 0;
    return zoom == 1 ? 16 : 8;
}

}  // namespace qal::core
