#include "qalpr/host_script.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "platform/components/report_writer/sample_layouts.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/holder_wait.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/main_menu.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "qalpr/company_rights.h"
#include "qalpr/host_script_verbs.h"

namespace qal::host {

namespace {

class StandardErrorWait final : public data::HolderWaitView {
  public:
    explicit StandardErrorWait(std::FILE* err) : err_(err) {}
    bool wait(const std::string& text, const std::function<std::optional<std::string>()>& step) override {
        std::string shown = text;
        std::fprintf(err_, "qalpr: %s\n", shown.c_str());
        std::fflush(err_);
        while (const auto still = step())
            if (*still != shown) {
                shown = *still;
                std::fprintf(err_, "qalpr: %s\n", shown.c_str());
                std::fflush(err_);
            }
        return true;
    }

  private:
    std::FILE* err_;
};

constexpr int kMaxListColumns = 64;

constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

constexpr std::string_view kBlanks = " \t\r";

// "left = right" split at the first '='; right may be empty.
bool split(const std::string& s, std::string& left, std::string& right) {
    const auto eq = s.find('=');
    if (eq == std::string::npos) return false;
    left = trim(s.substr(0, eq), kBlanks);
    right = trim(s.substr(eq + 1), kBlanks);
    return true;
}

struct Keyword {
    const char* name;
    int code;
};
constexpr Keyword kKeys[] = {
    {"ENTER", framework::key::Enter}, {"ESC", framework::key::Esc},       {"TAB", framework::key::Tab},
    {"SPACE", framework::key::Space}, {"PGUP", framework::key::PgUp},     {"PGDN", framework::key::PgDn},
    {"HOME", framework::key::Home},   {"END", framework::key::End},       {"UP", framework::key::Up},
    {"DOWN", framework::key::Down},   {"INSERT", framework::key::Insert}, {"DELETE", framework::key::Delete},
    {"LEFT", framework::key::Left},   {"RIGHT", framework::key::Right},
};

struct StepVerb {
    const char* verb;
    WindowStep::Kind kind;
    bool control;  // names a control first
    bool value;    // "= TEXT" follows
};
constexpr StepVerb kSteps[] = {
    {"TYPE", WindowStep::Kind::Type, true, true},     {"PRESS", WindowStep::Kind::Press, true, false},
    {"CHECK", WindowStep::Kind::Check, true, true},   {"CHOOSE", WindowStep::Kind::Choose, true, true},
    {"FOCUS", WindowStep::Kind::Focus, true, false},  {"EXPECT", WindowStep::Kind::Expect, true, true},
    {"CLOSE", WindowStep::Kind::Close, false, false},
};

std::optional<report::PreviewAnswer> preview_answer(const std::string& action) {
    const std::string a = upper(action);
    report::PreviewAnswer p;
    if (a == "PRINT")
        p.print = true;
    else if (a == "EXPORT")
        p.export_rows = true;
    else if (a == "PDF")
        p.make_pdf = true;
    else if (a == "EMAIL")
        p.email = true;
    else if (a != "CLOSE")
        return std::nullopt;
    return p;
}

struct ListRow {
    std::string list;
    int row = 0;        // past the range of rows any list has: the nearest end of it
    std::string typed;  // the row as the script wrote it, for messages
};

// "?LIST row 3" -> ("?LIST", 3).
std::optional<ListRow> list_row(const std::string& rest) {
    const auto at = upper(rest).find(" ROW ");
    if (at == std::string::npos) return std::nullopt;
    const std::string n = trim(rest.substr(at + 5), kBlanks);
    if (n.empty() || !is_numeric(n)) return std::nullopt;
    errno = 0;
    const long long v = std::strtoll(n.c_str(), nullptr, 10);
    const int row = errno == ERANGE || v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    return ListRow{trim(rest.substr(0, at), kBlanks), row, n};
}

std::variant<WindowStep, std::string> parse_step(const std::string& verb, const std::string& rest) {
    WindowStep s;
    if (verb == "KEY") {
        const auto code = key_code(rest);
        if (!code) return "unknown key '" + rest + "'";
        s.kind = WindowStep::Kind::Key;
        s.number = *code;
        s.text = rest;
        return s;
    }
    if (verb == "SELECT" || verb == "OPEN") {
        if (auto lr = list_row(rest)) {
            s.kind = verb == "SELECT" ? WindowStep::Kind::Select : WindowStep::Kind::Open;
            s.control = lr->list;
            s.number = lr->row;
            s.text = lr->typed;
            return s;
        }
        if (verb == "SELECT" && split(rest, s.control, s.text) && !s.control.empty()) {
            s.kind = WindowStep::Kind::SelectText;
            return s;
        }
        return "expected '" + lower(verb) + " ?LIST row N'" +
               (verb == "SELECT" ? " or 'select ?LIST = TEXT'" : "");
    }
    for (const auto& v : kSteps) {
        if (verb != v.verb) continue;
        s.kind = v.kind;
        if (!v.control)
            return rest.empty() ? std::variant<WindowStep, std::string>(s) : "'close' takes nothing";
        if (v.value) {
            if (!split(rest, s.control, s.text) || s.control.empty())
                return "expected '" + lower(verb) + " ?CONTROL = TEXT'";
            if (v.kind == WindowStep::Kind::Check && upper(s.text) != "ON" && upper(s.text) != "OFF")
                return "a check box is 'on' or 'off'";
        } else {
            s.control = rest;
        }
        if (s.control.empty() || s.control[0] != '?') return "a control is named with its '?': " + s.control;
        return s;
    }
    if (auto extra = parse_extra_step(verb, rest)) return *extra;
    return std::string();
}

}  // namespace

std::optional<int> key_code(std::string_view name) {
    std::string n = upper(trim(name, kBlanks));
    int modifiers = 0;
    for (;;) {
        if (n.rfind("CTRL+", 0) == 0) {
            modifiers |= framework::key::Ctrl;
            n.erase(0, 5);
        } else if (n.rfind("SHIFT+", 0) == 0) {
            modifiers |= framework::key::Shift;
            n.erase(0, 6);
        } else if (n.rfind("ALT+", 0) == 0) {
            modifiers |= framework::key::Alt;
            n.erase(0, 4);
        } else {
            break;
        }
    }
    if (n.size() == 1 && ((n[0] >= 'A' && n[0] <= 'Z') || (n[0] >= '0' && n[0] <= '9')))
        return modifiers + n[0];
    if (n.size() >= 2 && n[0] == 'F' && is_numeric(n.substr(1))) {
        const int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 12) return modifiers + framework::key::F1 + f - 1;
    }
    for (const auto& k : kKeys)
        if (n == k.name) return modifiers + k.code;
    return std::nullopt;
}

