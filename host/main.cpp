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
    qalpr_new_company_fn new_company = nullptr;
    qalpr_user_fn user = nullptr;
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
    return {folder + "/" QALPR_MODULE_FROM_PROGRAM "/libqalpr.so",
            folder + "/" QALPR_MODULE_IN_BUILD "/libqalpr.so"};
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
    if (!bind(m.handle, "qalpr_interface_version", m.interface_version) ||
        !bind(m.handle, "qalpr_version", m.version))
        return false;
    if (const int found = m.interface_version(); found != QALPR_INTERFACE_VERSION) {
        std::fprintf(stderr,
                     "qalpr: the payroll module %s has interface %d; this program needs interface %d\n",
                     path.c_str(), found, QALPR_INTERFACE_VERSION);
        return false;
    }
    m.path = path;
    return bind(m.handle, "QALPR_INIT", m.init) && bind(m.handle, "QALPR_KILL", m.kill) &&
           bind(m.handle, "qalpr_procedure_count", m.count) &&
           bind(m.handle, "qalpr_procedure_info", m.info) && bind(m.handle, "qalpr_call", m.call) &&
           bind(m.handle, "qalpr_demo", m.demo) && bind(m.handle, "qalpr_demo_postgres", m.demo_postgres) &&
           bind(m.handle, "qalpr_copy_company", m.copy_company) &&
           bind(m.handle, "qalpr_new_company", m.new_company) && bind(m.handle, "qalpr_user", m.user) &&
           bind(m.handle, "qalpr_gui", m.gui);
}

// The commands, as their usage lines and help name them.
struct Command {
    const char* name;
    const char* usage;  // after "qalpr "
    const char* help;
};
constexpr Command kCommands[] = {
    {"demo", "demo FOLDER [--postgres URL]",
     "runs the demo payroll on a fresh company in FOLDER (a new or empty folder, or one an earlier demo\n"
     "made), keeping its data on the PostgreSQL server at URL when --postgres is given"},
    {"new-company", "new-company FOLDER [--postgres URL]",
     "makes an empty company in FOLDER (a new or empty folder) with the federal tax tables, its data\n"
     "on the PostgreSQL server at URL when --postgres is given; its administrator ADM signs in first"},
    {"user", "user add|remove|list FOLDER [ID [\"First Last\"]] [--rights LIST] [--user ID]",
     "adds, removes or lists the company's users, signed in as user ID (default ADM), who must have the\n"
     "right to change users for add and remove; LIST is some of read-only, setup-read-only,\n"
     "payables-read-only, executive, users, ssn, separated by commas"},
    {"copy-company", "copy-company FROM TO",
     "copies the company in folder FROM into the empty company in folder TO, each on the backend its\n"
     "folder's INI names, and compares every row"},
    {"call", "call FOLDER PROCEDURE [ARG...] [--script FILE] [--user ID]",
     "calls an exported procedure on the company in FOLDER, signed in as user ID (default ADM), its\n"
     "windows and messages answered from the script FILE (the script language: docs/host-scripts.md,\n"
     "installed as /usr/share/doc/qalpr/host-scripts.md)"},
    {"gui", "gui FOLDER [PROCEDURE] [--user ID]",
     "shows the procedure's window, or a main window with a menu of the windows, on the desktop"},
    {"list", "list", "lists the exported procedures and their kinds"},
};

const Command* find_command(const std::string& name) {
    for (const auto& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

// The usage lines, to standard error after a usage error.
void short_usage(std::FILE* out) {
    std::fprintf(out, "usage:\n");
    for (const auto& c : kCommands) std::fprintf(out, "  qalpr %s\n", c.usage);
    std::fprintf(out, "  qalpr --help | --version\n");
}

int usage_error(const std::string& what, const Command* c = nullptr) {
    std::fprintf(stderr, "qalpr: %s\n", what.c_str());
    if (c)
        std::fprintf(stderr, "usage: qalpr %s\n", c->usage);
    else
        short_usage(stderr);
    return 2;
}

void help(const Module& m) {
    std::printf("usage: qalpr COMMAND ...\n\ncommands:\n");
    for (const auto& c : kCommands) {
        std::printf("  qalpr %s\n", c.usage);
        std::string text = c.help;
        for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 5)
            text.replace(at, 1, "\n    ");
        std::printf("    %s\n", text.c_str());
    }
    std::printf(
        "  qalpr --help       this text\n  qalpr --version    the program's and the module's release\n");
    std::printf("\nEach command's --help gives its own usage.\n\nexported procedures:\n");
    for (int i = 0, n = m.count(); i < n; ++i) {
        const char* name = nullptr;
        const char* kind = nullptr;
        m.info(i, &name, &kind);
        std::printf("  %-32s %s\n", name, kind);
    }
}

void version(const Module& m) {
    std::printf("qalpr %s\nmodule %s (interface %d): %s\n", QALPR_VERSION, m.version(), m.interface_version(),
                m.path.c_str());
}

bool is_help(const char* a) {
    return !std::strcmp(a, "--help") || !std::strcmp(a, "-h");
}

// Qt aborts without a display: said before it starts.
bool have_display() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* s = std::getenv(v); s && *s) return true;
    return false;
}

