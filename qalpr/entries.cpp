// The C entries of libqalpr: start-up, shut-down, the exported-procedure table and the host's
// call and demo commands (the call itself is in host_script.cpp).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "core/module_entry.h"
#include "platform/components/spell_checker_hunspell.h"
#include "platform/data/database.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/main_window.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "qalpr/company_folder.h"
#include "qalpr/company_users.h"
#include "qalpr/demo.h"
#include "qalpr/host_api.h"
#include "qalpr/host_script.h"
#include "qalpr/new_company.h"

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

// "1 row", "3 rows".
std::string counted(long long n, const char* thing) {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

}  // namespace

extern "C" {

int qalpr_interface_version(void) {
    return QALPR_INTERFACE_VERSION;
}

const char* qalpr_version(void) {
    return QALPR_VERSION;
}

int QALPR_INIT(void* errors, void* ini) {
    register_all();
    (void)qal::components::install_hunspell_checker();  // without a dictionary F7 does nothing
    return qal::core::module_init(errors, ini);
}

void QALPR_KILL(void) {
    qal::core::module_kill();
}

int qalpr_procedure_count(void) {
    return static_cast<int>(exported().entries.size());
}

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

int qalpr_call(const char* folder, const char* procedure, int argc, const char* const* argv,
               const char* script, const char* user) {
    qal::host::CallRequest r;
    r.folder = folder ? folder : "";
    r.procedure = procedure ? procedure : "";
    for (int i = 0; i < argc; ++i) r.args.emplace_back(argv[i] ? argv[i] : "");
    r.script = script ? script : "";
    r.user = user ? user : "";
    const int rc = qal::host::call_procedure(r, stdout, stderr);
    std::fflush(stdout);
    return rc;
}

int qalpr_demo(const char* folder) {
    try {
        return qal::host::run_demo(folder ? folder : "");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qalpr: the demo failed: %s\n", e.what());
        return 1;
    }
}

int qalpr_demo_postgres(const char* folder, const char* url) {
    if (!url || !*url) {
        std::fprintf(stderr, "qalpr: --postgres needs the server's URL\n");
        return 2;
    }
    try {
        return qal::host::run_demo(folder ? folder : "", url);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qalpr: the demo failed: %s\n", e.what());
        return 1;
    }
}

int qalpr_copy_company(const char* from, const char* to) {
    qal::data::CopyReport report;
    // From the root, as the companies' sign-ins keep their folders and the paths stored in them.
    const auto rooted = [](const char* folder) {
        const std::string given = folder ? folder : "", path = qal::absolute_path(given);
        return path.empty() ? given : path;
    };
    if (!qal::host::holds_company(rooted(from))) {
        std::fprintf(stderr, "qalpr: the company was not copied: %s\n",
                     qal::host::no_company_text(from ? from : "").c_str());
        return 1;
    }
    if (const std::string unfit = qal::host::company_folder_unfit(rooted(to)); !unfit.empty()) {
        std::fprintf(stderr, "qalpr: the company was not copied: %s\n", unfit.c_str());
        return 1;
    }
    // A long copy says where it has got to, on standard error, a line per data file that holds rows.
    const auto progress = [](const qal::data::CopyStep& s) {
        if (!s.rows) return;
        std::fprintf(stderr, "%s %.*s: %s (%zu of %zu data files)\n", s.comparing ? "compared" : "copied",
                     static_cast<int>(s.file.size()), s.file.data(), counted(s.rows, "row").c_str(), s.done,
                     s.total);
        std::fflush(stderr);
    };
    if (!qal::data::copy_company(rooted(from), rooted(to), report, progress)) {
        std::fprintf(stderr, "qalpr: the company was not copied: %s\n", report.why.c_str());
        return 1;
    }
    std::printf("copied %s, %s and %s of the folder from %s to %s; every row compared equal\n",
                counted(static_cast<long long>(report.files), "data file").c_str(),
                counted(report.rows, "row").c_str(),
                counted(static_cast<long long>(report.folder_files), "file").c_str(), from, to);
    return 0;
}

int qalpr_new_company(const char* folder, const char* url) {
    try {
        return qal::host::new_company(folder ? folder : "", url ? url : "");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qalpr: the company was not made: %s\n", e.what());
        return 1;
    }
}

int qalpr_user(const char* verb, const char* folder, const char* id, const char* name, const char* rights,
               const char* user) {
    const auto text = [](const char* s) { return std::string(s ? s : ""); };
    qal::host::UserCommand c{text(folder), text(verb), text(id), text(name), text(rights), text(user)};
    try {
        const int rc = qal::host::run_user_command(c, stdout, stderr);
        std::fflush(stdout);
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qalpr: the user command failed: %s\n", e.what());
        return 1;
    }
}

int qalpr_gui(const char* folder, const char* procedure, const char* user) {
    const std::string where = folder ? folder : "";
    const std::string name = procedure ? procedure : "";
    if (where.empty() || !qal::folder_exists(where)) {
        std::fprintf(stderr, "qalpr: there is no company data folder '%s'\n", where.c_str());
        return 1;
    }
    if (!name.empty() && !qal::ProcedureTable::instance().find(name)) {
        std::fprintf(stderr, "qalpr: unknown procedure '%s' (qalpr list shows the exported procedures)\n",
                     name.c_str());
        return 1;
    }
    // the reason on standard error and, with no window to come, in a message box; an offscreen
    // desktop has nobody to close the box, so it would wait for ever
    char* said = nullptr;
    std::size_t said_size = 0;
    std::FILE* reason = open_memstream(&said, &said_size);
    const int opened = qal::host::open_company(where, user && *user ? user : "ADM", reason ? reason : stderr);
    if (reason) std::fclose(reason);
    std::string why = said ? std::string(said, said_size) : std::string();
    std::free(said);
    if (opened != 0) {
        std::fputs(why.c_str(), stderr);
        if (why.rfind("qalpr: ", 0) == 0) why.erase(0, 7);
        while (!why.empty() && why.back() == '\n') why.pop_back();
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (platform && std::string(platform) == "offscreen") return opened;
        try {
            (void)qal::desktop::refuse_desktop(why);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "qalpr: the desktop failed: %s\n", e.what());
        }
        return opened;
    }
    int rc = 0;
    try {
        rc = qal::desktop::run_desktop(name);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qalpr: %s failed: %s\n", name.empty() ? "the desktop" : name.c_str(), e.what());
        rc = 1;
    }
    qal::data::close_thread_connection();
    return rc;
}

}  // extern "C"
