#include "platform/framework/sort_order.h"

#include "platform/runtime/text.h"

namespace qal::framework {

int compare_values(const Value& a, const Value& b, bool ignore_case) {
    if (a.is_text() && b.is_text()) {
        const auto x = a.as_text(), y = b.as_text();
        return ignore_case ? text_compare(upper(x), upper(y)) : text_compare(x, y);
    }
    if (a.is_real() || b.is_real()) {
        const double x = a.as_real(), y = b.as_real();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.is_text() != b.is_text() && !(a.is_text() ? is_numeric(a.as_text()) : is_numeric(b.as_text()))) {
        // a number against a non-numeric text compares as texts
        return ignore_case ? text_compare(upper(a.as_text()), upper(b.as_text()))
                           : text_compare(a.as_text(), b.as_text());
    }
    const auto c = a.as_decimal() <=> b.as_decimal();
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

SortOrder SortOrder::by_key(std::string key_name) {
    SortOrder o;
    o.key = upper(key_name);
    return o;
}

SortOrder SortOrder::parse(std::string_view text) {
    SortOrder o;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string part = clip(left_justify(text.substr(start, comma - start)));
        start = comma + 1;
        if (part.empty()) {
            if (comma >= text.size()) break;
            continue;
        }
        SortPart p;
        if (part[0] == '+' || part[0] == '-') {
            p.descending = part[0] == '-';
            part = clip(left_justify(part.substr(1)));
        }
        const std::string up = upper(part);
        if (up.rfind("UPPER(", 0) == 0 && up.back() == ')') {
            p.upper = true;
            part = clip(left_justify(part.substr(6, part.size() - 7)));
        }
        p.field = upper(part);
        if (p.field.empty()) return SortOrder{};
        o.parts.push_back(std::move(p));
        if (comma >= text.size()) break;
    }
    return o;
}

std::string SortOrder::text() const {
    if (!key.empty()) return key;
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += ',';
        out += p.descending ? '-' : '+';
        out += p.upper ? "UPPER(" + p.field + ")" : p.field;
    }
    return out;
}

}  // namespace qal::framework