std::variant<Script, ScriptError> parse_script(std::string_view text) {
    Script script;
    WindowScript* window = nullptr;
    int n = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string line = trim(text.substr(0, nl), kBlanks);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++n;
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find_first_of(" \t");
        const std::string verb = upper(line.substr(0, space));
        const std::string rest =
            space == std::string::npos ? std::string() : trim(line.substr(space + 1), kBlanks);
        if (verb == "ANSWER" || verb == "ALWAYS") {
            window = nullptr;
            std::string pattern, button;
            if (!split(rest, pattern, button))
                return ScriptError{n, "expected 'answer PATTERN = BUTTON' or 'always PATTERN = BUTTON'"};
            if (pattern.empty() || button.empty())
                return ScriptError{n, "a pattern and a button are both needed"};
            ScriptedMessages::Answer answer = button;
            if (is_numeric(button)) answer = static_cast<unsigned>(std::strtoul(button.c_str(), nullptr, 10));
            script.messages.push_back({pattern, answer, verb == "ALWAYS"});
        } else if (verb == "FILE") {
            window = nullptr;
            std::string pattern, path;
            if (!split(rest, pattern, path) || pattern.empty())
                return ScriptError{n, "expected 'file PATTERN = PATH'"};
            script.files.push_back({pattern, path.empty() ? std::nullopt : std::optional<std::string>(path)});
        } else if (verb == "PREVIEW") {
            window = nullptr;
            std::string pattern, action;
            if (!split(rest, pattern, action)) return ScriptError{n, "expected 'preview PATTERN = ACTION'"};
            const auto answer = preview_answer(action);
            if (!answer)
                return ScriptError{n, "a preview is answered with print, close, export, pdf or email"};
            script.previews.push_back({pattern, *answer});
        } else if (verb == "WINDOW" || (verb == "NEXT" && upper(rest).rfind("WINDOW", 0) == 0)) {
            const bool once = verb == "NEXT";
            const std::string name = once ? trim(rest.substr(6), kBlanks) : rest;
            if (name.empty()) return ScriptError{n, "a window is named by its procedure or title"};
            script.windows.push_back({name, once, {}});
            window = &script.windows.back();
        } else if (auto dialog = parse_dialog_answer(verb, rest)) {
            window = nullptr;
            if (auto* e = std::get_if<std::string>(&*dialog)) return ScriptError{n, *e};
            script.dialogs.push_back(std::get<Script::Dialog>(*dialog));
        } else if (verb == "END") {
            if (!window) return ScriptError{n, "'end' outside a window"};
            window = nullptr;
        } else {
            if (!window) return ScriptError{n, "unknown line (a window step must follow 'window NAME')"};
            auto step = parse_step(verb, rest);
            if (auto* e = std::get_if<std::string>(&step))
                return ScriptError{n, e->empty() ? "unknown step '" + lower(verb) + "'" : *e};
            auto s = std::get<WindowStep>(step);
            s.line = n;
            window->steps.push_back(std::move(s));
        }
    }
    return script;
}

