#include "platform/report/printer.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "platform/report/page_renderer.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"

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
    if (run_and_capture({"lpstat", "-d"}, out, true) == 0 &&
        out.find("system default destination:") != std::string::npos)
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
    int rc = run_and_capture(args, out, true);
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

bool printer_ready(const std::string& caption) {
    std::string why;
    if (current_printer().ready(why)) return true;
    message(std::string(kNoPrinterText) + "||" + why, caption, Icon::Exclamation);
    return false;
}

bool print_pages(const std::vector<std::string>& pages, int copies, const std::string& title, bool collate) {
    ReportPrinter& printer = current_printer();
    if (!printer_ready()) return false;
    PrintResult r = printer.print({&pages, std::max(1, copies), collate, title});
    if (!r.ok) message(r.message, "Print Report", Icon::Exclamation);
    return r.ok;
}

}  // namespace qal::report