// user add FOLDER ID "First Last" [--rights LIST], user remove FOLDER ID, user list FOLDER; each
// [--user ID].
int user_command(Module& m, int argc, char** argv, const Command* c) {
    std::vector<std::string> words;
    std::string rights, user = "ADM";
    for (int i = 2; i < argc; ++i) {
        const bool rights_option = !std::strcmp(argv[i], "--rights");
        if (rights_option || !std::strcmp(argv[i], "--user")) {
            if (i + 1 >= argc || !*argv[i + 1])
                return usage_error(
                    std::string(argv[i]) + (rights_option ? " needs a list of rights" : " needs a user id"),
                    c);
            (rights_option ? rights : user) = argv[++i];
        } else {
            words.emplace_back(argv[i]);
        }
    }
    const std::string verb = words.empty() ? std::string() : words[0];
    const std::size_t needed = verb == "add" ? 4 : verb == "remove" ? 3 : verb == "list" ? 2 : 0;
    if (!needed) return usage_error("user takes add, remove or list", c);
    if (words.size() != needed)
        return usage_error(verb == "add"      ? "user add takes a folder, a user id and \"First Last\""
                           : verb == "remove" ? "user remove takes a folder and a user id"
                                              : "user list takes a folder",
                           c);
    if (!rights.empty() && verb != "add") return usage_error("--rights is for user add", c);
    const auto word = [&](std::size_t i) { return i < words.size() ? words[i].c_str() : nullptr; };
    return m.user(verb.c_str(), word(1), word(2), word(3), rights.c_str(), user.c_str());
}

int run(Module& m, int argc, char** argv) {
    if (argc < 2) return usage_error("a command is missing");
    const std::string cmd = argv[1];
    if (is_help(argv[1])) {
        help(m);
        return 0;
    }
    if (cmd == "--version") {
        version(m);
        return 0;
    }
    const Command* c = find_command(cmd);
    if (!c) return usage_error("unknown command '" + cmd + "' (qalpr --help lists them)");
    for (int i = 2; i < argc; ++i) {
        if (is_help(argv[i])) {
            std::printf("usage: qalpr %s\n\n%s.\n", c->usage, c->help);
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            version(m);
            return 0;
        }
    }
    if (cmd == "list") {
        if (argc != 2) return usage_error("list takes no arguments", c);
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
        if (argc != 3 || argv[2][0] == '-')
            return usage_error("demo takes one folder, and optionally --postgres URL", c);
        return m.demo(argv[2]);
    }
    if (cmd == "new-company") {
        if (argc == 5 && !std::strcmp(argv[3], "--postgres")) return m.new_company(argv[2], argv[4]);
        if (argc != 3 || argv[2][0] == '-')
            return usage_error("new-company takes one folder, and optionally --postgres URL", c);
        return m.new_company(argv[2], nullptr);
    }
    if (cmd == "user") return user_command(m, argc, argv, c);
    if (cmd == "copy-company") {
        if (argc != 4) return usage_error("copy-company takes two folders: FROM TO", c);
        return m.copy_company(argv[2], argv[3]);
    }
    if (cmd == "call") {
        auto parsed = qal::host::parse_call_line(argc - 2, argv + 2);
        if (const auto* error = std::get_if<std::string>(&parsed)) return usage_error(*error, c);
        const auto& line = std::get<qal::host::CallLine>(parsed);
        std::vector<const char*> args;
        for (const auto& a : line.args) args.push_back(a.c_str());
        return m.call(line.folder.c_str(), line.procedure.c_str(), static_cast<int>(args.size()), args.data(),
                      line.script.empty() ? nullptr : line.script.c_str(), line.user.c_str());
    }
    // gui
    std::string folder, procedure, user = "ADM";
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--user")) {
            if (i + 1 >= argc || !*argv[i + 1]) return usage_error("--user needs a user id", c);
            user = argv[++i];
        } else if (folder.empty()) {
            folder = argv[i];
        } else if (procedure.empty()) {
            procedure = argv[i];
        } else {
            return usage_error("gui takes a company folder and at most one procedure", c);
        }
    }
    if (folder.empty()) return usage_error("gui takes a company folder", c);
    if (!have_display()) {
        std::fprintf(stderr, "qalpr: no display: set DISPLAY, or QT_QPA_PLATFORM=offscreen\n");
        return 2;
    }
    return m.gui(folder.c_str(), procedure.empty() ? nullptr : procedure.c_str(), user.c_str());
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
