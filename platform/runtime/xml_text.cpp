#include "platform/runtime/xml_text.h"

#include "platform/runtime/utf8.h"

namespace qal {

std::optional<std::string> xml_text(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const long code = next_code_point(s, i);
        if (code < 0) return std::nullopt;
        if (code < 0x20 && code != '\t' && code != '\n' && code != '\r') continue;
        if (code != 0xFFFE && code != 0xFFFF) out.append(s.substr(start, i - start));
    }
    return out;
}

}  // namespace qal