std::variant<Script, ScriptError> read_script(const std::string& path) {
    // Read up to a bound: a device or a pipe named as the script never ends.
    std::ifstream in(native_path(path), std::ios::binary);
    if (!in || folder_exists(path))
        return ScriptError{0, "cannot read the script " + path + ": " +
                                  file_error_from_errno(in ? EISDIR : errno, path).message};
    std::string all(kMaxScriptBytes + 1, '\0');
    in.read(all.data(), static_cast<std::streamsize>(all.size()));
    all.resize(static_cast<std::size_t>(in.gcount()));
    if (all.size() > kMaxScriptBytes)
        return ScriptError{0, "the script " + path + " is larger than " +
                                  std::to_string(kMaxScriptBytes / 1024) + " KB: it is no script"};
    return parse_script(all);
}

std::variant<bool, ScriptError> load_script(const std::string& path, ScriptedMessages& session) {
    auto parsed = read_script(path);
    if (auto* e = std::get_if<ScriptError>(&parsed)) return *e;
    const auto& script = std::get<Script>(parsed);
    if (!script.windows.empty() || !script.files.empty() || !script.previews.empty() ||
        !script.dialogs.empty())
        return ScriptError{0, "this caller answers messages only"};
    for (const auto& m : script.messages) {
        if (m.always)
            session.always(m.pattern, m.answer);
        else
            session.expect(m.pattern, m.answer);
    }
    return true;
}

namespace {

// A number parameter's type and the values it holds.
struct NumberType {
    const char* name;
    std::int64_t low, high;
};
constexpr NumberType kNumberTypes[] = {
    {"BYTE", 0, 255},
    {"SHORT", SHRT_MIN, SHRT_MAX},
    {"USHORT", 0, USHRT_MAX},
    {"LONG", INT_MIN, INT_MAX},
    {"SIGNED", INT_MIN, INT_MAX},
    {"ULONG", 0, UINT_MAX},
    {"UNSIGNED", 0, UINT_MAX},
    {"BOOL", 0, 1},
    {"REAL", INT64_MIN, INT64_MAX},
    {"SREAL", INT64_MIN, INT64_MAX},
    {"DECIMAL", INT64_MIN, INT64_MAX},
    {"PDECIMAL", INT64_MIN, INT64_MAX},
};

struct Parameter {
    std::string type;  // upper case, without a name that follows it
    bool optional = false;
};

// "(LONG, <STRING pName>)" -> LONG, optional STRING.
std::vector<Parameter> parameters(std::string_view signature) {
    std::string list = trim(signature, kBlanks);
    if (list.size() >= 2 && list.front() == '(' && list.back() == ')') list = list.substr(1, list.size() - 2);
    std::vector<Parameter> out;
    if (trim(list, kBlanks).empty()) return out;
    for (std::size_t from = 0;;) {
        const auto comma = list.find(',', from);
        std::string p =
            trim(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from), kBlanks);
        Parameter param;
        if (p.size() >= 2 && p.front() == '<' && p.back() == '>') {
            param.optional = true;
            p = trim(p.substr(1, p.size() - 2), kBlanks);
        }
        param.type = upper(p.substr(0, p.find_first_of(" \t")));
        out.push_back(param);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}

const NumberType* number_type(const std::string& type) {
    for (const auto& t : kNumberTypes)
        if (type == t.name) return &t;
    return nullptr;
}

}  // namespace

