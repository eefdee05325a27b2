// qalpr: the host program. Loads the payroll module, runs its start-up entry, calls exported
// procedures by name on a company data folder, and runs its shut-down entry.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/call_line.h"
#include "qalpr/host_api.h"

// Under the leak checker: the font libraries keep process-wide caches until exit, by design.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libharfbuzz\n";
}

namespace {

struct Module {
    void* handle = nullptr;
    std::string path;
    qalpr_interface_version_fn interface_version = nullptr;
    qalpr_version_fn version = nullptr;
    qalpr_init_fn init = nullptr;
    qalpr_kill_fn kill = nullptr;
    qalpr_procedure_count_fn count = nullptr;
    qalpr_procedure_info_fn info = nullptr;
    qalpr_call_fn call = nullptr;
    qalpr_demo_fn demo = nullptr;
    qalpr_demo_postgres_fn demo_postgres = nullptr;
    qalpr_copy_company_fn copy_company = nullptr;
    qalpr_gui_fn gui = nullptr;
};

template <class F>
bool bind(void* h, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(h, name));
    if (!out) std::fprintf(stderr, "qalpr: the module has no entry %s\n", name);
    return out != nullptr;
}

// The module beside this program: where an install puts it, else where the build tree keeps it.
std::vector<std::string> module_places() {
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return {};
    std::string folder(exe, static_cast<std::size_t>(n));
    folder.erase(folder.rfind('/'));
    return {folder + "/" QALPR_MODULE_FROM_PROGRAM "/libqalpr.so", folder + "/" QALPR_MODULE_IN_BUILD "/libqalpr.so"};
}

bool load(Module& m) {
    std::string path;
    for (const auto& place : module_places())
        if (::access(place.c_str(), F_OK) == 0) {
            path = place;
            break;
        }
    if (path.empty()) {
        std::fprintf(stderr, "qalpr: the payroll module libqalpr.so is not installed beside this program\n");
        return false;
    }
    m.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m.handle) {
        std::fprintf(stderr, "qalpr: cannot load the payroll module: %s\n", dlerror());
        return false;
    }
    if (!bind(m.handle, "qalpr_interface_version", m.interface_version) || !bind(m.handle, "qalpr_version", m.version))
        return false;
    if (const int found = m.interface_version(); found != QALPR_INTERFACE_VERSION) {
        std::fprintf(stderr, "qalpr: the payroll module %s has interface %d; this program needs interface %d\n",
                     path.c_str(), found, QALPR_INTERFACE_VERSION);
        return false;
    }
    m.path = path;
    return bind(m.handle, "QALPR_INIT", m.init) && bind(m.handle, "QALPR_KILL", m.kill) &&
           bind(m.handle, "qalpr_procedure_count", m.count) && bind(m.handle, "qalpr_procedure_info", m.info) &&
           bind(m.handle, "qalpr_call", m.call) && bind(m.handle, "qalpr_demo", m.demo) &&
           bind(m.handle, "qalpr_demo_postgres", m.demo_postgres) &&
           bind(m.handle, "qalpr_copy_company", m.copy_company) && bind(m.handle, "qalpr_gui", m.gui);
}

void usage(const Module* m) {
    std::printf(
        "usage: qalpr COMMAND ...\n"
        "\n"
        "commands:\n"
        "  demo FOLDER                      run the demo payroll on a fresh company in FOLDER\n"
        "       [--postgres URL]            keeping its data on that PostgreSQL server\n"
        "  copy-company FROM TO             copy the company in folder FROM into the empty\n"
        "                                   company in folder TO and compare every row\n"
        "  call FOLDER PROCEDURE [ARG...]   call an exported procedure on the company in FOLDER\n"
        "       [--script FILE]             answer its windows and messages from FILE\n"
        "       [--user ID]                 sign in as user ID (default ADM)\n"
        "  gui FOLDER [PROCEDURE]           show the procedure's window (or a main window with\n"
        "       [--user ID]                 a menu of the windows) on the desktop\n"
        "  list                             list the exported procedures\n"
        "  --help                           this text\n");
    if (!m) return;
    std::printf("\nexported procedures:\n");
    for (int i = 0, n = m->count(); i < n; ++i) {
        const char* name = nullptr;
        const char* kind = nullptr;
        m->info(i, &name, &kind);
        std::printf("  %-32s %s\n", name, kind);
    }
}

int run(Module& m, int argc, char** argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        usage(&m);
        return argc < 2 ? 2 : 0;
    }
    std::string cmd = argv[1];
    if (cmd == "list") {
        for (int i = 0, n = m.count(); i < n; ++i) {
            const char* name = nullptr;
            const char* kind = nullptr;
            m.info(i, &name, &kind);
            std::printf("%s\t%s\n", name, kind);
        }
        return 0;
    }
    if (cmd == "demo") {
        if (argc == 5 && !std::strcmp(argv[3], "--postgres")) return m.demo_postgres(argv[2], argv[4]);
        if (argc != 3) {
            std::fprintf(stderr, "qalpr: demo takes one folder, and optionally --postgres URL\n");
            return 2;
        }
        return m.demo(argv[2]);
    }
    if (cmd == "copy-company") {
        if (argc != 4) {
            std::fprintf(stderr, "qalpr: copy-company takes two folders: FROM TO\n");
            return 2;
        }
        return m.copy_company(argv[2], argv[3]);
    }
    if (cmd == "call") {
        auto parsed = qal::host::parse_call_line(argc - 2, argv + 2);
        if (const auto* error = std::get_if<std::string>(&parsed)) {
            std::fprintf(stderr, "qalpr: %s\n", error->c_str());
            return 2;
        }
        const auto& line = std::get<qal::host::CallLine>(parsed);
        std::vector<const char*> args;
        for (const auto& a : line.args) args.push_back(a.c_str());
        return m.call(line.folder.c_str(), line.procedure.c_str(), static_cast<int>(args.size()), args.data(),
                      line.script.empty() ? nullptr : line.script.c_str(), line.user.c_str());
    }
    if (cmd == "gui") {
        std::string folder, procedure, user = "ADM";
        for (int i = 2; i < argc; ++i) {
            if (!std::strcmp(argv[i], "--user")) {
                if (i + 1 >= argc || !*argv[i + 1]) {
                    std::fprintf(stderr, "qalpr: --user needs a user id\n");
                    return 2;
                }
                user = argv[++i];
            } else if (folder.empty()) {
                folder = argv[i];
            } else if (procedure.empty()) {
                procedure = argv[i];
            } else {
                std::fprintf(stderr, "qalpr: gui takes a company folder and at most one procedure\n");
                return 2;
            }
        }
        if (folder.empty()) {
            std::fprintf(stderr, "qalpr: gui takes a company folder\n");
            return 2;
        }
        return m.gui(folder.c_str(), procedure.empty() ? nullptr : procedure.c_str(), user.c_str());
    }
    std::fprintf(stderr, "qalpr: unknown command '%s' (qalpr --help lists them)\n", cmd.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Module m;
    if (!load(m)) return 1;
    if (m.init(nullptr, nullptr) != 0) {
        std::fprintf(stderr, "qalpr: the module's start-up entry failed\n");
        return 1;
    }
    int rc = run(m, argc, argv);
    m.kill();
    std::fflush(stdout);
    // The module stays loaded until exit: its thread-local objects outlive dlclose otherwise.
    return rc;
}
