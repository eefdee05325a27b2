#include "platform/runtime/utf8.h"

namespace qal {

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

long next_code_point(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    std::size_t more = 0;
    long code = 0;
    if ((b & 0xE0) == 0xC0) {
        more = 1;
        code = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        more = 2;
        code = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        more = 3;
        code = b & 0x07;
    } else {
        ++i;
        return -1;
    }
    if (i + more >= s.size()) {
        ++i;
        return -1;
    }
    for (std::size_t k = 1; k <= more; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        code = (code << 6) | (c & 0x3F);
    }
    static constexpr long kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += more + 1;
    return code;
}

bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();)
        if (next_code_point(s, i) < 0) return false;
    return true;
}

std::string_view utf8_prefix(std::string_view s, std::size_t width) {
    if (s.size() <= width) return s;
    std::size_t end = 0;
    for (std::size_t i = 0; i < s.size();) {
        (void)next_code_point(s, i);
        if (i > width) break;
        end = i;
    }
    return s.substr(0, end);
}

std::string not_utf8_message(std::string_view where) {
    return "The text of " + std::string(where) +
           " is not proper UTF-8: a letter is cut in two, or a byte comes from another character set.|"
           "Type it again.";
}

}  // namespace qal