std::variant<std::vector<Value>, std::string> call_arguments(const ProcedureEntry& procedure,
                                                             const std::vector<std::string>& args) {
    const auto params = parameters(procedure.signature);
    std::size_t needed = 0;
    for (const auto& p : params)
        if (!p.optional) ++needed;
    if (args.size() < needed || args.size() > params.size()) {
        const std::string takes =
            params.empty() ? "no arguments"
            : needed == params.size()
                ? std::to_string(needed) + (needed == 1 ? " argument" : " arguments")
                : std::to_string(needed) + " to " + std::to_string(params.size()) + " arguments";
        return procedure.name + " takes " + takes + " " + procedure.signature + ", not " +
               std::to_string(args.size());
    }
    std::vector<Value> values;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const NumberType* type = number_type(params[i].type);
        if (!type) {
            values.emplace_back(args[i]);
            continue;
        }
        const std::string what =
            "argument " + std::to_string(i + 1) + " of " + procedure.name + " ('" + args[i] + "') is not ";
        if (!is_numeric(args[i])) return what + "a number";
        const Decimal d = Decimal::from_text(args[i]);
        const bool whole = type->low != INT64_MIN || type->high != INT64_MAX;
        if (whole && (d < Decimal(type->low) || d > Decimal(type->high) || d != Decimal(d.to_int64())))
            return what + "a whole number from " + std::to_string(type->low) + " to " +
                   std::to_string(type->high) + " (" + type->name + ")";
        values.emplace_back(d);
    }
    return values;
}

namespace {

// The suite's yes-or-no and small-number settings, by key.
struct ByteKey {
    const char* key;
    std::uint8_t max;
    const char* fallback = "0";
};
constexpr const char* kCompanySection = "Company";
constexpr ByteKey kLogUserActivity{"Log User Activity", 2};
// A cost code and its cost-type letter share the 14 characters of an accrual distribution field.
constexpr ByteKey kCostCodeLength{"Cost Code Length", 13};
// Reports open in the previewer unless the user chose to print them straight away.
constexpr ByteKey kPrintPreview{"Print Preview", 1, "1"};
struct Text {
    const char* key;
    std::string SignIn::*text;
};
constexpr Text kCompanyTexts[] = {
    {"Company ID", &SignIn::company_id},
    {"Company Name", &SignIn::company_name},
    {"Country", &SignIn::country},
};

std::string user_section(const std::string& user) {
    return "User " + user;
}

// A setting's number, or why it is not one.
std::variant<std::uint8_t, std::string> byte_setting(const IniFile& ini, const std::string& section,
                                                     const ByteKey& key) {
    const std::string v = ini.read(section, key.key, key.fallback);
    if (!is_numeric(v) || v.find_first_of(".-+") != std::string::npos ||
        Decimal::from_text(v) > Decimal(key.max))
        return ini.path() + ": [" + section + "] " + key.key + " is '" + v + "', not a number from 0 to " +
               std::to_string(key.max);
    return static_cast<std::uint8_t>(Decimal::from_text(v).to_int64());
}

}  // namespace

void set_company_folders(SignIn& who, const std::string& folder) {
    const std::string at = absolute_path(folder);
    who.data_path = at;
    who.control_path = at;
    who.ini_path = at.empty() ? at : join_path(at, "qalpr.ini");
    who.app_data_folder = at;
}

std::variant<CompanySettings, std::string> read_company_settings(const std::string& folder,
                                                                 const std::string& user) {
    CompanySettings c;
    c.who.user_id = user;
    set_company_folders(c.who, folder);
    if (c.who.data_path.empty()) return "the folder '" + folder + "' cannot be read as a path";
    const IniFile ini(join_path(c.who.data_path, kSuiteSettingsFile));
    for (const auto& t : kCompanyTexts) c.who.*t.text = ini.read(kCompanySection, t.key);
    const auto log = byte_setting(ini, kCompanySection, kLogUserActivity);
    if (const auto* e = std::get_if<std::string>(&log)) return *e;
    c.settings.LOGUSERACTIVITY = std::get<std::uint8_t>(log);
    const auto cost_code = byte_setting(ini, kCompanySection, kCostCodeLength);
    if (const auto* e = std::get_if<std::string>(&cost_code)) return *e;
    c.cost_code_length = std::get<std::uint8_t>(cost_code);
    const auto preview = byte_setting(ini, user_section(user), kPrintPreview);
    if (const auto* e = std::get_if<std::string>(&preview)) return *e;
    c.settings.PRINTPREVIEW = std::get<std::uint8_t>(preview);
    c.settings.LISTBOXGREENBAR = kListStripeColour;
    return c;
}

