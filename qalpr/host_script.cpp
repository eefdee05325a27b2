#include "qalpr/host_script.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "qalpr/host_script_verbs.h"

namespace qal::host {

namespace {

std::string trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// "left = right" split at the first '='; right may be empty.
bool split(const std::string& s, std::string& left, std::string& right) {
    const auto eq = s.find('=');
    if (eq == std::string::npos) return false;
    left = trim(s.substr(0, eq));
    right = trim(s.substr(eq + 1));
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

// "?LIST row 3" -> ("?LIST", 3).
std::optional<std::pair<std::string, int>> list_row(const std::string& rest) {
    const auto at = upper(rest).find(" ROW ");
    if (at == std::string::npos) return std::nullopt;
    const std::string n = trim(rest.substr(at + 5));
    if (n.empty() || !is_numeric(n)) return std::nullopt;
    return std::pair{trim(rest.substr(0, at)), std::atoi(n.c_str())};
}

std::variant<WindowStep, std::string> parse_step(const std::string& verb, const std::string& rest) {
    WindowStep s;
    if (verb == "KEY") {
        const auto code = key_code(rest);
        if (!code) return "unknown key '" + rest + "'";
        s.kind = WindowStep::Kind::Key;
        s.number = *code;
        return s;
    }
    if (verb == "SELECT" || verb == "OPEN") {
        if (auto lr = list_row(rest)) {
            s.kind = verb == "SELECT" ? WindowStep::Kind::Select : WindowStep::Kind::Open;
            s.control = lr->first;
            s.number = lr->second;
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
    std::string n = upper(trim(name));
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
        const std::string line = trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++n;
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find_first_of(" \t");
        const std::string verb = upper(line.substr(0, space));
        const std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space + 1));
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
            const std::string name = once ? trim(rest.substr(6)) : rest;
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
    auto text = read_lines(path);
    if (!text.result.ok())
        return ScriptError{0, "cannot read the script " + path + ": " + text.result.message};
    std::string all;
    for (const auto& l : text.lines) all += l + "\n";
    return parse_script(all);
}

std::variant<bool, ScriptError> load_script(const std::string& path, ScriptedMessages& session) {
    auto parsed = read_script(path);
    if (auto* e = std::get_if<ScriptError>(&parsed)) return *e;
    const auto& script = std::get<Script>(parsed);
    if (!script.windows.empty() || !script.files.empty() || !script.previews.empty() || !script.dialogs.empty())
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

// A step the window refused, or an expectation not met: the call fails with the script's line.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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
                    for (int r = 1; r <= rows && r <= c.page_rows; ++r) {
                        std::string cells;
                        for (int col = 1; col <= static_cast<int>(c.columns.size()); ++col)
                            cells += (col > 1 ? " | " : "") + clip(c.feed->cell(r, col));
                        std::fprintf(out, "    %d: %s\n", r, cells.c_str());
                    }
                }
                break;
            default:
                break;
        }
    }
}

void run_steps(const WindowScript& ws, framework::WindowDriver& w, std::FILE* out) {
    std::fprintf(out, "window: %s \"%s\"\n", w.procedure().c_str(), w.title().c_str());
    using Kind = WindowStep::Kind;
    for (const auto& s : ws.steps) {
        if (!w.is_open()) throw StepFailure("line " + std::to_string(s.line) + ": the window has closed");
        if (!s.control.empty() && w.window().number(s.control) == 0)
            throw StepFailure("line " + std::to_string(s.line) + ": no control " + s.control + " in \"" +
                              w.title() + "\"");
        try {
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
                    w.choose(s.control, s.text);
                    break;
                case Kind::Select:
                    w.select_row(s.control, s.number);
                    break;
                case Kind::SelectText: {
                    const int row = w.find_row(s.control, 1, s.text);
                    if (!row) throw StepFailure("no row of " + s.control + " shows '" + s.text + "'");
                    w.select_row(s.control, row);
                    break;
                }
                case Kind::Open:
                    w.double_click(s.control, s.number);
                    break;
                case Kind::Focus:
                    w.focus(s.control);
                    break;
                case Kind::Key:
                    w.press_key(s.number);
                    break;
                case Kind::Expect: {
                    const std::string shown = clip(w.text(s.control));
                    if (shown != s.text)
                        throw StepFailure(s.control + " shows '" + shown + "', expected '" + s.text + "'");
                    break;
                }
                case Kind::Close:
                    w.close();
                    break;
                case Kind::Extra:
                    run_extra_step(s, w);
                    break;
            }
        } catch (const UnexpectedInteraction&) {
            throw;
        } catch (const std::exception& e) {
            throw StepFailure("line " + std::to_string(s.line) + ": " + e.what());
        }
    }
    print_window(w, out);  // what it showed last, open or closed
}

