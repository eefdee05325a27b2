#include "platform/runtime/utf8_upper.h"

#include "platform/runtime/utf8.h"

namespace qal {
namespace {

// A range of letters whose upper case is at a fixed distance, or (pairs) whose upper and lower
// cases alternate, the upper on the even code points (odd when odd_upper).
struct CaseRange {
    char32_t from, to;
    int shift;  // added to a lower-case letter; 0 for alternating pairs
    bool odd_upper = false;
};
constexpr CaseRange kRanges[] = {
    {U'a', U'z', -32},         {0x00E0, 0x00F6, -32},  // à .. ö
    {0x00F8, 0x00FE, -32},                             // ø .. þ
    {0x0100, 0x012F, 0},       {0x0132, 0x0137, 0},   {0x0139, 0x0148, 0, true}, {0x014A, 0x0177, 0},
    {0x0179, 0x017E, 0, true}, {0x01A0, 0x01A5, 0},   {0x01AF, 0x01B0, 0, true}, {0x01CD, 0x01DC, 0, true},
    {0x01DE, 0x01EF, 0},       {0x01F8, 0x021F, 0},   {0x03AC, 0x03AC, -38},  // ά
    {0x03AD, 0x03AF, -37},                                                    // έ ή ί
    {0x03B1, 0x03C1, -32},     {0x03C3, 0x03CB, -32}, {0x03CC, 0x03CC, -64},  // ό
    {0x03CD, 0x03CE, -63},                                                    // ύ ώ
    {0x0430, 0x044F, -32},     {0x0450, 0x045F, -80}, {0x0460, 0x0481, 0},       {0x048A, 0x04BF, 0},
    {0x04C1, 0x04CE, 0, true}, {0x04D0, 0x052F, 0},   {0x1E00, 0x1E95, 0},       {0x1EA0, 0x1EFF, 0},
};

char32_t upper_of(char32_t c) {
    switch (c) {
        case 0x00FF:
            return 0x0178;  // ÿ
        case 0x0131:
            return U'I';  // dotless i
        case 0x017F:
            return U'S';  // long s
        case 0x03C2:
            return 0x03A3;  // final sigma
        case 0x04CF:
            return 0x04C0;
        default:
            break;
    }
    for (const CaseRange& r : kRanges) {
        if (c < r.from || c > r.to) continue;
        if (r.shift != 0) return static_cast<char32_t>(static_cast<long>(c) + r.shift);
        const bool odd = (c & 1) != 0;
        return odd != r.odd_upper ? c - 1 : c;
    }
    return c;
}

}  // namespace

std::string utf8_upper(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // Most names and addresses are plain ASCII: a byte below 0x80 is its own character.
        if (const auto b = static_cast<unsigned char>(s[i]); b < 0x80) {
            out.push_back(b >= 'a' && b <= 'z' ? static_cast<char>(b - 32) : static_cast<char>(b));
            ++i;
            continue;
        }
        const std::size_t at = i;
        const long cp = next_code_point(s, i);
        if (cp < 0) {
            out.append(s.substr(at, i - at));
            continue;
        }
        if (cp == 0x00DF) {  // ß has no single upper-case letter
            out += "SS";
            continue;
        }
        append_utf8(out, upper_of(static_cast<char32_t>(cp)));
    }
    return out;
}

}  // namespace qal