FileResult write_company_settings(const std::string& folder, const CompanySettings& c) {
    const IniFile ini(join_path(folder, kSuiteSettingsFile));
    FileResult r;
    const auto put = [&](const std::string& section, const char* key, const std::string& value) {
        if (r.ok()) r = ini.write(section, key, value);
    };
    for (const auto& t : kCompanyTexts) put(kCompanySection, t.key, c.who.*t.text);
    put(kCompanySection, kLogUserActivity.key, std::to_string(c.settings.LOGUSERACTIVITY));
    put(kCompanySection, kCostCodeLength.key, std::to_string(c.cost_code_length));
    put(user_section(c.who.user_id), kPrintPreview.key, std::to_string(c.settings.PRINTPREVIEW));
    return r;
}

namespace {

// A step the window refused, or an expectation not met: the call fails with the script's line.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something the procedure asked that the script does not answer (a message, a window, a dialog),
// told apart from a step the window refused, which the driver reports with the same exception.
struct UnansweredQuestion : UnexpectedInteraction {
    using UnexpectedInteraction::UnexpectedInteraction;
};

// A list's row as the call prints it: its columns joined by " | ".
std::string row_text(const framework::Control& list, int row) {
    std::string cells;
    for (int col = 1; col <= static_cast<int>(list.columns.size()); ++col)
        cells += (col > 1 ? " | " : "") + clip(list.feed->cell(row, col));
    return cells;
}

void print_window(framework::WindowDriver& w, std::FILE* out) {
    auto& win = w.window();
    for (int i = 1; i <= win.size(); ++i) {
        const auto& c = win.control(i);
        using K = framework::ControlKind;
        switch (c.kind()) {
            case K::Entry:
            case K::Text:
            case K::Spin:
            case K::Combo:
            case K::DropList:
            case K::String:
                if (!c.password && !clip(c.text).empty())
                    std::fprintf(out, "  %s = %s\n", c.name().c_str(), clip(c.text).c_str());
                break;
            case K::Check:
                std::fprintf(out, "  %s = %s\n", c.name().c_str(), c.checked ? "on" : "off");
                break;
            case K::List:
                if (c.feed) {
                    const int rows = c.feed->row_count();
                    std::fprintf(out, "  %s: %d %s\n", c.name().c_str(), rows, rows == 1 ? "row" : "rows");
                    for (int r = 1; r <= rows && r <= c.page_rows; ++r)
                        std::fprintf(out, "    %d: %s\n", r, row_text(c, r).c_str());
                }
                break;
            default:
                break;
        }
    }
}

// What an expect step compares: a check box's state, a list's highlighted row, else the text shown.
std::string shown(framework::WindowDriver& w, const std::string& control) {
    const auto& c = w.window().control(control);
    if (c.kind() == framework::ControlKind::Check) return c.checked ? "on" : "off";
    if (c.kind() == framework::ControlKind::List) {
        const int row = w.selected_row(control);
        return c.feed && row >= 1 && row <= c.feed->row_count() ? row_text(c, row) : std::string();
    }
    return clip(c.text);
}

// Whether anything in the window takes the key: the focused control's or the window's own keys, or
// the keys every window knows.
bool key_handled(framework::WindowDriver& w, int key) {
    auto& win = w.window();
    const int f = win.focus();
    if ((f && win.control(f).alerted(key)) || win.alerted(key)) return true;
    if (key == framework::key::Esc || key == framework::key::Tab || key == framework::key::ShiftTab)
        return true;
    return key == framework::key::Enter && f && win.control(f).kind() == framework::ControlKind::Button;
}

// A row the list shows, or why not.
void check_row(framework::WindowDriver& w, const WindowStep& s) {
    const int rows = w.rows(s.control);
    if (s.number < 1 || s.number > rows)
        throw StepFailure(s.control + " has " + std::to_string(rows) + (rows == 1 ? " row" : " rows") +
                          ": there is no row " + (s.text.empty() ? std::to_string(s.number) : s.text));
}

void run_step(const WindowStep& s, framework::WindowDriver& w) {
    using Kind = WindowStep::Kind;
    switch (s.kind) {
        case Kind::Type:
            w.type(s.control, s.text);
            break;
        case Kind::Press:
            w.press(s.control);
            break;
        case Kind::Check:
            w.check(s.control, upper(s.text) == "ON");
            break;
        case Kind::Choose:
            // The driver compares captions without their "&": the item is matched so too, however
            // the script writes it ("&Weekly", "Weekly", "Save && Close"). A list's rows are data.
            if (w.window().control(s.control).kind() == framework::ControlKind::List) {
                w.choose(s.control, s.text);
            } else {
                std::string item = s.text;
                std::erase(item, '&');
                w.choose(s.control, item);
            }
            break;
        case Kind::Select:
            check_row(w, s);
            w.select_row(s.control, s.number);
            break;
        case Kind::SelectText: {
            // The first row showing the text in any of its columns.
            int row = 0;
            for (int column = 1; column <= kMaxListColumns && !row; ++column)
                row = w.find_row(s.control, column, s.text);
            if (!row) throw StepFailure("no row of " + s.control + " shows '" + s.text + "'");
            w.select_row(s.control, row);
            break;
        }
        case Kind::Open:
            check_row(w, s);
            w.double_click(s.control, s.number);
            break;
        case Kind::Focus:
            w.focus(s.control);
            break;
        case Kind::Key:
            if (!key_handled(w, s.number))
                throw StepFailure("nothing in \"" + w.title() + "\" takes the key " + s.text);
            w.press_key(s.number);
            break;
        case Kind::Expect: {
            // Trailing blanks are nothing to compare: the script's line has none (a row whose last
            // column is blank ends in " |").
            const std::string now = shown(w, s.control);
            if (clip(now) != clip(s.text))
                throw StepFailure(s.control + " shows '" + now + "', expected '" + s.text + "'");
            break;
        }
        case Kind::Close:
            w.close();
            break;
        case Kind::Extra:
            run_extra_step(s, w);
            break;
    }
}

void run_steps(const WindowScript& ws, framework::WindowDriver& w, std::FILE* out) {
    std::fprintf(out, "window: %s \"%s\"\n", w.procedure().c_str(), w.title().c_str());
    for (const auto& s : ws.steps) {
        const std::string line = "line " + std::to_string(s.line) + ": ";
        if (!w.is_open()) throw StepFailure(line + "the window has closed");
        if (!s.control.empty() && w.window().number(s.control) == 0)
            throw StepFailure(line + "no control " + s.control + " in \"" + w.title() + "\"");
        try {
            run_step(s, w);
        } catch (const UnansweredQuestion&) {
            throw;
        } catch (const StepFailure& e) {
            // A window the step opened failed at its own line; a step of this window, at this one.
            if (std::string_view(e.what()).starts_with("line ")) throw;
            throw StepFailure(line + e.what());
        } catch (const std::exception& e) {
            throw StepFailure(line + e.what());  // refused by the window
        }
    }
    print_window(w, out);  // what it showed last, open or closed
}

// The suite's settings the company keeps in its set-up record: the time-off labels (the suite's
// own words where the company has none), the payroll type and premium tracking.
void use_company_record() {
    SYS = SystemsRecord{};
    auto& systems = Access_Systems();
    systems.Set();
    const bool found = systems.Next() == data::Level::Benign;
    const auto label = [found](const auto& field, const char* standard) {
        return found && !field.empty() ? field.clip() : std::string(standard);
    };
    GLO.VACATIONTITLE = label(SYS.VacationTitle, "Vacation");
    GLO.SICKTITLE = label(SYS.SickTitle, "Sick");
    GLO.PENSIONTITLE = label(SYS.PensionTitle, "Pension");
    GLO.PAYROLLTYPE = found ? SYS.PAYROLLTYPE : 0;
    TRACKPREMIUM = found ? SYS.TRACKPREMIUM : 0;
    SYS = SystemsRecord{};
}

// Runs what the session asks; a question nobody scripted becomes an UnansweredQuestion.
template <class F>
auto asked(F f) -> decltype(f()) {
    try {
        return f();
    } catch (const UnansweredQuestion&) {
        throw;
    } catch (const UnexpectedInteraction& e) {
        throw UnansweredQuestion(e.what());
    }
}

// Messages print as they are answered, among the windows.
class HostSession final : public framework::ScriptedSession {
  public:
    explicit HostSession(std::FILE* out) : out_(out) {}
    unsigned answer_message(const MessageRequest& m) override {
        std::fprintf(out_, "message: %s: %s\n", m.caption.c_str(), m.text.c_str());
        return asked([&] { return ScriptedSession::answer_message(m); });
    }
    void run_window(framework::WindowManager& w) override {
        asked([&] { ScriptedSession::run_window(w); });
    }
    std::optional<std::string> ask_file(const framework::FileDialogRequest& r) override {
        return asked([&] { return ScriptedSession::ask_file(r); });
    }
    std::optional<Day> ask_date(const framework::DateRequest& r) override {
        return asked([&] { return ScriptedSession::ask_date(r); });
    }
    std::string ask_popup(const framework::PopupMenu& menu) override {
        return asked([&] { return ScriptedSession::ask_popup(menu); });
    }
    std::optional<Decimal> ask_calculator(const Decimal& start) override {
        return asked([&] { return ScriptedSession::ask_calculator(start); });
    }
    std::optional<std::string> ask_spelling(const framework::SpellingRequest& r) override {
        return asked([&] { return ScriptedSession::ask_spelling(r); });
    }
    report::PreviewAnswer preview(const report::PreviewRequest& request) override {
        return asked([&] { return ScriptedSession::preview(request); });
    }
    std::optional<std::string> choose_save_file(const report::SaveFileQuestion& q) override {
        return asked([&] { return ScriptedSession::choose_save_file(q); });
    }

