#include "qalpr/host_script_verbs.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/framework/drag_drop.h"
#include "platform/framework/keys.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/text.h"

namespace qal::host {

namespace {

using Parsed = std::variant<WindowStep, std::string>;

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string strip(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool number(const std::string& s, int& n) {
    if (s.empty() || !is_numeric(s)) return false;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || v > INT_MAX || v < INT_MIN) return false;  // never wrapped into another number
    n = static_cast<int>(v);
    return true;
}

// "Ctrl", "Ctrl+Shift": the modifier bits; -1 when a part is none of them.
int modifiers(const std::string& text) {
    int keys = 0;
    std::string part;
    std::istringstream in(upper(text));
    while (std::getline(in, part, '+')) {
        if (part == "CTRL")
            keys |= framework::key::Ctrl;
        else if (part == "SHIFT")
            keys |= framework::key::Shift;
        else if (part == "ALT")
            keys |= framework::key::Alt;
        else
            return -1;
    }
    return keys;
}

bool is_control(const std::string& s) {
    return s.size() > 1 && s[0] == '?';
}

// "?LIST row N" (or "column N" with that word) from words starting at i.
bool control_and(const std::vector<std::string>& w, std::size_t i, const char* word, std::string& control,
                 int& n) {
    if (w.size() < i + 3 || !is_control(w[i]) || upper(w[i + 1]) != word || !number(w[i + 2], n))
        return false;
    control = w[i];
    return true;
}

struct RowVerb {
    const char* verb;
    const char* word;  // "ROW" or "COLUMN"
};
constexpr RowVerb kRowVerbs[] = {
    {"TAG", "ROW"}, {"HEADER", "COLUMN"}, {"EXPAND", "ROW"}, {"COLLAPSE", "ROW"}};

Parsed step(const std::string& verb) {
    WindowStep s;
    s.kind = WindowStep::Kind::Extra;
    s.verb = verb;
    return s;
}

std::optional<Day> parse_date(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char a = 0, b = 0;
    std::istringstream in(text);
    if (text.find('-') != std::string::npos) {
        in >> y >> a >> m >> b >> d;
        if (a != '-' || b != '-') return std::nullopt;
    } else {
        in >> m >> a >> d >> b >> y;
        if (a != '/' || b != '/') return std::nullopt;
    }
    if (in.fail() || !in.eof() || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    const Day day = make_date(m, d, y);
    if (!is_valid_date(day) || day_of(day) != d) return std::nullopt;
    return day;
}

}  // namespace

std::optional<Parsed> parse_extra_step(const std::string& verb, const std::string& rest) {
    const auto w = words(rest);
    auto s = std::get<WindowStep>(step(verb));
    for (const auto& rv : kRowVerbs) {
        if (verb != rv.verb) continue;
        if (!control_and(w, 0, rv.word, s.control, s.number) || w.size() != 3)
            return Parsed("expected '" + lower(verb) + " ?CONTROL " + lower(rv.word) + " N'");
        return Parsed(s);
    }
    if (verb == "RIGHT-CLICK") {
        if (w.size() == 1 && is_control(w[0])) {
            s.control = w[0];
            return Parsed(s);
        }
        if (!control_and(w, 0, "ROW", s.control, s.number) || w.size() != 3)
            return Parsed("expected 'right-click ?CONTROL' or 'right-click ?LIST row N'");
        return Parsed(s);
    }
    if (verb == "DRAG") {
        const std::string usage = "expected 'drag ?LIST row N to ?CONTROL [row M] [with Ctrl]'";
        if (!control_and(w, 0, "ROW", s.control, s.number) || w.size() < 5 || upper(w[3]) != "TO" ||
            !is_control(w[4]))
            return Parsed(usage);
        s.to = w[4];
        std::size_t i = 5;
        if (w.size() >= i + 2 && upper(w[i]) == "ROW") {
            if (!number(w[i + 1], s.to_number)) return Parsed(usage);
            i += 2;
        }
        if (w.size() == i + 2 && upper(w[i]) == "WITH") {
            s.keys = modifiers(w[i + 1]);
            if (s.keys < 0) return Parsed("keys held are Ctrl, Shift or Alt, joined by '+'");
            i += 2;
        }
        if (i != w.size()) return Parsed(usage);
        return Parsed(s);
    }
    if (verb == "DROP") {
        const auto eq = rest.find('=');
        if (eq == std::string::npos) return Parsed("expected 'drop ?CONTROL = FILE|FILE' or 'drop = FILE'");
        s.control = strip(rest.substr(0, eq));
        s.text = strip(rest.substr(eq + 1));
        if (!s.control.empty() && !is_control(s.control))
            return Parsed("a control is named with its '?': " + s.control);
        if (s.text.empty()) return Parsed("'drop' needs at least one file");
        return Parsed(s);
    }
    if (verb == "RESIZE") {
        if (w.size() != 2 || !number(w[0], s.number) || !number(w[1], s.to_number))
            return Parsed("expected 'resize WIDTH HEIGHT'");
        return Parsed(s);
    }
    if (verb == "TICK" || verb == "FINISH") {
        if (!w.empty()) return Parsed("'" + lower(verb) + "' takes nothing");
        return Parsed(s);
    }
    return std::nullopt;
}

void run_extra_step(const WindowStep& s, framework::WindowDriver& w) {
    if (!s.to.empty() && w.window().number(s.to) == 0)
        throw std::runtime_error("no control " + s.to + " in \"" + w.title() + "\"");
    if (s.verb == "TAG") {
        w.select_row(s.control, s.number).press_key(framework::key::Space);
    } else if (s.verb == "RIGHT-CLICK") {
        w.right_click(s.control, s.number);
    } else if (s.verb == "HEADER") {
        w.header_click(s.control, s.number);
    } else if (s.verb == "EXPAND") {
        w.expand(s.control, s.number);
    } else if (s.verb == "COLLAPSE") {
        w.collapse(s.control, s.number);
    } else if (s.verb == "DRAG") {
        w.drag(s.control, s.number, s.to, s.to_number, s.keys);
    } else if (s.verb == "DROP") {
        // A drop nothing takes would do nothing: the step fails rather than pass unseen.
        const auto& ids = s.control.empty() ? w.window().drop_ids : w.window().control(s.control).drop_ids;
        if (std::find(ids.begin(), ids.end(), framework::FileDropId) == ids.end())
            throw std::runtime_error((s.control.empty() ? "the window" : s.control) +
                                     " takes no dropped files");
        std::vector<std::string> files;
        std::istringstream in(s.text);
        for (std::string f; std::getline(in, f, '|');)
            if (!strip(f).empty()) files.push_back(strip(f));
        w.drop_files(s.control, files);
    } else if (s.verb == "RESIZE") {
        w.resize(s.number, s.to_number);
    } else if (s.verb == "TICK") {
        w.tick();
    } else if (s.verb == "FINISH") {
        // bounded, so a window that never ends fails the script instead of holding it for ever
        constexpr long kMostTicks = 1'000'000;
        for (long ticks = 0; w.is_open(); ++ticks) {
            if (ticks == kMostTicks)
                throw std::runtime_error("\"" + w.title() + "\" did not end after " +
                                         std::to_string(kMostTicks) + " timer ticks");
            w.tick();
        }
    }
}

// "Arial, 12, 0xFF, 700": the face, then size, colour and style as whole numbers.
static std::optional<framework::FontChoice> parse_font_answer(const std::string& value) {
    std::vector<std::string> parts;
    std::istringstream in(value);
    for (std::string p; std::getline(in, p, ',');) parts.push_back(strip(p));
    if (parts.size() != 4 || parts[0].empty()) return std::nullopt;
    long numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string& t = parts[static_cast<std::size_t>(i) + 1];
        const bool hex = t.rfind("0x", 0) == 0 || t.rfind("0X", 0) == 0;
        char* end = nullptr;
        errno = 0;
        numbers[i] = std::strtol(t.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
        if (t.size() == (hex ? 2u : 0u) || !end || *end || errno || numbers[i] < -1 || numbers[i] > INT_MAX)
            return std::nullopt;
    }
    return framework::FontChoice{parts[0], static_cast<int>(numbers[0]), numbers[1],
                                 static_cast<int>(numbers[2])};
}

std::optional<std::variant<Script::Dialog, std::string>> parse_dialog_answer(const std::string& verb,
                                                                             const std::string& rest) {
    using Answer = std::variant<Script::Dialog, std::string>;
    if (verb == "POPUP") return Answer(Script::Dialog{verb, {}, rest});
    if (verb != "DATE" && verb != "COLOUR" && verb != "COLOR" && verb != "PRINTER" && verb != "FONT")
        return std::nullopt;
    const std::string v = verb == "COLOR" ? "COLOUR" : verb;
    const auto eq = rest.find('=');
    const std::string pattern = eq == std::string::npos ? std::string() : strip(rest.substr(0, eq));
    const std::string value = eq == std::string::npos ? std::string() : strip(rest.substr(eq + 1));
    if (pattern.empty())
        return Answer("expected '" + lower(v) + " PATTERN = " +
                      (v == "DATE"     ? "DATE'"
                       : v == "COLOUR" ? "COLOUR'"
                       : v == "FONT"   ? "FACE, SIZE, COLOUR, STYLE'"
                                       : "NAME'"));
    if (v == "FONT" && !value.empty() && !parse_font_answer(value))
        return Answer("a font is FACE, SIZE, COLOUR, STYLE (numbers; 0x... in hex): " + value);
    if (v == "DATE" && !value.empty() && !parse_date(value))
        return Answer("a date is YYYY-MM-DD or MM/DD/YYYY: " + value);
    if (v == "COLOUR" && !value.empty()) {
        char* end = nullptr;
        const bool hex = value.rfind("0x", 0) == 0 || value.rfind("0X", 0) == 0;
        (void)std::strtol(value.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
        if (!end || *end || value.size() == (hex ? 2u : 0u)) return Answer("a colour is a number: " + value);
    }
    return Answer(Script::Dialog{v, pattern, value});
}

void apply_dialog_answers(const Script& script, framework::ScriptedSession& session) {
    for (const auto& d : script.dialogs) {
        if (d.verb == "POPUP") {
            session.next_popup(d.value);
        } else if (d.verb == "DATE") {
            session.on_date(d.pattern, d.value.empty() ? std::nullopt : parse_date(d.value));
        } else if (d.verb == "COLOUR") {
            const bool hex = d.value.rfind("0x", 0) == 0 || d.value.rfind("0X", 0) == 0;
            session.on_colour(d.pattern, d.value.empty()
                                             ? std::nullopt
                                             : std::optional<long>(std::strtol(
                                                   d.value.c_str() + (hex ? 2 : 0), nullptr, hex ? 16 : 10)));
        } else if (d.verb == "FONT") {
            session.on_font_dialog(d.pattern, d.value.empty() ? std::nullopt : parse_font_answer(d.value));
        } else if (d.verb == "PRINTER") {
            std::optional<framework::PrinterChoice> choice;
            if (!d.value.empty()) choice = framework::PrinterChoice{d.value};
            session.on_printer(d.pattern, choice);
        }
    }
}

}  // namespace qal::host
