#include "core/ExportNumber.h"

#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

// Where a number picture's size is written: after the "@n", its currency, sign and ~text~ marks
// and its fill ("n$-15.2" -> "15", "n04.2" -> "4").
struct SizeDigits {
    std::size_t at = 0, length = 0;
    int size = 0;
};

SizeDigits size_digits(std::string_view p) {
    std::size_t i = 0;
    if (i < p.size() && p[i] == '@') ++i;
    ++i;  // the "n"
    while (i < p.size()) {
        const char c = p[i];
        if (c == '$' || c == '-' || c == '(') {
            ++i;
        } else if (c == '~') {
            const std::size_t end = p.find('~', i + 1);
            i = end == std::string_view::npos ? p.size() : end + 1;
        } else {
            break;
        }
    }
    auto digit = [&p](std::size_t k) { return k < p.size() && p[k] >= '0' && p[k] <= '9'; };
    while (i < p.size() && (p[i] == '_' || p[i] == '*' || (p[i] == '0' && digit(i + 1)))) ++i;
    SizeDigits d{i, 0, 0};
    while (digit(d.at + d.length)) d.size = d.size * 10 + (p[d.at + d.length++] - '0');
    return d;
}

// A number too wide for its picture shows "#" in every position.
bool overflowed(std::string_view shown) {
    return !shown.empty() && shown.find_first_not_of('#') == std::string_view::npos;
}

// Room enough for any figure a Decimal holds, with its grouping, sign and currency.
constexpr int kWidestSize = 64;

template <class V>
std::string whole(const V& v, std::string_view picture) {
    std::string shown = format(v, picture);
    if (!overflowed(shown) || picture_kind(picture) != PictureKind::kNumber) return trim(shown);
    const SizeDigits d = size_digits(picture);
    std::string wider(picture);
    for (int size = d.size + 1; overflowed(shown) && size <= kWidestSize; ++size) {
        wider.replace(d.at, wider.size() - d.at, std::to_string(size));
        wider.append(picture.substr(d.at + d.length));
        shown = format(v, wider);
    }
    return trim(shown);
}

}  // namespace

std::string export_number(const Decimal& v, std::string_view picture) {
    return whole(v, picture);
}

std::string export_number(double v, std::string_view picture) {
    return whole(v, picture);
}

std::string export_integer(std::int64_t v, std::string_view picture) {
    return whole(v, picture);
}

}  // namespace qal::core
