#pragma once
// Opening documents and starting programs, never through a shell string. Answers follow the
// shell-execute convention the module's launch-error texts are keyed on: above 32 it worked,
// otherwise one of the LAUNCH_ codes below.
//
// Tests and the host replace the launcher (LauncherScope on a thread, set_default_launcher for
// the process) so that nothing real is opened.
#include <functional>
#include <string>
#include <vector>

namespace qal {

enum LaunchCode : int {
    LAUNCH_OUT_OF_MEMORY = 0,
    LAUNCH_FILE_NOT_FOUND = 2,
    LAUNCH_PATH_NOT_FOUND = 3,
    LAUNCH_ACCESS_DENIED = 5,
    LAUNCH_BAD_FORMAT = 11,
    LAUNCH_NO_ASSOCIATION = 31,
    LAUNCH_OK = 42,  // any answer above 32 means success
};

struct LaunchRequest {
    enum class Kind { OpenDocument, StartProgram };
    Kind kind = Kind::StartProgram;
    std::vector<std::string> argv;  // StartProgram: program and arguments; OpenDocument: {document}
    std::string folder;             // working folder, empty for the current one
    bool wait = false;              // wait for the program to end
};

struct LaunchResult {
    int code = LAUNCH_OK;
    int exit_status = 0;  // when waited for: the program's exit status (128 + signal if killed)
    std::string message;  // the operating system's text on failure
    bool ok() const { return code > 32; }
};

using Launcher = std::function<LaunchResult(const LaunchRequest&)>;

// Opens a document or URL with the desktop's handler (xdg-open). A local document that does not
// exist answers LAUNCH_FILE_NOT_FOUND without starting anything.
LaunchResult open_document(const std::string& document, bool wait = false);
// Starts argv[0] (looked up on PATH) with the rest as its arguments.
LaunchResult start_program(const std::vector<std::string>& argv, bool wait = false,
                           const std::string& folder = {});
LaunchResult launch(const LaunchRequest& request);
// Runs argv[0] (looked up on PATH) to its end, by argument vector, appending what it writes to its
// standard output (and its errors too when asked) to output. Its exit status, or -1 when it could
// not be started or did not exit.
int run_and_capture(const std::vector<std::string>& argv, std::string& output, bool with_errors = false);

// The launcher that really starts processes.
LaunchResult system_launch(const LaunchRequest& request);
// Replaces the process-wide launcher (empty restores the real one); answers the previous one.
Launcher set_default_launcher(Launcher launcher);

// Replaces the launcher on the calling thread for the guard's lifetime.
class LauncherScope {
  public:
    explicit LauncherScope(Launcher launcher);
    ~LauncherScope();
    LauncherScope(const LauncherScope&) = delete;
    LauncherScope& operator=(const LauncherScope&) = delete;

  private:
    Launcher previous_;
};

}  // namespace qal
