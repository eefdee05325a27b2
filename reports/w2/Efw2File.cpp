#include "reports/w2/Efw2File.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/runtime/files.h"

#include "platform/runtime/text.h"

namespace qal::w2 {

Efw2Record::Efw2Record(std::string_view id) : line_(kWidth, ' ') {
    text(1, 2, id);
}

Efw2Record& Efw2Record::text(int from, int to, std::string_view value) {
    const auto width = static_cast<std::size_t>(to - from + 1);
    std::string v(value.substr(0, width));
    v.resize(width, ' ');
    line_.replace(static_cast<std::size_t>(from - 1), width, v);
    return *this;
}

Efw2Record& Efw2Record::number(int from, int to, std::uint64_t value) {
    const auto width = static_cast<std::size_t>(to - from + 1);
    std::string v = std::to_string(value);
    if (v.size() > width) v = v.substr(v.size() - width);
    return text(from, to, std::string(width - v.size(), '0') + v);
}

Efw2Record& Efw2Record::zeros(int from, int to) {
    return number(from, to, 0);
}

bool Efw2Record::cents(int from, int to, const Decimal& dollars) {
    const Decimal c = (dollars * Decimal(100)).rounded(0);
    const auto width = static_cast<std::size_t>(to - from + 1);
    const std::string digits = c.to_string(0);
    if (c.sign() < 0 || digits.size() > width) {
        zeros(from, to);
        return false;
    }
    text(from, to, std::string(width - digits.size(), '0') + digits);
    return true;
}

std::string Efw2Record::field(int from, int to) const {
    return line_.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

std::string PutInPlace(const std::string& temp, const std::string& target) {
    std::error_code ec;
    std::filesystem::rename(native_path(temp), native_path(target), ec);
    return ec ? ec.message() : std::string();
}

std::string DigitsOf(std::string_view s) {
    std::string d;
    for (const char c : s)
        if (std::isdigit(static_cast<unsigned char>(c))) d += c;
    return d;
}

std::string FileText(std::string_view s) {
    std::string t = upper(clip(std::string(s)));
    std::erase(t, ',');
    return t;
}

}  // namespace qal::w2
