// The C entries of libqalpr: start-up, shut-down, the exported-procedure table and the host's
// call and demo commands.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/module_entry.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "qalpr/demo.h"
#include "qalpr/host_api.h"
#include "qalpr/host_script.h"

namespace {

struct ExportedList {
    std::vector<qal::ProcedureEntry> entries;
    std::vector<std::string> kinds;
};

void register_all() {
    static bool done = false;
    if (done) return;
    done = true;
    qal::core::register_core_procedures();
}

const ExportedList& exported() {
    static ExportedList list = [] {
        register_all();
        ExportedList l;
        l.entries = qal::ProcedureTable::instance().list();
        for (const auto& e : l.entries) l.kinds.emplace_back(qal::to_string(e.kind));
        return l;
    }();
    return list;
}

qal::Value argument(const char* text) {
    std::string s = text ? text : "";
    if (!s.empty() && qal::is_numeric(s)) return qal::Value(qal::Decimal::from_text(s));
    return qal::Value(s);
}

void print_transcript(const qal::ScriptedMessages& session) {
    for (const auto& line : session.transcript()) std::printf("message: %s\n", line.c_str());
}

}  // namespace

extern "C" {

int QALPR_INIT(void* errors, void* ini) {
    register_all();
    return qal::core::module_init(errors, ini);
}

void QALPR_KILL(void) { qal::core::module_kill(); }

int qalpr_procedure_count(void) { return static_cast<int>(exported().entries.size()); }

void qalpr_procedure_info(int index, const char** name, const char** kind) {
    const auto& l = exported();
    if (index < 0 || index >= static_cast<int>(l.entries.size())) {
        if (name) *name = nullptr;
        if (kind) *kind = nullptr;
        return;
    }
    if (name) *name = l.entries[index].name.c_str();
    if (kind) *kind = l.kinds[index].c_str();
}

int qalpr_call(const char* folder, const char* procedure, int argc, const char* const* argv, const char* script,
               const char* user) {
    if (!folder || !qal::folder_exists(folder)) {
        std::fprintf(stderr, "qalpr: there is no company data folder '%s'\n", folder ? folder : "");
        return 1;
    }
    if (!procedure || !qal::ProcedureTable::instance().find(procedure)) {
        std::fprintf(stderr, "qalpr: unknown procedure '%s' (qalpr list shows the exported procedures)\n",
                     procedure ? procedure : "");
        return 1;
    }
    qal::ScriptedMessages session;
    if (script) {
        auto loaded = qal::host::load_script(script, session);
        if (auto* err = std::get_if<qal::host::ScriptError>(&loaded)) {
            std::fprintf(stderr, "qalpr: %s line %d: %s\n", script, err->line, err->message.c_str());
            return 1;
        }
    }
    std::vector<qal::Value> args;
    for (int i = 0; i < argc; ++i) args.push_back(argument(argv[i]));
    (void)user;
    qal::SessionScope scope(session);
    try {
        auto result = qal::ProcedureTable::instance().call(procedure, args);
        print_transcript(session);
        if (auto* err = std::get_if<qal::CallError>(&result)) {
            std::fprintf(stderr, "qalpr: %s\n", err->message.c_str());
            return 1;
        }
        std::printf("%s answered: %s\n", procedure, std::get<qal::Value>(result).as_text().c_str());
    } catch (const qal::UnexpectedInteraction& e) {
        print_transcript(session);
        std::fprintf(stderr, "qalpr: %s asked what the script does not answer: %s\n", procedure, e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qalpr: %s failed: %s\n", procedure, e.what());
        return 1;
    }
    for (const auto& pattern : session.unused()) std::printf("note: the script's answer to '%s' was not used\n",
                                                             pattern.c_str());
    return 0;
}

int qalpr_demo(const char* folder) {
    try {
        return qal::host::run_demo(folder ? folder : "");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qalpr: the demo failed: %s\n", e.what());
        return 1;
    }
}

}  // extern "C"
