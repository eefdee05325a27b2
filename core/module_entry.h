#pragma once
// The module's start-up and shut-down entries. Each runs once per process, whatever the host
// does; the host's own error manager and INI manager, when given, replace the module's.
namespace qal::core {

// Answers 0; a second call does nothing.
int module_init(void* errors, void* ini);
void module_kill();
bool module_initialised();

// Registers every procedure of the core in the process's procedure table.
void register_core_procedures();

}  // namespace qal::core
