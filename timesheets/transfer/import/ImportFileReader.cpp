#include "timesheets/transfer/import/ImportFileReader.h"

#include <algorithm>

#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/runtime/utf8.h"
#include "platform/runtime/whole_file.h"
#include "timesheets/transfer/import/ImportedFiles.h"

namespace qal::transfer {
namespace {

constexpr int kMostDigits = 18;  // more than any amount or hours field of a record holds

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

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

// The whole number a clock time's part starts with; -1 for none.
int leading_number(std::string_view text) {
    const std::string t = trim(text);
    int n = -1;
    for (std::size_t i = 0; i < t.size() && i < 4 && is_digit(t[i]); ++i)
        n = (n < 0 ? 0 : n * 10) + (t[i] - '0');
    return n;
}

// The file's text in UTF-8: a UTF-8 mark dropped, UTF-16 read by its mark. A unit that is no
// character becomes a byte no UTF-8 text holds, so its line is refused.
std::string utf8_text(std::string_view bytes) {
    auto starts = [&bytes](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (starts("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    const bool little = starts("\xFF\xFE"), big = starts("\xFE\xFF");
    if (!little && !big) return std::string(bytes);
    std::string out;
    auto unit = [&](std::size_t at) {
        const auto a = static_cast<unsigned char>(bytes[at]), b = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<std::uint32_t>(little ? a | (b << 8) : (a << 8) | b);
    };
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        std::uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF)
            out += '\xFF';
        else
            append_utf8(out, static_cast<char32_t>(cp));
    }
    if (bytes.size() % 2 == 1) out += '\xFF';
    return out;
}

}  // namespace

char QuoteSeparator(char format) {
    return format == 'C' ? ',' : format == 'T' ? '\t' : '\0';
}

std::optional<std::vector<ImportLine>> LoadImportLines(std::string_view path, std::string_view work_name,
                                                       char separator, std::string* digest) {
    const std::string name = clip(path);
    if (name.empty() || !file_exists(name) || folder_exists(name)) return std::nullopt;
    // a copy of our own, so the device may go on writing its file while we read; in a run folder,
    // which the next read sweeps should this one be killed
    const RunFolder folder("import");
    if (!folder.ok()) return std::nullopt;
    const PathParts parts = split_path(work_name);
    const std::string work = folder.file(parts.name + (parts.extension.empty() ? ".txt" : parts.extension));
    std::optional<std::vector<ImportLine>> lines;
    if (copy_whole_file(name, work).ok()) {
        const BinaryContents c = read_binary(work);
        if (c.result.ok()) {
            lines = NumberImportLines(c.bytes, separator);
            if (digest) *digest = FileDigest(c.bytes);
        }
    }
    return lines;
}

std::vector<ImportLine> NumberImportLines(std::string_view bytes, char separator) {
    const std::string text = utf8_text(bytes);
    std::vector<ImportLine> lines;
    std::string line, fault;
    std::uint32_t number = 1;
    int field = 1, quote_field = 0;
    bool quoted = false, at_start = true, any = false;
    auto close_quote = [&] {
        if (!quoted) return;
        fault = "the quote opened in field " + std::to_string(quote_field) + " is not closed on its line";
        quoted = false;
    };
    auto end_line = [&](bool ended) {
        close_quote();
        const bool readable = valid_utf8(line);
        lines.push_back({number, std::move(line), readable, ended, std::move(fault)});
        line.clear();
        fault.clear();
        any = false;
        field = 1;
        at_start = true;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            end_line(true);
            ++number;
            continue;
        }
        any = true;
        if (quoted) {
            if (ch == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"')
                    line += text[i++];
                else
                    quoted = false;
            }
            line += ch;
            continue;
        }
        if (ch == '"' && at_start && separator != '\0') {
            quoted = true;
            quote_field = field;
        }
        if (separator != '\0' && ch == separator) ++field;
        at_start = separator != '\0' && ch == separator;
        line += ch;
    }
    if (any) end_line(false);
    return lines;
}

std::string ImportLineFault(const ImportLine& line) {
    if (!line.readable) return std::string(kUnreadableLine) + ".";
    if (line.fault.empty()) return {};
    std::string s = line.fault + ".";
    if (s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

std::vector<std::string> SplitImportLines(std::string_view bytes, char separator) {
    std::vector<std::string> texts;
    for (auto& l : NumberImportLines(bytes, separator)) texts.push_back(std::move(l.text));
    return texts;
}

std::vector<std::string> SplitSeparated(std::string_view line, char separator) {
    std::vector<std::string> values;
    std::string value;
    bool quoted = false, at_start = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
            if (ch != '"')
                value += ch;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                value += line[i++];  // a doubled quote inside quotes is one quote
            else
                quoted = false;
            continue;
        }
        if (ch == '"' && at_start) {
            quoted = true;
            at_start = false;
            continue;
        }
        if (ch == separator) {
            values.push_back(std::move(value));
            value.clear();
            at_start = true;
            continue;
        }
        value += ch;
        at_start = false;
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

std::size_t ImportValueCount(std::string_view line, char format, std::span<const LayoutEntry> entries) {
    if (format != 'F') return SplitImportValues(line, format, entries).size();
    std::size_t n = 0, start = 0;
    for (const auto& e : entries) {
        if (start >= line.size()) break;
        ++n;
        start += static_cast<std::size_t>(e.length);
    }
    return n;
}

std::string ShortLineFault(const ImportLine& line, char format, std::span<const LayoutEntry> entries,
                           bool (*may_lack)(char code)) {
    const std::size_t has = ImportValueCount(line.text, format, entries);
    if (has >= entries.size()) return {};
    bool needed = !line.ended;
    for (std::size_t k = has; k < entries.size() && !needed; ++k) needed = !may_lack(entries[k].code);
    if (!needed) return {};
    return "Line " + std::to_string(line.number) + " has " + std::to_string(has) + " of the definition's " +
           std::to_string(entries.size()) + " values.";
}

std::optional<Decimal> ReadImportNumber(std::string_view text) {
    std::string t = trim(text);
    if (t.empty()) return Decimal();
    std::size_t at = 0;
    if (t[0] == '+')
        t.erase(0, 1);
    else if (t[0] == '-')
        at = 1;
    int digits = 0;
    bool point = false;
    for (std::size_t i = at; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            ++digits;
        else if (t[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0 || digits > kMostDigits) return std::nullopt;
    const Decimal d = Decimal::from_text(t);
    if (d.overflowed()) return std::nullopt;
    return d;
}

Decimal ShiftImportAmount(const Decimal& value, int shift) {
    Decimal d = value.rounded(2);
    for (int i = 0; i < shift && i < 20; ++i) d /= Decimal(10);
    return d.rounded(2);
}

std::optional<Decimal> ReadShiftedAmount(std::string_view text, int shift) {
    const auto v = ReadImportNumber(text);
    if (!v) return std::nullopt;
    return ShiftImportAmount(*v, shift);
}

std::optional<Decimal> ReadImportHours(std::string_view text, int shift) {
    const std::string t = trim(text);
    const auto colon = t.find(':');
    if (colon == std::string::npos) return ReadShiftedAmount(t, shift);
    const std::string whole = t.substr(0, colon), minutes = t.substr(colon + 1);
    const auto h = ReadImportNumber(whole);
    if (!h || whole.find('.') != std::string::npos || minutes.size() != 2 || !is_digit(minutes[0]) ||
        !is_digit(minutes[1]))
        return std::nullopt;
    const int m = (minutes[0] - '0') * 10 + (minutes[1] - '0');
    if (m > 59) return std::nullopt;
    const Decimal part = Decimal(m) / Decimal(60);
    return ShiftImportAmount(trim(whole).starts_with('-') ? *h - part : *h + part, shift);
}

Time ReadImportTime(std::string_view text) {
    const std::string s = upper(trim(text));
    const auto colon = s.find(':');
    if (colon == std::string::npos) return 0;
    const bool am = s.find('A') != std::string::npos, pm = s.find('P') != std::string::npos;
    auto hour = leading_number(s.substr(0, colon));
    const auto minute = leading_number(s.substr(colon + 1, 3));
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
