#pragma once
// The error manager that file managers and procedures report through: the stack of procedure
// names of each thread, file-error messages through the thread's session, and the hooks the
// standard warnings of the module plug into.
#include <functional>
#include <string>
#include <string_view>

namespace qal::data {

class ErrorManager {
  public:
    // Procedure-name stack of the calling thread.
    void PushProcedure(std::string_view name);
    void PopProcedure();
    std::string CurrentProcedure() const;  // "" when the stack is empty
    int Depth() const;

    // "<error text> <action> <file>", e.g. "Record Not Found Saving PRBatch", as the standard
    // failure message (below). A beep comes first when GLO:AUDIBLEBEEPS is set.
    void ReportFileError(std::string_view action, std::string_view file);
    // The same with the caller's own wording after the error text (" Getting User Record").
    void ReportErrorText(std::string_view after_error_text);
    // "Adding this record creates a duplicate entry for the key:" + key name.
    void ReportDuplicateKey(std::string_view key_name);

    // The module's standard warnings by code (1 to 38) register here, so that lower layers
    // can raise them; without a hook Warn shows nothing and answers 0.
    using WarningHook = std::function<int(int code, std::string_view name, std::string_view second)>;
    void SetWarningHook(WarningHook hook);
    int Warn(int code, std::string_view name = {}, std::string_view second = {});

    // Ending the application after a fatal message; the host installs what that means. Without
    // a handler the process exits.
    using HaltHook = std::function<void(std::string_view text)>;
    void SetHaltHook(HaltHook hook);
    void Halt(std::string_view text);
};

// The process's error manager (its procedure stack is per thread).
ErrorManager& error_manager();

// The standard message of a step that failed (a write, a clean-up): caption "Error", the
// exclamation icon, and the procedure at work named under the failure so that the person can
// tell support where it happened: "disk full Deleting PRTimDet||Procedure: UpdatePRTimHd". The
// procedure is the calling thread's current one when none is given; a failure text that starts
// with the bare ": " of an error without a code loses it.
inline constexpr const char* kFailureCaption = "Error";
std::string FailureText(std::string_view what, std::string_view procedure = {});
void ShowFailure(std::string_view what, std::string_view procedure = {});

// Work that tells its failures in its own words (a posting says what was and was not posted):
// while one lives, the calling thread's standard failure and duplicate-key messages go to the
// diagnostic log only, engine text and file names with them, and the person sees one sentence.
class CallerTellsFailures {
  public:
    CallerTellsFailures();
    ~CallerTellsFailures();
    CallerTellsFailures(const CallerTellsFailures&) = delete;
    CallerTellsFailures& operator=(const CallerTellsFailures&) = delete;
};

// Pushes a procedure's name for the lifetime of the guard.
class ProcedureScope {
  public:
    explicit ProcedureScope(std::string_view name) { error_manager().PushProcedure(name); }
    ~ProcedureScope() { error_manager().PopProcedure(); }
    ProcedureScope(const ProcedureScope&) = delete;
    ProcedureScope& operator=(const ProcedureScope&) = delete;
};

}  // namespace qal::data
