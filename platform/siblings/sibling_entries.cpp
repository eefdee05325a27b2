#include "platform/siblings/sibling_entries.h"

#include <array>
#include <mutex>
#include <span>
#include <string_view>

#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {

namespace {

std::mutex g_mutex;
std::vector<SiblingEntryCall> g_calls;

void note(std::string entry, std::span<const Value> args) {
    SiblingEntryCall c;
    c.entry = std::move(entry);
    if (args.size() > 0) c.errors = args[0].as_int();
    if (args.size() > 1) c.ini = args[1].as_int();
    std::lock_guard lock(g_mutex);
    g_calls.push_back(std::move(c));
}

template <const char* Name>
Value entry(std::span<const Value> args) {
    note(Name, args);
    return Value();
}

constexpr char kDataInit[] = "QALDATA:INIT";
constexpr char kMiscInit[] = "QALMISC:INIT";
constexpr char kM2Init[] = "QALM2:INIT";
constexpr char kJcInit[] = "QALJC:INIT";
constexpr char kApInit[] = "QALAP:INIT";
constexpr char kArInit[] = "QALAR:INIT";
constexpr char kEqInit[] = "QALEQ:INIT";
constexpr char kGlInit[] = "QALGL:INIT";
constexpr char kDataKill[] = "QALDATA:KILL";
constexpr char kMiscKill[] = "QALMISC:KILL";
constexpr char kM2Kill[] = "QALM2:KILL";
constexpr char kJcKill[] = "QALJC:KILL";
constexpr char kApKill[] = "QALAP:KILL";
constexpr char kArKill[] = "QALAR:KILL";
constexpr char kEqKill[] = "QALEQ:KILL";
constexpr char kGlKill[] = "QALGL:KILL";

struct Entry {
    const char* name;
    const char* signature;
    ProcedureFn fn;
};

constexpr std::array<Entry, 16> kEntries{{
    {kDataInit, "(ERRORCLASS,INICLASS)", &entry<kDataInit>},
    {kMiscInit, "(ERRORCLASS,INICLASS)", &entry<kMiscInit>},
    {kM2Init, "(ERRORCLASS,INICLASS)", &entry<kM2Init>},
    {kJcInit, "(ERRORCLASS,INICLASS)", &entry<kJcInit>},
    {kApInit, "(ERRORCLASS,INICLASS)", &entry<kApInit>},
    {kArInit, "(ERRORCLASS,INICLASS)", &entry<kArInit>},
    {kEqInit, "(ERRORCLASS,INICLASS)", &entry<kEqInit>},
    {kGlInit, "(ERRORCLASS,INICLASS)", &entry<kGlInit>},
    {kDataKill, "", &entry<kDataKill>},
    {kMiscKill, "", &entry<kMiscKill>},
    {kM2Kill, "", &entry<kM2Kill>},
    {kJcKill, "", &entry<kJcKill>},
    {kApKill, "", &entry<kApKill>},
    {kArKill, "", &entry<kArKill>},
    {kEqKill, "", &entry<kEqKill>},
    {kGlKill, "", &entry<kGlKill>},
}};

}  // namespace

void register_sibling_entries() {
    for (const Entry& e : kEntries)
        ProcedureTable::instance().add({e.name, ProcedureKind::Process, e.signature, e.fn});
    register_stand_ins();
}

std::vector<SiblingEntryCall> sibling_entry_calls() {
    std::lock_guard lock(g_mutex);
    return g_calls;
}

void clear_sibling_entry_calls() {
    std::lock_guard lock(g_mutex);
    g_calls.clear();
}

}  // namespace qal::siblings
