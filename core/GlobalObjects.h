#pragma once
// The module's process-wide objects: the error manager and INI manager every window and report
// uses (the module's own until the host gives its own at start-up), the spell checker's settings
// and the auto-entry store.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/error_manager.h"
#include "platform/runtime/files.h"

namespace qal::core {

// Each thread's error status: what the error manager reports on that thread.
struct ErrorStatus {
    int code = 0;
    std::string message;
};
// The calling thread's error status, made when the thread starts (null on a thread that was
// started outside the runtime's thread hooks).
ErrorStatus* thread_error_status();

// The error manager: the data layer's, one for the process (its procedure stacks are per thread).
// The host may pass its own (an object of this class) to the start-up entry.
using ErrorManager = data::ErrorManager;

// INI manager: window positions and other per-installation memory. The host may pass its own.
class IniManager {
  public:
    virtual ~IniManager() = default;
    void Init(std::string file, int, int) { file_ = std::move(file); }
    void Kill() {}
    const std::string& file() const { return file_; }
    virtual std::string Fetch(std::string_view section, std::string_view key,
                              std::string_view fallback = {}) const;
    virtual FileResult Update(std::string_view section, std::string_view key, std::string_view value) const;

  private:
    std::string file_;
};

// Gives an error manager to the calling thread's manager of every data file the module uses;
// installed by the data layer. Nothing is done while none is installed.
using FileErrorsHook = std::function<void(ErrorManager*)>;
void set_file_errors_hook(FileErrorsHook hook);
void give_errors_to_files(ErrorManager* errors);

// Values fixed at load.
struct GlobalSettings {
    std::string spell_language;    // "en_US"
    std::string spell_ini_file;    // the spell checker's "sol.ini", with its folder
    std::string spell_exe_path;    // the current folder, long form
    std::string auto_entry_store;  // "EasyAutoEntry" + the data file extension, in the current folder
    std::string log_file;          // where the network library's trace lines go
};

// What load and unload see of the process.
struct LoadContext {
    std::vector<std::string> command_line;
    std::string current_folder;
};
LoadContext process_load_context();

// The network library's trace is on when the command line asks for it and "/netnolog" is absent.
bool net_trace_wanted(const std::vector<std::string>& command_line);
// "folder" + separator (unless it ends in one) + "EasyAutoEntry.db".
std::string auto_entry_store_name(std::string_view folder);

}  // namespace qal::core
