// EDITDATE, EDITPHONENUM and EDITZIPCODE of the shared module.
#include "platform/siblings/field_editors.h"

#include <algorithm>
#include <cctype>

#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

namespace key = framework::key;

Day add_months(Day d, int months) {
    const int m0 = month_of(d) - 1 + months;
    const int year = year_of(d) + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
    const int month = ((m0 % 12) + 12) % 12 + 1;
    return make_date(month, std::min(day_of(d), days_in_month(month, year)), year);
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string digits_of(std::string_view text) {
    std::string d;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) d += c;
    return d;
}

// Only digits and the usual separators: anything else (an extension, letters) is the user's.
bool plain_number(std::string_view text, std::string_view separators) {
    return std::all_of(text.begin(), text.end(), [&](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || separators.find(c) != std::string_view::npos;
    });
}

// EDITDATE(date, key code as text), as the forms hand it a date entry's key.
Value edit_date_entry(std::span<const Value> args) {
    const Day date = args.size() > 0 ? static_cast<Day>(args[0].as_int()) : 0;
    const int keycode = args.size() > 1 ? static_cast<int>(args[1].as_int()) : 0;
    return Value(static_cast<long long>(edit_date(keycode, date)));
}

Value edit_phone_entry(std::span<const Value> args) {
    return Value(edit_phone_number(args.empty() ? std::string() : args[0].as_text()));
}

Value edit_zip_entry(std::span<const Value> args) {
    return Value(edit_zip_code(args.empty() ? std::string() : args[0].as_text()));
}

}  // namespace

Day edit_date(int keycode, Day date) {
    const Day from = is_valid_date(date) ? date : today();
    const int plain = keycode & ~key::Shift;
    const bool shift = (keycode & key::Shift) != 0;
    if (keycode & (key::Ctrl | key::Alt)) return date;
    Day result = date;
    switch (plain) {
        case key::Equals:
        case key::KeypadPlus:
            result = from + 1;
            break;
        case key::Minus:
        case key::KeypadMinus:
            result = from - 1;
            break;
        case key::Apostrophe:
            result = shift ? date : from + 7;
            break;
        case key::Semicolon:
            result = shift ? date : from - 7;
            break;
        case key::CloseBracket:
            result = shift ? date : add_months(from, 1);
            break;
        case key::OpenBracket:
            result = shift ? date : add_months(from, -1);
            break;
        case 'T':
            result = today();
            break;
        case 'M':
            result = make_date(month_of(from), 1, year_of(from));
            break;
        case 'H':
            result = last_day_of_month(month_of(from), year_of(from));
            break;
        case 'W':
            result = from - weekday(from);
            break;
        case 'K':
            result = from + (6 - weekday(from));
            break;
        case 'Y':
            result = make_date(1, 1, year_of(from));
            break;
        case 'D':
            result = make_date(12, 31, year_of(from));
            break;
        default:
            break;
    }
    return is_valid_date(result) ? result : date;
}

std::string edit_phone_number(std::string_view text) {
    const std::string kept = trimmed(text);
    if (!plain_number(kept, " ()-./+")) return kept;
    std::string d = digits_of(kept);
    if (d.size() == 11 && d.front() == '1') d.erase(0, 1);
    if (d.size() == 10) return "(" + d.substr(0, 3) + ") " + d.substr(3, 3) + "-" + d.substr(6);
    if (d.size() == 7) return d.substr(0, 3) + "-" + d.substr(3);
    return kept;
}

std::string edit_zip_code(std::string_view text) {
    const std::string kept = trimmed(text);
    if (plain_number(kept, " -")) {
        const std::string d = digits_of(kept);
        if (d.size() == 9) return d.substr(0, 5) + "-" + d.substr(5);
        return kept;
    }
    std::string letters;
    for (char c : kept)
        if (c != ' ' && c != '-') letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto alpha = [&](std::size_t i) {
        return std::isalpha(static_cast<unsigned char>(letters[i])) != 0;
    };
    const auto digit = [&](std::size_t i) {
        return std::isdigit(static_cast<unsigned char>(letters[i])) != 0;
    };
    if (letters.size() == 6 && alpha(0) && digit(1) && alpha(2) && digit(3) && alpha(4) && digit(5))
        return letters.substr(0, 3) + " " + letters.substr(3);
    return kept;
}

void register_field_editors() {
    auto& t = ProcedureTable::instance();
    t.add({"EDITDATE", ProcedureKind::Function, "(LONG,STRING)", &edit_date_entry});
    t.add({"EDITPHONENUM", ProcedureKind::Function, "(STRING)", &edit_phone_entry});
    t.add({"EDITZIPCODE", ProcedureKind::Function, "(STRING)", &edit_zip_entry});
}

}  // namespace qal::siblings
