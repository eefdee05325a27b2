#include "platform/runtime/csv_field.h"

namespace qal {

namespace {

// A number as the reports print it ("-12.50", "+3", "-1,234.50", "-10%"): a spreadsheet reads
// it as the number it is.
bool plain_number(std::string_view v) {
    std::size_t i = 0;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    if (v.ends_with('%')) v.remove_suffix(1);
    bool digits = false, point = false;
    for (; i < v.size(); ++i) {
        if (v[i] >= '0' && v[i] <= '9')
            digits = true;
        else if (v[i] == '.' && !point)
            point = true;
        else if (!(v[i] == ',' && digits && !point))
            return false;
    }
    return digits;
}

bool runs_as_formula(std::string_view v) {
    if (v.empty() || plain_number(v)) return false;
    const char c = v.front();
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

}  // namespace

std::string spreadsheet_text(std::string_view value) {
    return (runs_as_formula(value) ? "'" : "") + std::string(value);
}

std::string csv_field(std::string_view value, CsvQuote quote, CsvReader reader) {
    const std::string text = reader == CsvReader::Spreadsheet ? spreadsheet_text(value) : std::string(value);
    if (quote == CsvQuote::WhenNeeded && text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace qal