  private:
    std::FILE* out_;
};

}  // namespace

void apply_script(const Script& script, framework::ScriptedSession& session, std::FILE* out) {
    for (const auto& m : script.messages) {
        if (m.always)
            session.always_message(m.pattern, m.answer);
        else
            session.expect_message(m.pattern, m.answer);
    }
    for (const auto& f : script.files) session.on_file_dialog(f.pattern, f.path);
    for (const auto& p : script.previews) session.on_preview(p.pattern, p.answer);
    apply_dialog_answers(script, session);
    for (const auto& ws : script.windows) {
        auto handler = [ws, out](framework::WindowDriver& w) { run_steps(ws, w, out); };
        if (ws.once)
            session.next_window(ws.name, handler);
        else
            session.on_window(ws.name, handler);
    }
}

bool holds_company(const std::string& folder) {
    data::CompanyConnection connection;
    std::string why;
    // A refused setting is the sign-in's to explain.
    if (!data::read_connection(folder, connection, why) || connection.postgres) return true;
    return file_exists(join_path(folder, data::kDatabaseFileName));
}

std::string no_company_text(const std::string& folder) {
    return "there is no company in '" + folder + "' (no " + data::kDatabaseFileName +
           "); `qalpr demo FOLDER` makes one";
}

std::optional<std::string> company_user_id(const std::string& id) {
    if (id.empty() || id.size() > decltype(UserFileRecord::USERID)::width) return std::nullopt;
    auto& users = Access_UserFile();
    USR = UserFileRecord{};
    USR.USERID = id;
    if (users.TryFetch(USR_KEYUSERID) == data::Level::Benign) return id;
    users.Set(USR_KEYUSERID);
    while (users.Next() == data::Level::Benign)
        if (iequal(USR.USERID.clip(), id)) return USR.USERID.clip();
    return std::nullopt;
}

