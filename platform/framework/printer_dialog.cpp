#include "platform/framework/printer_dialog.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <sstream>

#include "platform/runtime/message.h"

extern char** environ;

namespace qal::framework {

namespace {

// Runs a program with its arguments and answers its exit code with what it wrote to standard
// output; -1 when it could not be started.
int run_capture(const std::vector<std::string>& args, std::string& out) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return -1;
    }
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
        if (!l.empty()) out.push_back(l);
    }
    return out;
}

std::mutex target_mutex;
PrinterChoice& target() {
    static PrinterChoice t;
    return t;
}

}  // namespace

std::vector<PrinterInfo> cups_printers(std::string& why_not) {
    std::string names;
    const int rc = run_capture({"lpstat", "-e"}, names);
    if (rc < 0) {
        why_not = "CUPS is not installed (no lpstat command).";
        return {};
    }
    std::vector<PrinterInfo> out;
    for (const auto& n : lines(names))
        if (n.find(' ') == std::string::npos) out.push_back({n});
    if (out.empty()) {
        why_not = "CUPS has no printer.";
        return out;
    }
    std::string def;
    if (run_capture({"lpstat", "-d"}, def) == 0) {
        const std::string mark = "system default destination: ";
        const auto at = def.find(mark);
        const auto rest = at == std::string::npos ? std::vector<std::string>{} : lines(def.substr(at + mark.size()));
        if (!rest.empty())
            for (auto& p : out) p.is_default = p.name == rest.front();
    }
    return out;
}

std::vector<std::string> cups_paper_sizes(const std::string& printer, std::string& current) {
    std::string text;
    std::vector<std::string> sizes;
    if (run_capture({"lpoptions", "-p", printer, "-l"}, text) != 0) return sizes;
    for (const auto& l : lines(text)) {
        if (l.rfind("PageSize/", 0) != 0) continue;
        std::istringstream in(l.substr(l.find(':') + 1));
        for (std::string s; in >> s;) {
            if (s[0] == '*') {
                s.erase(0, 1);
                current = s;
            }
            sizes.push_back(s);
        }
    }
    return sizes;
}

PrinterChoice printer_target() {
    std::lock_guard lock(target_mutex);
    return target();
}

void set_printer_target(PrinterChoice choice) {
    std::lock_guard lock(target_mutex);
    target() = std::move(choice);
}

bool printer_dialog(const std::string& title, bool setup) {
    std::string why;
    PrinterRequest r{title, setup, cups_printers(why), printer_target().printer};
    if (r.printers.empty()) {
        message("No printer is set up.|Set up a printer in CUPS and try again.||" + why, title, Icon::Exclamation);
        return false;
    }
    if (r.current.empty())
        for (const auto& p : r.printers)
            if (p.is_default) r.current = p.name;
    if (setup)
        for (auto& p : r.printers) p.paper_sizes = cups_paper_sizes(p.name, p.paper);
    auto choice = ui_session("printer dialog " + title).ask_printer(r);
    if (!choice) return false;
    bool known = false;
    for (const auto& p : r.printers) known = known || p.name == choice->printer;
    if (!known) {  // only a printer CUPS offered can be the target
        message("There is no printer \"" + choice->printer + "\".", title, Icon::Exclamation);
        return false;
    }
    if (choice->copies < 1) choice->copies = 1;
    set_printer_target(std::move(*choice));
    return true;
}

}  // namespace qal::framework
