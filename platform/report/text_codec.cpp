/*
 * Converts text between UTF-8 and Windows-1252 in both directions around one table, kHigh, which
 * encode searches by value and cp1252_to_utf8 indexes by byte. Neither direction stops at bad
 * input: a character without a counterpart becomes '?', and malformed UTF-8 is copied byte by
 * byte.
 */
#include "platform/report/text_codec.h"

#include <cstdint>

namespace qal::report {

namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// 0 when the code page has no such character.
char encode(std::uint32_t cp) {
    // Outside 0x80..0x9F the byte equals the code point: U+00E9 is 0xE9. Code point 0 leaves here
    // too, so it cannot match the zeros in the table.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return 0;
}

// Three bytes are enough, since callers pass single bytes or 16-bit table entries: U+20AC becomes
// E2 82 AC.
void append_utf8(std::uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// The text must not be a view of out, which is rewritten while s is still being read.
bool utf8_to_cp1252(std::string_view s, std::string& out) {
    bool whole = true;
    // Most texts are ASCII throughout: their bytes are the code page's, taken at once.
    std::size_t ascii = 0;
    while (ascii < s.size() && static_cast<unsigned char>(s[ascii]) < 0x80) ++ascii;
    out.assign(s.data(), ascii);
    if (ascii == s.size()) return true;
    out.reserve(s.size());
    for (std::size_t i = ascii; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // 0 marks a byte that cannot start a sequence, such as a lone continuation byte.
        int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool valid = len > 0 && i + len <= s.size();
        std::uint32_t cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; valid && k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is copied and the scan resumes right behind it, so the bytes after it
        // are judged afresh. This does not count as a loss: whole stays as it was.
        if (!valid) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const char c1252 = encode(cp);
        whole = whole && c1252 != 0;
        out += c1252 ? c1252 : '?';
        i += len;
    }
    return whole;
}

void cp1252_to_utf8(std::string_view s, std::string& out) {
    out.clear();
    // Only a first guess; bytes from 0x80 up grow to two or three, and the string extends itself
    // when needed.
    out.reserve(s.size() + 8);
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c < 0xA0) {
            std::uint16_t cp = kHigh[c - 0x80];
            append_utf8(cp ? cp : '?', out);
        } else {
            append_utf8(c, out);
        }
    }
}

}  // namespace qal::report
