#include "reports/w2/Efw2File.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/runtime/files.h"

#include "platform/runtime/text.h"

namespace qal::reports::w2 {

std::string Efw2Field::positions() const {
    return "Position " + std::to_string(from) + " through " + std::to_string(to);
}

std::string Efw2Field::reference() const {
    return name.empty() ? "[" + positions() + "]" : name + " [" + positions() + "]";
}

Efw2Field Efw2Field::of(const FixedRefusal& refused) {
    return {"", refused.from, refused.from + refused.width - 1};
}

Efw2Record::Efw2Record(std::string_view id) : record_(kWidth) {
    text(1, 2, id);
}

Efw2Record& Efw2Record::text(int from, int to, std::string_view value) {
    (void)record_.upper(from, to - from + 1, value);
    return *this;
}

Efw2Record& Efw2Record::number(int from, int to, std::uint64_t value) {
    (void)record_.number(from, to - from + 1, value);
    return *this;
}

Efw2Record& Efw2Record::zeros(int from, int to) {
    return number(from, to, 0);
}

bool Efw2Record::cents(int from, int to, const Decimal& dollars) {
    // Refused amounts are the callers' to name in the error list, with their own words.
    return record_.cents(from, to - from + 1, dollars, FixedRecord::Refused::Unnamed);
}

std::string Efw2Record::field(int from, int to) const {
    return record_.field(from, to - from + 1);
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

}  // namespace qal::reports::w2
