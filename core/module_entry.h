#pragma once
// The module's start-up and shut-down entries. Each runs once per process, whatever the host
// does; the host's own error manager and INI manager, when given, replace the module's.
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalObjects.h"

namespace qal::core {

// Answers 0; a second call does nothing.
int module_init(void* errors, void* ini);
void module_kill();
bool module_initialised();

// Registers every procedure of the core in the process's procedure table.
void register_core_procedures();

// The library's life: load (objects made), start-up entry, shut-down entry, unload. One object
// lives for the process (process_module()); tests make their own.
class ModuleEntry final {
  public:
    ModuleEntry();
    ~ModuleEntry();
    ModuleEntry(const ModuleEntry&) = delete;
    ModuleEntry& operator=(const ModuleEntry&) = delete;

    void Load(const LoadContext& context);
    void Unload();
    // The start-up entry: errors and ini are an ErrorManager and an IniManager, or null.
    int Init(void* errors, void* ini);
    void Kill();

    bool initialised() const { return initialised_; }
    bool killed() const { return killed_; }
    bool loaded() const { return own_ini_ != nullptr; }
    ErrorManager* errors() const { return errors_; }
    IniManager* ini() const { return ini_; }
    const GlobalSettings& settings() const { return settings_; }

  private:
    void InitGlobalObjects(const LoadContext& context);
    void KillGlobalObjects();

    bool initialised_ = false;
    bool killed_ = false;
    bool trace_ = false;
    std::unique_ptr<IniManager> own_ini_;
    ErrorManager* errors_ = nullptr;
    IniManager* ini_ = nullptr;
    GlobalSettings settings_;
    int thread_hooks_ = -1;
};

ModuleEntry& process_module();
// The error manager and INI manager every procedure uses.
ErrorManager* error_manager();
IniManager* ini_manager();

}  // namespace qal::core
