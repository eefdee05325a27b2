#include "platform/runtime/xml_text.h"

namespace qal {

std::optional<std::string> xml_text(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            if (b >= 0x20 || b == '\t' || b == '\n' || b == '\r') out += static_cast<char>(b);
            ++i;
            continue;
        }
        std::size_t more = 0;
        unsigned long code = 0;
        if ((b & 0xE0) == 0xC0) {
            more = 1;
            code = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            more = 2;
            code = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            more = 3;
            code = b & 0x07u;
        } else {
            return std::nullopt;
        }
        if (i + more >= s.size()) return std::nullopt;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (c & 0x3Fu);
        }
        static constexpr unsigned long kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (code < kLeast[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        if (code != 0xFFFE && code != 0xFFFF) out.append(s.substr(i, more + 1));
        i += more + 1;
    }
    return out;
}

}  // namespace qal
