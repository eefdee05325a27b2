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

std::string xml_escaped(std::string_view text, XmlBreaks breaks) {
    std::string out;
    out.reserve(text.size());
    const bool refs = breaks == XmlBreaks::AsReferences;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '\r':
                out += refs ? "&#13;" : "\r";
                break;
            case '\n':
                out += refs ? "&#10;" : "\n";
                break;
            case '\t':
                out += refs ? "&#9;" : "\t";
                break;
            default:
                out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

}  // namespace qal
