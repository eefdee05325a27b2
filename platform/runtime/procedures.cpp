#include "platform/runtime/procedures.h"

#include <array>

#include "platform/runtime/text.h"

namespace qal {

namespace {

constexpr std::array<const char*, 8> kKindNames{"Window", "List",   "Form",    "Picker",
                                                "Report", "Server", "Process", "Function"};

}  // namespace

const char* to_string(ProcedureKind kind) {
    return kKindNames.at(static_cast<std::size_t>(kind));
}

ProcedureTable& ProcedureTable::instance() {
    static ProcedureTable table;
    return table;
}

bool ProcedureTable::add(ProcedureEntry entry) {
    if (entry.name.empty() || entry.fn == nullptr) return false;
    std::lock_guard lock(mutex_);
    std::string key = upper(clip(entry.name));
    return entries_.try_emplace(std::move(key), std::move(entry)).second;
}

bool ProcedureTable::remove(std::string_view name) {
    std::lock_guard lock(mutex_);
    return entries_.erase(upper(clip(name))) > 0;
}

std::optional<ProcedureEntry> ProcedureTable::find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(upper(clip(name)));
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

namespace {

std::vector<std::string>& running() {
    thread_local std::vector<std::string> names;
    return names;
}

// The procedure is the thread's current one while it runs, however it ends.
class RunningProcedure {
  public:
    explicit RunningProcedure(std::string name) { running().push_back(std::move(name)); }
    ~RunningProcedure() { running().pop_back(); }
    RunningProcedure(const RunningProcedure&) = delete;
    RunningProcedure& operator=(const RunningProcedure&) = delete;
};

}  // namespace

std::string_view current_procedure() {
    return running().empty() ? std::string_view() : std::string_view(running().back());
}

std::variant<Value, CallError> ProcedureTable::call(std::string_view name,
                                                    std::span<const Value> args) const {
    const auto entry = find(name);
    if (!entry) return CallError{PROCEDURE_NOT_FOUND, "Procedure not found: " + std::string(name)};
    const RunningProcedure scope(entry->name);
    return entry->fn(args);
}

std::vector<ProcedureEntry> ProcedureTable::list() const {
    std::lock_guard lock(mutex_);
    std::vector<ProcedureEntry> out;
    out.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) out.push_back(entry);  // the map is in upper-case order
    return out;
}

}  // namespace qal
