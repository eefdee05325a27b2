/*
 * Runs the module's life in a process: loading builds its INI object, error hooks, trace settings
 * and PDF generator, and the start-up and shut-down entries are passed on to the sibling modules
 * by name. A non-null own_ini_ marks the object as loaded, while the initialised and killed flags
 * are never cleared, so one object starts and stops its siblings at most once. Load has to come
 * before Init, because it points ini_ at the module's own object and would replace a host's. The
 * free functions near the end forward to one process-wide object.
 */
#include "core/module_entry.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "core/PDFReportGenerator.h"
#include "core/ShowWarning.h"
#include "platform/components/net_trace.h"
#include "platform/data/globals.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"
#include "platform/siblings/sibling_entries.h"

namespace qal::core {

namespace detail {
void make_thread_error_status();
void drop_thread_error_status();
}  // namespace detail

namespace {

// The suite's modules this one starts and stops, in the order they need: the data module first.
constexpr std::array<std::string_view, 8> kSiblings{"QALDATA", "QALMISC", "QALM2", "QALJC",
                                                    "QALAP",   "QALAR",   "QALEQ", "QALGL"};

constexpr std::string_view kOwnIniFile = ".\\qalpr.INI";
constexpr std::string_view kLogFile = "qalpr.log";
constexpr std::string_view kNetVersion = "[Nettalk Template] NetTalk Template version 12.63";
constexpr std::string_view kNetRuntime = "[Nettalk Template] NetTalk Template using qal runtime 10000";

// The module's own INI: the signed-in company's "qalpr.ini"; before any sign-in, the one the
// process finds in its current folder.
class CompanyIni final : public IniManager {
  public:
    std::string Fetch(std::string_view section, std::string_view key,
                      std::string_view fallback) const override {
        return IniFile(path()).read(section, key, fallback);
    }
    FileResult Update(std::string_view section, std::string_view key, std::string_view value) const override {
        return IniFile(path()).write(section, key, value);
    }

