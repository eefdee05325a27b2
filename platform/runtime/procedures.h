#pragma once
// The process-wide table of procedures callable by name (the runtime's CALL). The module and the
// stand-ins of its sibling modules register their procedures here; the host and the module look
// them up by name, without regard to case.
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/value.h"

namespace qal {

enum class ProcedureKind { Window, List, Form, Picker, Report, Server, Process, Function };
const char* to_string(ProcedureKind kind);

using ProcedureFn = Value (*)(std::span<const Value>);

struct ProcedureEntry {
    std::string name;
    ProcedureKind kind = ProcedureKind::Function;
    std::string signature;  // parameter types as text, e.g. "(LONG)"; "" for none
    ProcedureFn fn = nullptr;
};

struct CallError {
    int code = 0;  // PROCEDURE_NOT_FOUND
    std::string message;
};
inline constexpr int PROCEDURE_NOT_FOUND = 1;

// The innermost procedure this thread runs by name (ProcedureTable::call), as registered; "" when
// none. The support log names it.
std::string_view current_procedure();

class ProcedureTable {
  public:
    // The one table of the process.
    static ProcedureTable& instance();

    // False when the name is taken (the first entry stays) or the entry has no name or function.
    bool add(ProcedureEntry entry);
    bool remove(std::string_view name);
    std::optional<ProcedureEntry> find(std::string_view name) const;
    // Calls the procedure; an unknown name is an error result. What the procedure throws passes
    // through. While it runs, it is this thread's current procedure.
    std::variant<Value, CallError> call(std::string_view name, std::span<const Value> args = {}) const;
    // Every entry, in name order (case ignored).
    std::vector<ProcedureEntry> list() const;

    ProcedureTable() = default;
    ProcedureTable(const ProcedureTable&) = delete;
    ProcedureTable& operator=(const ProcedureTable&) = delete;

  private:
    mutable std::mutex mutex_;
    std::map<std::string, ProcedureEntry> entries_;  // by upper-case name
};

// Registers at static initialisation: `static const RegisterProcedure reg{{"Name", kind, "", &fn}};`
// Keep such registrations in a file the program references, or the linker may drop them from a
// static library.
struct RegisterProcedure {
    explicit RegisterProcedure(ProcedureEntry entry) { ProcedureTable::instance().add(std::move(entry)); }
};

}  // namespace qal
