#include "platform/runtime/text.h"

#include <algorithm>

namespace qal {

namespace {

std::string_view trim_right(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

std::string_view trim_left(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// The text placed in a field of width blanks at offset `left`, cut to the width.
std::string place(std::string_view body, std::size_t width, std::size_t left) {
    std::string out(width, ' ');
    body = body.substr(0, width);
    left = std::min(left, width - body.size());
    out.replace(left, body.size(), body);
    return out;
}

char to_upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char to_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string clip(std::string_view s) {
    return std::string(trim_right(s));
}

std::string cut(std::string_view s, std::size_t width) {
    return std::string(utf8_prefix(s, width));
}

int text_compare(std::string_view a, std::string_view b) {
    // As if the shorter text were padded with blanks to the longer one's length.
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(i < a.size() ? a[i] : ' ');
        const auto cb = static_cast<unsigned char>(i < b.size() ? b[i] : ' ');
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}

bool text_equal(std::string_view a, std::string_view b) {
    return trim_right(a) == trim_right(b);
}

std::string left_justify(std::string_view s, std::size_t width) {
    if (width == 0) width = s.size();
    return place(trim_left(s), width, 0);
}

std::string right_justify(std::string_view s, std::size_t width) {
    if (width == 0) width = s.size();
    const std::string_view body = trim_right(s).substr(0, width);
    return place(body, width, width - body.size());
}

std::string center(std::string_view s, std::size_t width) {
    if (width == 0) width = s.size();
    const std::string_view body = trim_right(trim_left(s)).substr(0, width);
    return place(body, width, (width - body.size()) / 2);
}

std::string sub(std::string_view s, long start, long length) {
    const long size = static_cast<long>(s.size());
    if (start < 0) start = size + start + 1;
    if (start < 1 || start > size || length < 1) return {};
    const long n = std::min(length, size - start + 1);
    return std::string(s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(n)));
}

std::string sub(std::string_view s, long start) {
    return sub(s, start, static_cast<long>(s.size()) + 1);
}

long instring(std::string_view needle, std::string_view haystack, long step, long start) {
    if (needle.empty() || needle.size() > haystack.size()) return 0;
    if (step == 0) step = 1;
    const long last = static_cast<long>(haystack.size() - needle.size()) + 1;  // last 1-based place it fits
    // A step longer than the text tries one place and answers step number 1 whatever its size, so
    // it is held to the text's length: the position arithmetic below then cannot overflow.
    step = std::clamp(step, -last, last);
    const long stride = step < 0 ? -step : step;
    auto answer = [stride](long pos) { return (pos - 1) / stride + 1; };
    auto found = [&](long pos) {
        return haystack.compare(static_cast<std::size_t>(pos - 1), needle.size(), needle) == 0;
    };
    if (step > 0) {
        for (long pos = std::max(start, 1L); pos <= last; pos += step)
            if (found(pos)) return answer(pos);
    } else {
        // A start left at its default (1) or beyond the end means "from the end".
        for (long pos = (start <= 1 || start > last) ? last : start; pos >= 1; pos += step)
            if (found(pos)) return answer(pos);
    }
    return 0;
}

std::string upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), to_upper);
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), to_lower);
    return out;
}

std::string trim(std::string_view s, std::string_view blanks) {
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(blanks) - first + 1));
}

bool iequal(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return to_upper(x) == to_upper(y); });
}

bool contains_nocase(std::string_view haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                       [](char x, char y) { return to_upper(x) == to_upper(y); }) != haystack.end();
}

std::string all(std::string_view s, std::size_t width) {
    if (s.empty()) return std::string(width, ' ');
    std::string out;
    out.reserve(width);
    while (out.size() < width) out.append(s.substr(0, width - out.size()));
    return out;
}

bool is_numeric(std::string_view s) {
    s = trim_right(trim_left(s));
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    bool digits = false;
    bool point = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

Decimal text_number(std::string_view s) {
    return Decimal::from_text(s);
}

}  // namespace qal