  private:
    // Worked out again at each read and write, so a change of INIPATH takes effect without
    // remaking the object.
    std::string path() const { return INIPATH.empty() ? file() : INIPATH; }
};

// Carries an address through a Value as an integer; null becomes 0.
Value pointer_value(void* p) {
    return Value(static_cast<long long>(reinterpret_cast<std::intptr_t>(p)));
}

void call_siblings(std::string_view entry, std::span<const Value> args) {
    // Calls go out in array order: for "INIT", "QALDATA:INIT" is first and "QALGL:INIT" last.
    for (std::string_view sibling : kSiblings) {
        // What a sibling answers, or whether it is there at all, changes nothing here.
        (void)ProcedureTable::instance().call(std::string(sibling) + ":" + std::string(entry), args);
    }
}

}  // namespace

ModuleEntry::ModuleEntry() = default;

ModuleEntry::~ModuleEntry() {
    if (loaded()) Unload();
}

void ModuleEntry::Load(const LoadContext& context) {
    if (loaded()) return;
    settings_.spell_language = "     ";
    own_ini_ = std::make_unique<CompanyIni>();
    detail::make_thread_error_status();
    thread_hooks_ = add_thread_hooks(detail::make_thread_error_status, detail::drop_thread_error_status);
    InitGlobalObjects(context);
}

void ModuleEntry::InitGlobalObjects(const LoadContext& context) {
    own_ini_->Init(std::string(kOwnIniFile), 0, 0);
    ini_ = own_ini_.get();
    // Keeps a manager that is already set; the warning hook below still goes on the data layer's
    // own manager, whichever one errors_ points at.
    if (errors_ == nullptr) errors_ = &data::error_manager();
    data::error_manager().SetWarningHook(ShowWarning);
    framework::set_standard_warnings(ShowWarning);
    install_report_pdf_generator();

    settings_.spell_exe_path = long_path(context.current_folder);
    settings_.spell_ini_file = join_path(settings_.spell_exe_path, "sol.ini");
    settings_.spell_language = "en_US";
    settings_.log_file = join_path(context.current_folder, kLogFile);
    components::set_net_trace_file(settings_.log_file);

    // Remembered so that the closing lines are traced only when these opening ones were.
    trace_ = net_trace_wanted(context.command_line);
    if (trace_) {
        components::NetDebugTrace(kNetVersion);
        components::NetDebugTrace(kNetRuntime);
        components::NetDebugTrace("[Nettalk Template] NetTalk Object version 12.63");
        components::NetDebugTrace("[Nettalk Template] Template chain: qal framework, module qalpr");
    }
    settings_.auto_entry_store = auto_entry_store_name(short_path(context.current_folder));
}

void ModuleEntry::KillGlobalObjects() {
    components::NetCloseCallBackWindow();
    if (trace_) {
        components::NetDebugTrace(kNetVersion);
        components::NetDebugTrace(kNetRuntime);
        components::NetDebugTrace("[Nettalk Template] Closing Down NetTalk (Object) version 12.63");
    }
    own_ini_->Kill();
    // Cleared before Unload frees own_ini_, so ini() answers null rather than a dangling pointer.
    ini_ = nullptr;
    errors_ = nullptr;
    data::error_manager().SetWarningHook({});
    framework::set_standard_warnings({});
    remove_report_pdf_generator();
}

void ModuleEntry::Unload() {
    if (!loaded()) return;
    KillGlobalObjects();
    own_ini_.reset();
    if (thread_hooks_ >= 0) remove_thread_hooks(thread_hooks_);
    thread_hooks_ = -1;
}

// The flag is set before any work, so a call that comes back in from a sibling returns 0 at once.
// The host keeps ownership, and its objects must outlive their use here. The casts from void*
// adjust nothing, so the host must pass addresses of the ErrorManager and IniManager themselves,
// not of a derived object whose base lies at another offset.
int ModuleEntry::Init(void* errors, void* ini) {
    if (initialised_) return 0;
    initialised_ = true;
    if (errors != nullptr) errors_ = static_cast<ErrorManager*>(errors);
    if (ini != nullptr) ini_ = static_cast<IniManager*>(ini);
    // Comes after the choice above, so the files get the host's manager when one was given.
    give_errors_to_files(errors_);
    // The siblings get the arguments as they came, null staying null.
    const std::array<Value, 2> args{pointer_value(errors), pointer_value(ini)};
    call_siblings("INIT", args);
    return 0;
}

// Only tells the siblings; the module's own objects stay until Unload.
void ModuleEntry::Kill() {
    if (killed_) return;
    killed_ = true;
    // Same order as at start-up: the siblings expect it so.
    call_siblings("KILL", {});
}

namespace {

// The library's load and unload hooks.
struct LibraryLifetime {
    ModuleEntry module;
    LibraryLifetime() { module.Load(process_load_context()); }
};

// Built on the first call, even from another file's static initialiser, and destroyed at exit,
// which unloads the module. Nothing run by Load may call process_module() or error_manager(),
// since re-entering this initialisation is undefined.
LibraryLifetime& lifetime() {
    static LibraryLifetime l;
    return l;
}

// Loads the module when the library is loaded, not at its first use.
[[maybe_unused]] const bool g_loaded_at_start = (lifetime(), true);

}  // namespace

ModuleEntry& process_module() {
    return lifetime().module;
}
ErrorManager* error_manager() {
    return process_module().errors();
}
IniManager* ini_manager() {
    return process_module().ini();
}

int module_init(void* errors, void* ini) {
    return process_module().Init(errors, ini);
}
void module_kill() {
    process_module().Kill();
}
bool module_initialised() {
    return process_module().initialised();
}

void register_core_procedures() {
    siblings::register_sibling_entries();
}

}  // namespace qal::core
