#include "timesheets/transfer/import/ImportFileReader.h"

#include <algorithm>

#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::transfer {
namespace {

struct DatePicture {
    const char* format;
    const char* picture;  // nullptr: taken apart by position
    bool month_first;
};
constexpr DatePicture kDatePictures[] = {
    {"MM/DD/YY", "@d1", true},    {"MM/DD/YYYY", "@d2", true},   {"MM-DD-YY", "@d1-", true},
    {"MM-DD-YYYY", "@d2-", true}, {"DD/MM/YY", "@d5", false},    {"DD/MM/YYYY", "@d6", false},
    {"DD-MM-YY", "@d5-", false},  {"DD-MM-YYYY", "@d6-", false}, {"MMDDYY", nullptr, true},
    {"MMDDYYYY", nullptr, true},  {"DDMMYY", nullptr, false},    {"DDMMYYYY", nullptr, false},
    {"YYYYMMDD", "@d12", true},   {"YYYY-MM-DD", "@d12-", true},
};

int two_digits(std::string_view s, std::size_t at) {
    if (at + 2 > s.size()) return -1;
    const char a = s[at], b = s[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

// Digits only: two for the first number, two for the second, the year in characters 5-8.
Day positional_date(std::string_view text, bool month_first) {
    const std::string s = trim(text);
    const int first = two_digits(s, 0), second = two_digits(s, 2);
    const std::string year_text = clip(sub(s, 5, 4));
    if (first < 0 || second < 0 || year_text.empty() || !is_numeric(year_text)) return 0;
    if (year_text.size() != 2 && year_text.size() != 4) return 0;
    int year = static_cast<int>(text_number(year_text).to_int64());
    if (year_text.size() == 2) {
        // read through the runtime's own two-digit year rule
        const auto v = deformat("01/01/" + year_text, "@d1");
        if (!v) return 0;
        year = year_of(static_cast<Day>(v->as_int()));
    }
    const int month = month_first ? first : second, day = month_first ? second : first;
    if (month < 1 || month > 12 || day < 1 || day > days_in_month(month, year)) return 0;
    return make_date(month, day, year);
}

}  // namespace

std::optional<std::vector<std::string>> LoadImportLines(std::string_view path, std::string_view work_name) {
    const std::string name = clip(path);
    if (name.empty() || !file_exists(name) || folder_exists(name)) return std::nullopt;
    // a copy of our own, so the device may go on writing its file while we read
    const std::string folder = private_folder("qalpr-import");
    if (folder.empty()) return std::nullopt;
    const PathParts parts = split_path(work_name);
    const std::string work =
        unique_temp_file(parts.name + "-", parts.extension.empty() ? ".txt" : parts.extension, folder);
    if (work.empty()) return std::nullopt;
    std::optional<std::vector<std::string>> lines;
    if (copy_file(name, work).ok()) {
        const BinaryContents c = read_binary(work);
        if (c.result.ok()) lines = SplitImportLines(c.bytes);
    }
    (void)remove_file(work);
    return lines;
}

std::vector<std::string> SplitImportLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '"') quoted = !quoted;
        if (!quoted && (ch == '\r' || ch == '\n')) {
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            line.clear();
            any = false;
            continue;
        }
        line += ch;
        any = true;
    }
    if (any) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> SplitSeparated(std::string_view line, char separator) {
    std::vector<std::string> values;
    std::string value;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                value += '"';  // a doubled quote inside quotes is one quote
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        if (ch == separator && !quoted) {
            values.push_back(std::move(value));
            value.clear();
            continue;
        }
        value += ch;
    }
    values.push_back(std::move(value));
    return values;
}

std::vector<std::string> SplitImportValues(std::string_view line, char format,
                                           std::span<const LayoutEntry> entries) {
    switch (format) {
        case 'C':
            return SplitSeparated(line, ',');
        case 'T':
            return SplitSeparated(line, '\t');
        case 'F': {
            std::vector<std::string> values;
            std::size_t start = 0;
            for (const auto& e : entries) {
                const auto n = static_cast<std::size_t>(e.length);
                values.push_back(start < line.size() ? std::string(line.substr(start, n)) : std::string());
                start += n;
            }
            return values;
        }
        default:
            return {};
    }
}

Decimal ReadImportNumber(std::string_view text) {
    const Decimal d = Decimal::from_text(trim(text));
    return d.overflowed() ? Decimal() : d;
}

Decimal ShiftImportAmount(const Decimal& value, int shift) {
    Decimal d = value.rounded(2);
    for (int i = 0; i < shift && i < 20; ++i) d /= Decimal(10);
    return d.rounded(2);
}

Decimal ReadShiftedAmount(std::string_view text, int shift) {
    return ShiftImportAmount(ReadImportNumber(text), shift);
}

Decimal ReadImportHours(std::string_view text, int shift) {
    const std::string head = sub(text, 1, 20);
    const auto colon = head.find(':');
    Decimal hours;
    if (colon != std::string::npos) {
        const Decimal h = ReadImportNumber(head.substr(0, colon));
        const Decimal m = ReadImportNumber(head.substr(colon + 1));
        hours = h + m / Decimal(60);
    } else {
        hours = ReadImportNumber(text);
    }
    return ShiftImportAmount(hours, shift);
}

Time ReadImportTime(std::string_view text) {
    const std::string s = upper(trim(text));
    const auto colon = s.find(':');
    if (colon == std::string::npos) return 0;
    const bool am = s.find('A') != std::string::npos, pm = s.find('P') != std::string::npos;
    auto hour = static_cast<int>(ReadImportNumber(s.substr(0, colon)).to_int64());
    const auto minute = static_cast<int>(ReadImportNumber(s.substr(colon + 1, 3)).to_int64());
    if (am) {
        if (hour == 12) hour = 0;
    } else if (pm && hour < 12) {
        hour += 12;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return 0;
    return make_time(hour, minute, 0);
}

Day ReadImportDate(std::string_view text, std::string_view format) {
    const std::string f = clip(format);
    const std::string value = trim(text);
    if (value.empty()) return 0;
    for (const auto& p : kDatePictures) {
        if (f != p.format) continue;
        if (!p.picture) return positional_date(value, p.month_first);
        const auto v = deformat(value, p.picture);
        if (!v) return 0;
        const auto d = static_cast<Day>(v->as_int());
        return is_valid_date(d) ? d : 0;
    }
    return 0;
}

std::string CompleteCostCode(std::string_view text, int width) {
    std::string code = clip(cut(text, 14));
    if (code.empty() || width <= 0) return code;
    const auto n = static_cast<std::size_t>(width);
    if (code.size() == n) return code + "L";
    if (code.size() < n) {
        if (code.back() != 'L') return std::string(n - code.size(), '0') + code + "L";
        return std::string(n - code.size() + 1, '0') + code;
    }
    return code;
}

}  // namespace qal::transfer