int open_company(const std::string& folder, const std::string& user, std::FILE* err) {
    // Refused before the sign-in would make an empty company in a mistyped folder.
    if (!holds_company(folder)) {
        std::fprintf(err, "qalpr: %s\n", no_company_text(folder).c_str());
        return 1;
    }
    // A copy stopped midway looks like a company, but was never compared with the one it copies.
    if (data::unfinished_copy_of(folder)) {
        std::fprintf(err, "qalpr: %s\n", data::unfinished_copy_text(folder).c_str());
        return 1;
    }
    const auto company = read_company_settings(folder, user);
    if (const auto* e = std::get_if<std::string>(&company)) {
        std::fprintf(err, "qalpr: %s\n", e->c_str());
        return 1;
    }
    const auto& c = std::get<CompanySettings>(company);
    if (const int code = sign_in(c.who, c.settings); code != 0) {
        // The data layer's reason (a password in clear, a server that refused, ...), not the code alone.
        const std::string why = data::fileerror().empty() ? data::error() : data::fileerror();
        std::fprintf(err, "qalpr: cannot open the company in '%s': %s (error %d)\n", folder.c_str(),
                     why.c_str(), code);
        return 1;
    }
    const auto id = company_user_id(user);  // leaves the user's row in USR
    if (!id) {
        data::close_thread_connection();
        std::fprintf(err, "qalpr: user %s is not a user of the company in %s\n", user.c_str(),
                     folder.c_str());
        return 1;
    }
    if (*id != user) {  // signed in again as the row spells the user, with the user's own settings
        data::close_thread_connection();
        return open_company(folder, *id, err);
    }
    // The user's rights are the company's data, not a station's settings.
    if (std::string why; !use_user_rights(c.who.data_path, *id, why)) {
        data::close_thread_connection();
        std::fprintf(err, "qalpr: %s\n", why.c_str());
        return 1;
    }
    COSTCODELEN = c.cost_code_length;
    use_company_record();
    return 0;
}

