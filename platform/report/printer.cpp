#include "platform/report/printer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "platform/report/page_renderer.h"
#include "platform/runtime/message.h"

extern char** environ;

namespace qal::report {

namespace {

constexpr const char* kNoPrinterText =
    "No printer is set up for reports.|Set up a printer in CUPS and make it the default (lpadmin -d), "
    "or preview the report and save it as a PDF.";

bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Runs a program with an argument vector (never through a shell); answers its exit code and what
// it wrote, or -1 when it could not be started.
int run(const std::vector<std::string>& args, std::string& output) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return -1;
    }
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) output.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

CupsPrinter& cups_printer() {
    static CupsPrinter printer;
    return printer;
}

std::atomic<ReportPrinter*> g_printer{nullptr};
std::atomic<int> g_print_jobs{0};

}  // namespace

CupsPrinter::CupsPrinter(std::string destination) : destination_(std::move(destination)) {}

bool CupsPrinter::ready(std::string& why_not) const {
    if (!on_path("lp")) {
        why_not = "CUPS is not installed (no lp command).";
        return false;
    }
    if (!destination_.empty() || std::getenv("PRINTER") || std::getenv("LPDEST")) return true;
    std::string out;
    if (run({"lpstat", "-d"}, out) == 0 && out.find("system default destination:") != std::string::npos)
        return true;
    why_not = "CUPS has no default printer.";
    return false;
}

PrintResult CupsPrinter::print(const PrintJob& job) {
    if (!job.pages || job.pages->empty()) return {true, {}};
    // The PDF holds the report's figures: it is made in a folder of its own that only this user
    // can enter, not beside every other user's files in the shared temporary folder.
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    std::string folder = (temp / ("qalpr-print-" + std::to_string(getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(folder.data()))
        return {false, "The pages could not be prepared for printing: no private folder"};
    struct RemoveFolder {
        std::string path;
        ~RemoveFolder() {
            std::error_code e;
            std::filesystem::remove_all(path, e);
        }
    } remove_folder{folder};
    const std::string pdf = folder + "/report-" + std::to_string(++g_print_jobs) + ".pdf";
    RenderResult r = render_pdf(std::span<const std::string>(*job.pages), pdf);
    if (!r.ok) return {false, "The pages could not be prepared for printing: " + r.error};
    std::vector<std::string> args{"lp", "-n", std::to_string(std::max(1, job.copies))};
    if (!destination_.empty()) args.insert(args.end(), {"-d", destination_});
    if (!job.title.empty()) args.insert(args.end(), {"-t", job.title});
    if (job.collate && job.copies > 1) args.insert(args.end(), {"-o", "collate=true"});
    args.insert(args.end(), {"--", pdf});
    std::string out;
    int rc = run(args, out);
    if (rc != 0) return {false, "The printer refused the report: " + (out.empty() ? "lp failed" : out)};
    return {true, {}};
}

ReportPrinter& current_printer() {
    ReportPrinter* p = g_printer.load();
    return p ? *p : cups_printer();
}

PrinterScope::PrinterScope(ReportPrinter& p) : previous_(g_printer.exchange(&p)) {}
PrinterScope::~PrinterScope() {
    g_printer.store(previous_);
}

bool print_pages(const std::vector<std::string>& pages, int copies, const std::string& title, bool collate) {
    ReportPrinter& printer = current_printer();
    std::string why;
    if (!printer.ready(why)) {
        message(std::string(kNoPrinterText) + "||" + why, "Print Report", Icon::Exclamation);
        return false;
    }
    PrintResult r = printer.print({&pages, std::max(1, copies), collate, title});
    if (!r.ok) message(r.message, "Print Report", Icon::Exclamation);
    return r.ok;
}

}  // namespace qal::report