// Whether the company in the open database keeps a row of the user in its UserFile. An id longer
// than the field is nobody's: cut to its width it could name another user.
bool is_company_user(const std::string& id) {
    if (id.empty() || id.size() > decltype(UserFileRecord::USERID)::width) return false;
    USR = UserFileRecord{};
    USR.USERID = id;
    return Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
}

// Messages print as they are answered, among the windows.
class HostSession final : public framework::ScriptedSession {
  public:
    explicit HostSession(std::FILE* out) : out_(out) {}
    unsigned answer_message(const MessageRequest& m) override {
        std::fprintf(out_, "message: %s: %s\n", m.caption.c_str(), m.text.c_str());
        return ScriptedSession::answer_message(m);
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

int call_procedure(const CallRequest& r, std::FILE* out, std::FILE* err) {
    if (r.folder.empty() || !folder_exists(r.folder)) {
        std::fprintf(err, "qalpr: there is no company data folder '%s'\n", r.folder.c_str());
        return 1;
    }
    if (!ProcedureTable::instance().find(r.procedure)) {
        std::fprintf(err, "qalpr: unknown procedure '%s' (qalpr list shows the exported procedures)\n",
                     r.procedure.c_str());
        return 1;
    }
    HostSession session(out);
    if (!r.script.empty()) {
        auto parsed = read_script(r.script);
        if (auto* e = std::get_if<ScriptError>(&parsed)) {
            std::fprintf(err, "qalpr: %s line %d: %s\n", r.script.c_str(), e->line, e->message.c_str());
            return 1;
        }
        apply_script(std::get<Script>(parsed), session, out);
    }
    SignIn who;
    who.user_id = r.user;
    who.data_path = r.folder;
    who.control_path = r.folder;
    who.ini_path = (std::filesystem::path(r.folder) / "qalpr.ini").string();
    who.app_data_folder = r.folder;
    if (const int code = sign_in(who); code != 0) {
        std::fprintf(err, "qalpr: cannot open the company in '%s' (error %d)\n", r.folder.c_str(), code);
        return 1;
    }
    struct Closer {
        ~Closer() { data::close_thread_connection(); }
    } closer;
    if (!is_company_user(r.user)) {
        std::fprintf(err, "qalpr: user %s is not a user of the company in %s\n", r.user.c_str(),
                     r.folder.c_str());
        return 1;
    }
    SessionScope scope(session);
    framework::global_request() = framework::NoRequest;
    framework::global_response() = framework::NoResponse;
    int rc = 0;
    try {
        auto result = ProcedureTable::instance().call(r.procedure, r.args);
        if (auto* e = std::get_if<CallError>(&result)) {
            std::fprintf(err, "qalpr: %s\n", e->message.c_str());
            return 1;
        }
        std::fprintf(out, "%s answered: %s\n", r.procedure.c_str(),
                     std::get<Value>(result).as_text().c_str());
    } catch (const UnexpectedInteraction& e) {
        std::fprintf(err, "qalpr: %s asked what the script does not answer: %s\n", r.procedure.c_str(),
                     e.what());
        return 1;
    } catch (const StepFailure& e) {
        std::fprintf(err, "qalpr: %s: %s\n", r.script.c_str(), e.what());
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
