#include "platform/runtime/picture.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>

namespace qal {

namespace {

using u128 = unsigned __int128;

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view strip_at(std::string_view p) {
    while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
    while (!p.empty() && p.back() == ' ') p.remove_suffix(1);
    if (!p.empty() && p.front() == '@') p.remove_prefix(1);
    return p;
}

// Reads an unsigned number at p[i], advancing i; -1 when there is none.
int read_number(std::string_view p, std::size_t& i) {
    if (i >= p.size() || !is_digit(p[i])) return -1;
    int n = 0;
    while (i < p.size() && is_digit(p[i])) {
        if (n < 100000) n = n * 10 + (p[i] - '0');
        ++i;
    }
    return n;
}

// ---------------------------------------------------------------- numbers

enum class Tok : std::uint8_t { kDollar, kMinus, kParen, kText };
struct Token {
    Tok kind;
    std::string_view text;  // kText only
};

struct NumPic {
    std::array<Token, 4> lead{};
    std::array<Token, 4> trail{};
    int nlead = 0, ntrail = 0;
    char fill = 0;        // 0 none, '0' zeros, '*' asterisks, '_' spaces
    char grouping = ',';  // 0 none
    char point = '.';     // 0 implied (no separator shown)
    int size = 0, places = 0;
    bool blank = false;
    int literal_len = 0;  // characters of ~text~ literals, shown beyond size
};

bool parse_literal(std::string_view p, std::size_t& i, std::string_view& out) {
    // p[i] == '~'
    const std::size_t end = p.find('~', i + 1);
    if (end == std::string_view::npos) return false;
    out = p.substr(i + 1, end - i - 1);
    i = end + 1;
    return true;
}

bool parse_number_picture(std::string_view p, NumPic& np) {
    p = strip_at(p);
    if (p.empty() || lower(p[0]) != 'n') return false;
    std::size_t i = 1;
    // Leading currency and sign, in the order written.
    while (i < p.size() && np.nlead < 4) {
        const char c = p[i];
        if (c == '$') {
            np.lead[np.nlead++] = {Tok::kDollar, {}};
            ++i;
        } else if (c == '-') {
            np.lead[np.nlead++] = {Tok::kMinus, {}};
            ++i;
        } else if (c == '(') {
            np.lead[np.nlead++] = {Tok::kParen, {}};
            ++i;
        } else if (c == '~') {
            std::string_view t;
            if (!parse_literal(p, i, t)) return false;
            np.lead[np.nlead++] = {Tok::kText, t};
            np.literal_len += static_cast<int>(t.size());
        } else {
            break;
        }
    }
    // Fill: "_" spaces, "*" asterisks, "0" zeros (a 0 followed by the size); any fill drops the
    // default comma grouping.
    while (i < p.size()) {
        const char c = p[i];
        if (c == '_' || c == '*') {
            np.fill = np.fill == '0' ? '0' : c;
            ++i;
        } else if (c == '0' && i + 1 < p.size() && is_digit(p[i + 1])) {
            np.fill = '0';
            ++i;
        } else {
            break;
        }
    }
    if (np.fill == '_' || np.fill == '0') np.grouping = 0;
    const int size = read_number(p, i);
    np.size = size < 0 ? 0 : size;
    // Grouping symbol, then decimal separator and places.
    auto is_comma_point = [](char c) { return c == '`' || c == '\''; };
    if (i < p.size()) {
        const char c = p[i];
        const bool next_digit = i + 1 < p.size() && is_digit(p[i + 1]);
        if (c == '_') {
            np.grouping = ' ';
            ++i;
        } else if (c == '.' && !next_digit) {
            np.grouping = '.';
            ++i;
        } else if (is_comma_point(c) && !next_digit) {
            np.grouping = ',';
            ++i;
        }
    }
    if (i < p.size()) {
        const char c = p[i];
        if (c == '.' || is_comma_point(c) || lower(c) == 'v') {
            const std::size_t save = i;
            ++i;
            const int places = read_number(p, i);
            if (places < 0) {
                i = save;
            } else {
                np.places = places > Decimal::kMaxScale ? Decimal::kMaxScale : places;
                if (c == '.') {
                    np.point = '.';
                } else if (lower(c) == 'v') {
                    np.point = 0;
                } else {
                    np.point = ',';
                    if (np.grouping == ',') np.grouping = '.';
                }
            }
        }
    }
    // Trailing sign, currency, literal and blank-when-zero.
    while (i < p.size()) {
        const char c = p[i];
        if (c == '-' && np.ntrail < 4) {
            np.trail[np.ntrail++] = {Tok::kMinus, {}};
            ++i;
        } else if (c == ')' && np.ntrail < 4) {
            np.trail[np.ntrail++] = {Tok::kParen, {}};
            ++i;
        } else if (c == '$' && np.ntrail < 4) {
            np.trail[np.ntrail++] = {Tok::kDollar, {}};
            ++i;
        } else if (c == '~' && np.ntrail < 4) {
            std::string_view t;
            if (!parse_literal(p, i, t)) return false;
            np.trail[np.ntrail++] = {Tok::kText, t};
            np.literal_len += static_cast<int>(t.size());
        } else if (lower(c) == 'b') {
            np.blank = true;
            ++i;
        } else {
            ++i;  // attributes the display does not use
        }
    }
    return true;
}

// Magnitude of v at exactly `places` decimals, rounded half away from zero. False when it does
// not fit 128 bits (the display then overflows anyway).
bool magnitude_at(const Decimal& v, int places, u128& mag, bool& negative) {
    const __int128 m = v.mantissa();
    negative = m < 0;
    u128 a = negative ? static_cast<u128>(0) - static_cast<u128>(m) : static_cast<u128>(m);
    int sc = v.scale();
    if (sc > places) {
        u128 d = 1;
        for (int k = sc - places; k > 0; --k) d *= 10;
        const u128 q = a / d, r = a % d;
        a = (r >= d - r) ? q + 1 : q;
    } else {
        for (; sc < places; ++sc) {
            if (a > (~static_cast<u128>(0)) / 20) return false;
            a *= 10;
        }
    }
    mag = a;
    if (a == 0) negative = false;
    return true;
}

template <class U>
char* put_digits_of(char* end, U m, int places, char point, char grouping) {
    char* p = end;
    for (int k = 0; k < places; ++k) {
        *--p = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    }
    if (places > 0 && point) *--p = point;
    int n = 0;
    do {
        if (grouping && n > 0 && n % 3 == 0) *--p = grouping;
        *--p = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
        ++n;
    } while (m != 0);
    return p;
}

// Writes digits right to left ending at `end`; answers the first character.
char* put_digits(char* end, u128 mag, int places, char point, char grouping) {
    // Most amounts fit 64 bits, where division is far cheaper.
    if (mag <= UINT64_MAX)
        return put_digits_of(end, static_cast<std::uint64_t>(mag), places, point, grouping);
    return put_digits_of(end, mag, places, point, grouping);
}

// The number as the picture shows it; nullopt when it does not fit.
std::optional<std::string> layout_number(const NumPic& np, const Decimal& v) {
    u128 mag = 0;
    bool neg = false;
    const bool fits = magnitude_at(v, np.places, mag, neg);
    const int total = np.size + np.literal_len;
    if (fits && mag == 0 && np.blank) return std::string(static_cast<std::size_t>(total), ' ');
    if (!fits) return std::nullopt;

    char buf[160];
    char* const end = buf + sizeof buf;
    const char* digits = put_digits(end, mag, np.places, np.point, np.grouping);
    int ndigits = static_cast<int>(end - digits);

    int counted = ndigits;
    for (int k = 0; k < np.nlead; ++k) {
        const Tok t = np.lead[k].kind;
        if (t == Tok::kDollar || (neg && (t == Tok::kMinus || t == Tok::kParen))) ++counted;
    }
    for (int k = 0; k < np.ntrail; ++k) {
        if (np.trail[k].kind != Tok::kText) ++counted;  // a trailing sign keeps its place when positive
    }
    if (np.size > 0 && counted == np.size + 1 && np.places > 0 && np.point && digits[0] == '0') {
        ++digits;  // a pure fraction drops its leading 0 rather than overflow (".500" in n4.3)
        --ndigits;
        --counted;
    }
    if (np.size > 0 && counted > np.size) return std::nullopt;
    const int pad = np.size > 0 ? np.size - counted : 0;

    std::string out;
    out.reserve(static_cast<std::size_t>(counted + pad + np.literal_len));
    const bool fill_inside = np.fill == '0' || np.fill == '*';
    if (!fill_inside) out.append(static_cast<std::size_t>(pad), ' ');
    for (int k = 0; k < np.nlead; ++k) {
        switch (np.lead[k].kind) {
            case Tok::kDollar:
                out.push_back('$');
                break;
            case Tok::kMinus:
                if (neg) out.push_back('-');
                break;
            case Tok::kParen:
                if (neg) out.push_back('(');
                break;
            case Tok::kText:
                out.append(np.lead[k].text);
                break;
        }
    }
    if (fill_inside) out.append(static_cast<std::size_t>(pad), np.fill);
    out.append(digits, static_cast<std::size_t>(ndigits));
    for (int k = 0; k < np.ntrail; ++k) {
        switch (np.trail[k].kind) {
            case Tok::kDollar:
                out.push_back('$');
                break;
            case Tok::kMinus:
                out.push_back(neg ? '-' : ' ');
                break;
            case Tok::kParen:
                out.push_back(neg ? ')' : ' ');
                break;
            case Tok::kText:
                out.append(np.trail[k].text);
                break;
        }
    }
    return out;
}

std::string format_number(const NumPic& np, const Decimal& v) {
    if (auto out = layout_number(np, v)) return std::move(*out);
    return std::string(static_cast<std::size_t>(np.size + np.literal_len), '#');
}

std::optional<Decimal> deformat_with(const NumPic& np, std::string_view text) {
    // Literals go first, so that a "%" or " kr" does not read as a bad character.
    std::string work(text);
    auto drop = [&work](const Token& t) {
        if (t.kind != Tok::kText || t.text.empty()) return;
        const std::size_t at = work.find(t.text);
        if (at != std::string::npos) work.erase(at, t.text.size());
    };
    for (int k = 0; k < np.nlead; ++k) drop(np.lead[k]);
    for (int k = 0; k < np.ntrail; ++k) drop(np.trail[k]);
    // One sign, before the first digit or after the last: "-5", "5-", "(5)"; "1-2" and "--5" are no numbers.
    bool neg = false, signed_ = false, open_paren = false, closed = false;
    std::string num;
    for (char c : work) {
        if (is_digit(c) || c == np.point || (c == '.' && np.point == '.')) {
            if (closed) return std::nullopt;
        }
        if (is_digit(c)) {
            num.push_back(c);
        } else if (c == '-' || c == '+' || c == '(') {
            if (signed_ || (c == '(' && !num.empty())) return std::nullopt;
            signed_ = true;
            neg = c != '+';
            open_paren = c == '(';
            closed = !num.empty();
        } else if (c == ')') {
            if (!open_paren || num.empty() || closed) return std::nullopt;
            closed = true;
        } else if (c == ' ' || c == '$' || c == '*') {
            continue;
        } else if (c == np.point && np.point) {
            num.push_back('.');
        } else if (c == np.grouping && np.grouping) {
            continue;
        } else if (c == '.' && np.point == '.') {
            num.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    if (open_paren && !closed) return std::nullopt;
    if (num.empty()) return signed_ ? std::nullopt : std::optional<Decimal>(Decimal());
    auto d = Decimal::parse(num);
    if (!d) return std::nullopt;
    if (!np.point && np.places > 0 && num.find('.') == std::string::npos)
        d = Decimal::from_parts(d->mantissa(), d->scale() + np.places);  // implied decimals
    return neg ? -*d : *d;
}

// ---------------------------------------------------------------- dates and times

struct DtPic {
    int form = 0;
    bool zero = false;  // d01: zero-filled first number
    char sep = 0;       // 0: the form's own separator
    bool blank = false;
};

bool parse_dt_picture(std::string_view p, char letter, DtPic& dp) {
    p = strip_at(p);
    if (p.empty() || lower(p[0]) != letter) return false;
    std::size_t i = 1;
    if (i < p.size() && p[i] == '0' && i + 1 < p.size() && is_digit(p[i + 1])) {
        dp.zero = true;
        ++i;
    }
    const int form = read_number(p, i);
    dp.form = form < 0 ? 0 : form;
    for (; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '.')
            dp.sep = '.';
        else if (c == '`' || c == '\'')
            dp.sep = ',';
        else if (c == '-')
            dp.sep = '-';
        else if (c == '_')
            dp.sep = ' ';
        else if (lower(c) == 'b')
            dp.blank = true;
        // '<' '>' and a century range only steer how two-digit years are read
    }
    return true;
}

constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

void put2(std::string& out, int v, char lead) {
    out.push_back(v >= 10 ? static_cast<char>('0' + v / 10 % 10) : lead);
    out.push_back(static_cast<char>('0' + v % 10));
}
void put2z(std::string& out, int v) {
    put2(out, v, '0');
}
void put4(std::string& out, int v) {
    out.push_back(static_cast<char>('0' + v / 1000 % 10));
    out.push_back(static_cast<char>('0' + v / 100 % 10));
    out.push_back(static_cast<char>('0' + v / 10 % 10));
    out.push_back(static_cast<char>('0' + v % 10));
}
void put_plain(std::string& out, int v) {
    out += std::to_string(v);
}
void put_abbrev(std::string& out, int month) {
    const char* n = kMonthNames[static_cast<std::size_t>(month - 1)];
    out.push_back(n[0]);
    out.push_back(static_cast<char>(n[1] - 'a' + 'A'));
    out.push_back(static_cast<char>(n[2] - 'a' + 'A'));
}

std::string date_text(const DtPic& dp, int y, int m, int d, int wd) {
    std::string out;
    const char lead = dp.zero ? '0' : ' ';
    const char sep = dp.sep ? dp.sep : '/';
    switch (dp.form) {
        case 1:
            put2(out, m, lead);
            out += sep;
            put2z(out, d);
            out += sep;
            put2z(out, y % 100);
            break;
        case 2:
            put2(out, m, lead);
            out += sep;
            put2z(out, d);
            out += sep;
            put4(out, y);
            break;
        case 3:
            put_abbrev(out, m);
            out += ' ';
            put2(out, d, lead);
            out += ',';
            put4(out, y);
            break;
        case 4:
            out += kMonthNames[static_cast<std::size_t>(m - 1)];
            out += ' ';
            if (dp.zero)
                put2z(out, d);
            else
                put_plain(out, d);
            out += ", ";
            put4(out, y);
            break;
        case 5:
            put2(out, d, lead);
            out += sep;
            put2z(out, m);
            out += sep;
            put2z(out, y % 100);
            break;
        case 6:
            put2(out, d, lead);
            out += sep;
            put2z(out, m);
            out += sep;
            put4(out, y);
            break;
        case 7:
            put2(out, d, lead);
            out += ' ';
            put_abbrev(out, m);
            out += ' ';
            put2z(out, y % 100);
            break;
        case 8:
            put2(out, d, lead);
            out += ' ';
            put_abbrev(out, m);
            out += ' ';
            put4(out, y);
            break;
        case 9:
            put2z(out, y % 100);
            out += sep;
            put2z(out, m);
            out += sep;
            put2z(out, d);
            break;
        case 10:
            put4(out, y);
            out += sep;
            put2z(out, m);
            out += sep;
            put2z(out, d);
            break;
        case 11:
            put2z(out, y % 100);
            if (dp.sep) out += dp.sep;
            put2z(out, m);
            if (dp.sep) out += dp.sep;
            put2z(out, d);
            break;
        case 12:
            put4(out, y);
            if (dp.sep) out += dp.sep;
            put2z(out, m);
            if (dp.sep) out += dp.sep;
            put2z(out, d);
            break;
        case 13:
            put2(out, m, lead);
            out += sep;
            put2z(out, y % 100);
            break;
        case 14:
            put2(out, m, lead);
            out += sep;
            put4(out, y);
            break;
        case 15:
            put2z(out, y % 100);
            out += sep;
            put2z(out, m);
            break;
        case 16:
            put4(out, y);
            out += sep;
            put2z(out, m);
            break;
        case 17:  // the system's short date: M/d/yyyy
            if (dp.zero)
                put2z(out, m);
            else
                put_plain(out, m);
            out += sep;
            if (dp.zero)
                put2z(out, d);
            else
                put_plain(out, d);
            out += sep;
            put4(out, y);
            break;
        case 18:  // the system's long date: dddd, MMMM d, yyyy
            out += kDayNames[static_cast<std::size_t>(wd)];
            out += ", ";
            out += kMonthNames[static_cast<std::size_t>(m - 1)];
            out += ' ';
            put_plain(out, d);
            out += ", ";
            put4(out, y);
            break;
        default:
            put2(out, m, lead);
            out += sep;
            put2z(out, d);
            out += sep;
            put2z(out, y % 100);
            break;
    }
    return out;
}

int date_width(const DtPic& dp) {
    switch (dp.form) {
        case 4:
        case 17:
        case 18:
            return 0;
        default:
            return static_cast<int>(date_text(dp, 2000, 12, 31, 0).size());
    }
}

std::string format_date_pic(const DtPic& dp, std::int64_t day) {
    if (day < kFirstDay || day > kLastDay) return std::string(static_cast<std::size_t>(date_width(dp)), ' ');
    const Day d = static_cast<Day>(day);
    return date_text(dp, year_of(d), month_of(d), day_of(d), weekday(d));
}

std::string time_text(const DtPic& dp, int h, int m, int s) {
    std::string out;
    const char lead = dp.zero ? '0' : ' ';
    const char sep = dp.sep ? dp.sep : ':';
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    const char* xm = h < 12 ? "AM" : "PM";
    switch (dp.form) {
        case 2:
            put2z(out, h);
            put2z(out, m);
            break;
        case 3:
            put2(out, h12, lead);
            out += sep;
            put2z(out, m);
            out += xm;
            break;
        case 4:
            put2(out, h, lead);
            out += sep;
            put2z(out, m);
            out += sep;
            put2z(out, s);
            break;
        case 5:
            put2z(out, h);
            put2z(out, m);
            put2z(out, s);
            break;
        case 6:
            put2(out, h12, lead);
            out += sep;
            put2z(out, m);
            out += sep;
            put2z(out, s);
            out += xm;
            break;
        case 7:  // the system's short time: h:mm AM
            put_plain(out, h12);
            out += sep;
            put2z(out, m);
            out += ' ';
            out += xm;
            break;
        case 8:  // the system's long time: h:mm:ss AM
            put_plain(out, h12);
            out += sep;
            put2z(out, m);
            out += sep;
            put2z(out, s);
            out += ' ';
            out += xm;
            break;
        default:
            put2(out, h, lead);
            out += sep;
            put2z(out, m);
            break;  // t1
    }
    return out;
}

int time_width(const DtPic& dp) {
    if (dp.form == 7 || dp.form == 8) return 0;
    return static_cast<int>(time_text(dp, 23, 59, 59).size());
}

std::string format_time_pic(const DtPic& dp, std::int64_t t) {
    if (t <= 0 || t > 8640000) return std::string(static_cast<std::size_t>(time_width(dp)), ' ');
    const Time tt = static_cast<Time>(t);
    return time_text(dp, hours_of(tt), minutes_of(tt), seconds_of(tt));
}

// Two-digit years fall within the 80 years before and 19 after this year.
int widen_year(int yy) {
    const int now = year_of(today());
    int y = now - now % 100 + yy;
    if (y > now + 19) y -= 100;
    if (y < now - 80) y += 100;
    return y;
}

std::optional<Decimal> deformat_date(const DtPic& dp, std::string_view text) {
    int nums[3] = {0, 0, 0};
    int lens[3] = {0, 0, 0};
    int count = 0;
    int month = 0;
    bool bad = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (is_digit(c)) {
            int v = 0, len = 0;
            while (i < text.size() && is_digit(text[i])) {
                if (len < 9) v = v * 10 + (text[i] - '0');
                ++len;
                ++i;
            }
            if (count < 3) {
                nums[count] = v;
                lens[count] = len;
            }
            ++count;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            std::size_t j = i;
            while (j < text.size() &&
                   ((text[j] >= 'a' && text[j] <= 'z') || (text[j] >= 'A' && text[j] <= 'Z')))
                ++j;
            const std::string_view word = text.substr(i, j - i);
            int found = 0;
            if (word.size() >= 3) {
                for (int k = 0; k < 12 && !found; ++k) {
                    const char* n = kMonthNames[static_cast<std::size_t>(k)];
                    if (word.size() > std::strlen(n)) continue;
                    bool same = true;
                    for (std::size_t q = 0; q < word.size(); ++q)
                        same = same && lower(word[q]) == lower(n[q]);
                    if (same) found = k + 1;
                }
                if (!found)
                    for (int k = 0; k < 7; ++k)  // a weekday name (long date) is passed over
                        if (lower(word[0]) == lower(kDayNames[static_cast<std::size_t>(k)][0]) &&
                            lower(word[1]) == lower(kDayNames[static_cast<std::size_t>(k)][1]))
                            found = -1;
            }
            if (found > 0)
                month = found;
            else if (found == 0)
                bad = true;
            i = j;
        } else {
            ++i;
        }
    }
    if (bad || count > 3) return std::nullopt;
    if (count == 0 && month == 0) return Decimal();  // blank: no date
    int y = 0, m = 0, d = 0;
    const int f = dp.form;
    if (month) {  // forms with a month name: the numbers are day and year
        if (count != 2) return std::nullopt;
        m = month;
        if (f == 7 || f == 8) {
            d = nums[0];
            y = nums[1];
        } else {
            d = nums[0];
            y = nums[1];
        }
        if (lens[1] <= 2) y = widen_year(y);
    } else if (count == 1) {
        // Digits only: taken apart by position in the picture's order.
        const int len = lens[0];
        const std::string_view digits =
            text.substr(text.find_first_of("0123456789"), static_cast<std::size_t>(len));
        auto part = [&](int at, int n) {
            int v = 0;
            for (int k = 0; k < n; ++k) v = v * 10 + (digits[static_cast<std::size_t>(at + k)] - '0');
            return v;
        };
        const bool ymd = f >= 9 && f <= 12;
        const bool dmy = f == 5 || f == 6 || f == 7 || f == 8;
        if (len == 8) {
            if (ymd) {
                y = part(0, 4);
                m = part(4, 2);
                d = part(6, 2);
            } else if (dmy) {
                d = part(0, 2);
                m = part(2, 2);
                y = part(4, 4);
            } else {
                m = part(0, 2);
                d = part(2, 2);
                y = part(4, 4);
            }
        } else if (len == 6) {
            if (ymd) {
                y = widen_year(part(0, 2));
                m = part(2, 2);
                d = part(4, 2);
            } else if (dmy) {
                d = part(0, 2);
                m = part(2, 2);
                y = widen_year(part(4, 2));
            } else {
                m = part(0, 2);
                d = part(2, 2);
                y = widen_year(part(4, 2));
            }
        } else {
            return std::nullopt;
        }
    } else {
        int a = nums[0], b = nums[1], c = nums[2];
        int ly = 0;
        if (count == 2) {  // month and year forms
            if (f < 13 || f > 16) return std::nullopt;
            if (f == 15 || f == 16) {
                y = a;
                m = b;
                ly = lens[0];
            } else {
                m = a;
                y = b;
                ly = lens[1];
            }
            d = 1;
        } else if (f >= 9 && f <= 12) {
            y = a;
            m = b;
            d = c;
            ly = lens[0];
        } else if (f == 5 || f == 6 || f == 7 || f == 8) {
            d = a;
            m = b;
            y = c;
            ly = lens[2];
        } else {
            m = a;
            d = b;
            y = c;
            ly = lens[2];
        }
        if (ly <= 2) y = widen_year(y);
    }
    if (m < 1 || m > 12 || d < 1 || d > days_in_month(m, y)) return std::nullopt;
    const Day day = make_date(m, d, y);
    if (day == 0) return std::nullopt;
    return Decimal(static_cast<std::int64_t>(day));
}

std::optional<Decimal> deformat_time(const DtPic& dp, std::string_view text) {
    int nums[4] = {0, 0, 0, 0};
    int lens[4] = {0, 0, 0, 0};
    int count = 0;
    int xm = 0;  // 1 AM, 2 PM
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (is_digit(c)) {
            int v = 0, len = 0;
            while (i < text.size() && is_digit(text[i])) {
                if (len < 9) v = v * 10 + (text[i] - '0');
                ++len;
                ++i;
            }
            if (count < 4) {
                nums[count] = v;
                lens[count] = len;
            }
            ++count;
        } else if (lower(c) == 'a' || lower(c) == 'p') {
            xm = lower(c) == 'a' ? 1 : 2;
            ++i;
            if (i < text.size() && lower(text[i]) == 'm') ++i;
        } else if (c == ' ' || c == ':' || c == '.' || c == ',' || c == '-') {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return xm ? std::nullopt : std::optional<Decimal>(Decimal());
    if (count > 4) return std::nullopt;
    int h = 0, m = 0, s = 0, hs = 0;
    if (count == 1 && lens[0] > 2) {  // hhmm or hhmmss
        const int v = nums[0];
        if (lens[0] <= 4) {
            h = v / 100;
            m = v % 100;
        } else if (lens[0] <= 6) {
            h = v / 10000;
            m = v / 100 % 100;
            s = v % 100;
        } else
            return std::nullopt;
    } else {
        h = nums[0];
        m = count > 1 ? nums[1] : 0;
        s = count > 2 ? nums[2] : 0;
        hs = count > 3 ? nums[3] : 0;
    }
    (void)dp;
    if (xm) {
        if (h < 1 || h > 12) return std::nullopt;
        h = h % 12 + (xm == 2 ? 12 : 0);
    }
    if (h > 23 || m > 59 || s > 59 || hs > 99) return std::nullopt;
    return Decimal(static_cast<std::int64_t>(make_time(h, m, s, hs)));
}

// ---------------------------------------------------------------- patterns

struct PatPic {
    std::string_view body;  // between the p's
    bool blank = false;
    int digits = 0;
};

bool parse_pattern(std::string_view p, PatPic& pp) {
    p = strip_at(p);
    if (p.size() < 2 || lower(p[0]) != 'p') return false;
    std::size_t end = p.size();
    if (lower(p[end - 1]) == 'b' && end >= 3 && lower(p[end - 2]) == 'p') {
        pp.blank = true;
        --end;
    }
    if (lower(p[end - 1]) == 'p' && end >= 2) --end;
    pp.body = p.substr(1, end - 1);
    for (char c : pp.body)
        if (c == '#' || c == '<') ++pp.digits;
    return true;
}

std::string format_pattern(const PatPic& pp, const Decimal& v) {
    const std::int64_t n64 = int_part(abs(v)).to_int64();
    std::uint64_t n = static_cast<std::uint64_t>(n64);
    if (n == 0 && pp.blank) return std::string(pp.body.size(), ' ');
    std::uint64_t limit = 1;
    for (int k = 0; k < pp.digits && limit <= UINT64_MAX / 10; ++k) limit *= 10;
    if (pp.digits < 20 && n >= limit) return std::string(pp.body.size(), '#');
    std::string out(pp.body);
    // Digits from the right; "<" shows a leading zero as a blank.
    for (std::size_t k = out.size(); k-- > 0;) {
        if (out[k] != '#' && out[k] != '<') continue;
        out[k] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    bool leading = true;
    for (std::size_t k = 0; k < out.size(); ++k) {
        const char pc = pp.body[k];
        if (pc != '#' && pc != '<') continue;
        if (leading && pc == '<' && out[k] == '0')
            out[k] = ' ';
        else
            leading = false;
    }
    return out;
}

std::optional<Decimal> deformat_pattern(const PatPic& pp, std::string_view text) {
    std::uint64_t n = 0;
    int digits = 0;
    for (char c : text) {
        if (is_digit(c)) {
            if (++digits > 19) return std::nullopt;
            n = n * 10 + static_cast<std::uint64_t>(c - '0');
        } else if (c != ' ' && pp.body.find(c) == std::string_view::npos) {
            return std::nullopt;
        }
    }
    if (digits > pp.digits && pp.digits > 0) return std::nullopt;
    return Decimal(static_cast<std::int64_t>(n));
}

// ---------------------------------------------------------------- texts

int text_width(std::string_view p) {
    p = strip_at(p);
    std::size_t i = 1;
    const int n = read_number(p, i);
    return n < 0 ? 0 : n;
}

std::string format_text(int w, std::string_view text) {
    if (w <= 0) return std::string(text);
    std::string out(text.substr(0, static_cast<std::size_t>(w)));
    out.resize(static_cast<std::size_t>(w), ' ');
    return out;
}

// ---------------------------------------------------------------- parsed pictures

// A picture as parsed once: a report shows the same few pictures in every field of every page.
// Its parts point into its own copy of the text.
struct Parsed {
    std::string text;
    PictureKind kind = PictureKind::kNone;
    bool number_ok = false;  // kNumber: the picture reads as one
    NumPic num;
    DtPic dt;
    PatPic pat;
    int width = 0;  // picture_width
};

PictureKind kind_of(std::string_view picture) {
    const std::string_view p = strip_at(picture);
    if (p.empty()) return PictureKind::kNone;
    switch (lower(p[0])) {
        case 'n':
            return PictureKind::kNumber;
        case 's':
            return PictureKind::kText;
        case 'd':
            return PictureKind::kDate;
        case 't':
            return PictureKind::kTime;
        case 'p':
            return PictureKind::kPattern;
        default:
            return PictureKind::kNone;
    }
}

void parse_into(Parsed& pic) {
    const std::string_view p = pic.text;
    pic.kind = kind_of(p);
    switch (pic.kind) {
        case PictureKind::kNumber:
            pic.number_ok = parse_number_picture(p, pic.num);
            pic.width = pic.number_ok ? pic.num.size + pic.num.literal_len : 0;
            break;
        case PictureKind::kText:
            pic.width = text_width(p);
            break;
        case PictureKind::kDate:
            parse_dt_picture(p, 'd', pic.dt);
            pic.width = date_width(pic.dt);
            break;
        case PictureKind::kTime:
            parse_dt_picture(p, 't', pic.dt);
            pic.width = time_width(pic.dt);
            break;
        case PictureKind::kPattern:
            parse_pattern(p, pic.pat);
            pic.width = static_cast<int>(pic.pat.body.size());
            break;
        default:
            break;
    }
}

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The pictures of this thread, by their text; a thread that meets more than a report's worth
// starts again rather than growing without end.
const Parsed& parsed(std::string_view picture) {
    constexpr std::size_t kMostPictures = 512;
    thread_local std::unordered_map<std::string, std::unique_ptr<Parsed>, TextHash, std::equal_to<>> pictures;
    if (const auto it = pictures.find(picture); it != pictures.end()) return *it->second;
    if (pictures.size() >= kMostPictures) pictures.clear();
    auto made = std::make_unique<Parsed>();
    made->text = std::string(picture);
    parse_into(*made);
    const Parsed& kept = *made;
    pictures.emplace(kept.text, std::move(made));
    return kept;
}

}  // namespace

PictureKind picture_kind(std::string_view picture) {
    return kind_of(picture);
}

int picture_width(std::string_view picture) {
    return parsed(picture).width;
}

std::string format(const Decimal& v, std::string_view picture) {
    const Parsed& pic = parsed(picture);
    switch (pic.kind) {
        case PictureKind::kNumber:
            if (pic.number_ok) return format_number(pic.num, v);
            return v.to_string();
        case PictureKind::kText:
            return format_text(pic.width, v.to_string());
        case PictureKind::kDate:
            return format_date_pic(pic.dt, int_part(v).to_int64());
        case PictureKind::kTime:
            return format_time_pic(pic.dt, int_part(v).to_int64());
        case PictureKind::kPattern:
            return format_pattern(pic.pat, v);
        default:
            return v.to_string();
    }
}

std::string format_integer(std::int64_t v, std::string_view picture) {
    const Parsed& pic = parsed(picture);
    switch (pic.kind) {
        case PictureKind::kDate:
            return format_date_pic(pic.dt, v);
        case PictureKind::kTime:
            return format_time_pic(pic.dt, v);
        default:
            return format(Decimal(v), picture);
    }
}

std::string format(double v, std::string_view picture) {
    const Parsed& pic = parsed(picture);
    const int places = pic.kind == PictureKind::kNumber && pic.number_ok ? pic.num.places : 10;
    // Rounded once, from the shortest decimal text of the real.
    return format(Decimal::from_double(v, places), picture);
}

std::string format(std::string_view text, std::string_view picture) {
    const Parsed& pic = parsed(picture);
    switch (pic.kind) {
        case PictureKind::kText:
            return format_text(pic.width, text);
        case PictureKind::kNone:
            return std::string(text);
        default:
            return format(Decimal::from_text(text), picture);
    }
}

std::string format(const Value& v, std::string_view picture) {
    if (const Decimal* d = v.number_if()) return format(*d, picture);
    if (const double* r = v.real_if()) return format(*r, picture);
    if (const std::string* s = v.text_if()) return format(std::string_view(*s), picture);
    return std::string();
}

std::optional<Decimal> deformat_number(std::string_view text, std::string_view picture) {
    const Parsed& pic = parsed(picture);
    switch (pic.kind) {
        case PictureKind::kNumber:
            if (!pic.number_ok) return std::nullopt;
            return deformat_with(pic.num, text);
        case PictureKind::kDate:
            return deformat_date(pic.dt, text);
        case PictureKind::kTime:
            return deformat_time(pic.dt, text);
        case PictureKind::kPattern:
            return deformat_pattern(pic.pat, text);
        default: {
            NumPic np;
            return deformat_with(np, text);
        }
    }
}

bool fits_picture(const Decimal& v, std::string_view picture) {
    const Parsed& pic = parsed(picture);
    switch (pic.kind) {
        case PictureKind::kNumber:
            return !pic.number_ok || layout_number(pic.num, v).has_value();
        case PictureKind::kPattern: {
            if (pic.pat.digits >= 19) return true;
            std::int64_t limit = 1;
            for (int k = 0; k < pic.pat.digits; ++k) limit *= 10;
            return int_part(abs(v)) < Decimal(limit);
        }
        default:
            return true;
    }
}

std::optional<Value> deformat(std::string_view text, std::string_view picture) {
    if (picture_kind(picture) == PictureKind::kText) return Value(text);
    auto d = deformat_number(text, picture);
    if (!d) return std::nullopt;
    return Value(*d);
}

}  // namespace qal
