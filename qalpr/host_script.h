#pragma once
// The script file that answers a procedure's questions and drives its windows when the host
// calls it, and the call itself.
//
//   # comment
//   answer PATTERN = BUTTON     answer the next message whose caption or text holds PATTERN
//   always PATTERN = BUTTON     answer every such message
//   file PATTERN = PATH         answer file dialogs whose title holds PATTERN (no PATH: Cancel)
//   preview PATTERN = ACTION    answer report previews: print, close, export, pdf or email
//   window NAME                 steps for every opening of the window NAME (procedure name, or
//   next window NAME            a text its title holds); "next window": the next opening only
//     type ?CONTROL = TEXT      type into an entry (refused input is answered like any message)
//     press ?CONTROL            press a button
//     check ?CONTROL = on|off   set a check box
//     choose ?CONTROL = ITEM    a drop list's item, an option's radio, a sheet's tab
//     select ?LIST row N        highlight a row; select ?LIST = TEXT: the first row showing TEXT
//     open ?LIST row N          double-click a row
//     focus ?CONTROL
//     key KEY                   F1..F12, Enter, Esc, Tab, Insert, Delete, PgUp, PgDn, Home, End,
//                               Up, Down, Left, Right, Space, a letter or digit; Ctrl+, Shift+, Alt+
//                               before it
//     expect ?CONTROL = TEXT    the call fails unless the control shows TEXT (a check box: on or
//                               off; a list: its highlighted row, columns joined by " | ")
//     close                     close the window (as its close box)
//   end                         ends a window's steps (so does the next window, answer ...)
//   (more steps and answers: host_script_verbs.h)
//
// BUTTON is a button's label ("Yes", "&Proceed") or its number; ITEM and BUTTON match with or
// without their "&". A step the window refuses or that would do nothing (a row the list does not
// have, a key nothing in the window handles) fails the call with the script's line.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data/globals.h"
#include "platform/report/previewer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/value.h"

namespace qal::framework {
class ScriptedSession;
}

namespace qal::host {

struct ScriptError {
    int line = 0;
    std::string message;
};

struct WindowStep {
    enum class Kind {
        Type,
        Press,
        Check,
        Choose,
        Select,
        SelectText,
        Open,
        Focus,
        Key,
        Expect,
        Close,
        Extra
    };
    Kind kind = Kind::Press;
    std::string control;
    std::string text;
    int number = 0;  // row, or key code
    int line = 0;
    // Extra steps (host_script_verbs.h): the verb, a second control and row, keys held.
    std::string verb{};
    std::string to{};
    int to_number = 0;
    int keys = 0;
};

struct WindowScript {
    std::string name;
    bool once = false;
    std::vector<WindowStep> steps;
};

struct Script {
    struct Message {
        std::string pattern;
        ScriptedMessages::Answer answer;
        bool always = false;
    };
    struct File {
        std::string pattern;
        std::optional<std::string> path;
    };
    struct Preview {
        std::string pattern;
        report::PreviewAnswer answer;
    };
    std::vector<Message> messages;
    std::vector<File> files;
    std::vector<Preview> previews;
    std::vector<WindowScript> windows;
    // Answers to pop-up menus, calendars, colour and printer dialogs (host_script_verbs.h).
    struct Dialog {
        std::string verb;
        std::string pattern;
        std::string value;
    };
    std::vector<Dialog> dialogs{};
};

std::variant<Script, ScriptError> parse_script(std::string_view text);
std::variant<Script, ScriptError> read_script(const std::string& path);
// A key as scripts name it ("F10", "Ctrl+Enter"); nullopt when unknown.
std::optional<int> key_code(std::string_view name);

// Puts the script into the session. Each window scripted prints, as its steps end, its name,
// title and the values its entries and lists show, to out.
void apply_script(const Script& script, framework::ScriptedSession& session, std::FILE* out);

// Messages only, for callers without windows; a window block is an error.
std::variant<bool, ScriptError> load_script(const std::string& path, ScriptedMessages& session);

// The arguments as typed, read by the procedure's signature ("(USHORT)", "(LONG,STRING)"): a number
// parameter takes only a number within its type's range; a parameter in angle brackets may be left
// out; a procedure without a signature takes none. The error names the argument.
std::variant<std::vector<Value>, std::string> call_arguments(const ProcedureEntry& procedure,
                                                             const std::vector<std::string>& args);

// The host plays the suite, which keeps each company's settings and its users' privileges: they are
// read from this file in the company folder at every sign-in (a missing file or key: the suite's
// defaults). Section "Company": "Company ID", "Company Name", "Country", "Log User Activity"
// (GLO:LOGUSERACTIVITY), "Cost Code Length"; section "User " + user id: "Payroll Read Only",
// "Setup Read Only", "Payables Read Only", "Executive Payroll" (0 or 1). The time-off labels
// come from the company's Systems row.
inline constexpr const char* kSuiteSettingsFile = "suite.ini";
// The folders the sign-in keeps (data, control, app-data and the INI file in it), all from the
// root: a step that changes the current folder, or a path stored in the company, still finds them,
// however the folder was spelled. Empty when the folder cannot be read as a path.
void set_company_folders(SignIn& who, const std::string& folder);
struct CompanySettings {
    SignIn who;
    SuiteSettings settings;
    std::uint8_t cost_code_length = 0;
};
// Whether folder holds a company: its database file, or a setting naming a server's schema.
bool holds_company(const std::string& folder);
// The refusal of a folder that holds none.
std::string no_company_text(const std::string& folder);
std::variant<CompanySettings, std::string> read_company_settings(const std::string& folder,
                                                                 const std::string& user);
FileResult write_company_settings(const std::string& folder, const CompanySettings& company);

// The id of the company's user the given id names, as its row in the UserFile spells it (left in
// USR): user ids are case-free, an exact spelling first. An id longer than the field is nobody's:
// cut to its width it could name another user.
std::optional<std::string> company_user_id(const std::string& id);

struct CallRequest {
    std::string folder;  // the company data folder
    std::string procedure;
    std::vector<std::string> args;  // as typed
    std::string script;             // empty: any question fails the call
    std::string user;
};
// Signs the user in on the company in folder with the company's settings and the user's row, runs
// the procedure under the script and prints what it asked and showed to out (failures to err).
// Answers 0 on success, 2 when the arguments do not suit the procedure.
int call_procedure(const CallRequest& request, std::FILE* out, std::FILE* err);
// Signs the user in on the company in folder as call_procedure does (the company's settings, the
// user's row, the company record); on failure tells err why and answers 1. The caller closes the
// thread's connection once done (data::close_thread_connection).
int open_company(const std::string& folder, const std::string& user, std::FILE* err);

}  // namespace qal::host