int call_procedure(const CallRequest& r, std::FILE* out, std::FILE* err) {
    if (r.folder.empty() || !folder_exists(r.folder)) {
        std::fprintf(err,
                     "qalpr: there is no company data folder '%s'; `qalpr demo %s` makes a demo company\n",
                     r.folder.c_str(), r.folder.c_str());
        return 1;
    }
    const auto procedure = ProcedureTable::instance().find(r.procedure);
    if (!procedure) {
        std::fprintf(err, "qalpr: unknown procedure '%s' (qalpr list shows the exported procedures)\n",
                     r.procedure.c_str());
        return 1;
    }
    const auto args = call_arguments(*procedure, r.args);
    if (const auto* e = std::get_if<std::string>(&args)) {
        std::fprintf(err, "qalpr: %s\n", e->c_str());
        return 2;
    }
    HostSession session(out);
    if (!r.script.empty()) {
        auto parsed = read_script(r.script);
        if (auto* e = std::get_if<ScriptError>(&parsed)) {
            if (e->line > 0)
                std::fprintf(err, "qalpr: %s:%d: %s\n", r.script.c_str(), e->line, e->message.c_str());
            else
                std::fprintf(err, "qalpr: %s\n", e->message.c_str());
            return 1;
        }
        apply_script(std::get<Script>(parsed), session, out);
    }
    struct Closer {
        bool open = false;
        ~Closer() {
            if (open) data::close_thread_connection();
        }
    } closer;
    if (const int rc = open_company(r.folder, r.user, err); rc != 0) return rc;
    closer.open = true;
    SessionScope scope(session);
    // A write that meets another station's posting or check run waits for it, said on standard
    // error (a line each time the holder's sentence changes).
    StandardErrorWait waiting_view(err);
    const data::HolderWaitScope waiting(&waiting_view);
    framework::global_request() = framework::NoRequest;
    framework::global_response() = framework::NoResponse;
    // A window of the menu table opens as from the menu: in its mode, a designed-layout report
    // with the company's layout.
    for (const auto& m : framework::menu_entries()) {
        if (!text_equal(m.procedure, r.procedure)) continue;
        framework::prepare_menu_call(m);
        if (!m.layout) continue;
        if (std::string why; !rw::name_layout(DATAPATH, m.layout, why)) {
            std::fprintf(err, "qalpr: %s\n", why.c_str());
            return 1;
        }
    }
    int rc = 0;
    try {
        auto result = ProcedureTable::instance().call(r.procedure, std::get<std::vector<Value>>(args));
        if (auto* e = std::get_if<CallError>(&result)) {
            std::fprintf(err, "qalpr: %s\n", e->message.c_str());
            return 1;
        }
        std::fprintf(out, "%s answered: %s\n", r.procedure.c_str(),
                     std::get<Value>(result).as_text().c_str());
    } catch (const UnexpectedInteraction& e) {
        std::fprintf(err, "qalpr: %s asked what the script does not answer: %s%s\n", r.procedure.c_str(),
                     e.what(),
                     r.script.empty() ? "; give the window's steps with --script FILE (the script language: "
                                        "docs/host-scripts.md)"
                                      : "");
        return 1;
    } catch (const StepFailure& e) {
        // "FILE:LINE: why", as editors and compilers name a place in a file
        std::string what = e.what();
        if (what.starts_with("line "))
            what.erase(0, 5);
        else
            what.insert(0, " ");
        std::fprintf(err, "qalpr: %s:%s\n", r.script.c_str(), what.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(err, "qalpr: %s failed: %s\n", r.procedure.c_str(), e.what());
        return 1;
    }
    for (const auto& p : session.problems()) {
        std::fprintf(err, "qalpr: %s\n", p.c_str());
        rc = 1;
    }
    for (const auto& u : session.unused_expectations())
        std::fprintf(out, "note: the script's '%s' was not used\n", u.c_str());
    return rc;
}

}  // namespace qal::host
