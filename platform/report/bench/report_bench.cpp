// A dense report (about 60 detail bands a page): pages per second to page files and to one PDF,
// and the peak resident memory after each size, which should not grow with the page count.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "platform/report/page_files.h"
#include "platform/report/page_renderer.h"
#include "platform/report/report.h"
#include "platform/runtime/decimal.h"

namespace qal::report {
namespace {

constexpr int kBandsPerPage = 62;

struct Line {
    long id = 0;
    Decimal hours, rate, gross;
    std::string name;
};

ReportLayout dense_layout(Line& line) {
    ReportLayout l;
    l.font = {"Arial Narrow", 8};
    l.body = {500, 1250, 7500, 140 * kBandsPerPage};
    Band& h = l.header({500, 500, 7500, 700});
    h.box("?HEADERSHADING", {0, 0, 7500, 650}, kNoColor, rgb(0xD7, 0xFF, 0xD7));
    h.string("?COMPANYNAME", {100, 50, 4000, 200}, "Dornvale Construction Co.")
        .with_font({"Arial", 12, kBlack, FONT_BOLD});
    h.string("?REPORTTITLE", {100, 300, 4000, 200}, "Payroll Batch Proof Listing");
    h.string("?REPORTRUNDATE", {6000, 50, 1400, 200}, "12/17/2025").aligned(Align::Right);
    Band& f = l.footer({500, 10300, 7500, 400});
    f.line("?RULE", {0, 0, 7500, 0}, 10);
    f.page_number("?REPORTPAGENO", {5500, 50, 2000, 200}, "Page {n} of {m}").aligned(Align::Right);
    f.string("?LIMIT1", {0, 50, 4000, 200}, "Employees from 1 to 99999");
    Band& d = l.detail("?DETAIL", 140);
    d.field("?ID", {0, 0, 600, 140}, "@n_6", [&line] { return Value(line.id); }).aligned(Align::Right);
    d.field("?NAME", {700, 0, 2200, 140}, "@s30", [&line] { return Value(line.name); });
    d.field("?HOURS", {3000, 0, 900, 140}, "@n-10.2", [&line] {
         return Value(line.hours);
     }).aligned(Align::Right);
    d.field("?RATE", {4000, 0, 900, 140}, "@n7.3", [&line] {
         return Value(line.rate);
     }).aligned(Align::Right);
    d.field("?GROSS", {5000, 0, 1200, 140}, "@n-13.2", [&line] {
         return Value(line.gross);
     }).aligned(Align::Right);
    d.string("?TYPE", {6300, 0, 1200, 140}, "Regular");
    return l;
}

std::vector<std::string> write_pages(int pages, const std::filesystem::path& dir) {
    Line line;
    Report r(dense_layout(line));
    int file = 0;
    r.set_page_file_namer([&](int) { return (dir / ("p" + std::to_string(++file) + ".wmf")).string(); });
    for (int i = 0; i < pages * kBandsPerPage; ++i) {
        line.id = 1000 + i % 500;
        line.name = "Employee Number " + std::to_string(i % 500) + ", Pat";
        line.hours = Decimal::from_parts(800 + i % 400, 2);
        line.rate = Decimal::from_parts(25125 + i % 1000, 3);
        line.gross = line.hours * line.rate;
        r.print("?DETAIL");
    }
    r.end_report();
    return r.take_pages();
}

double peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

std::filesystem::path bench_dir() {
    auto dir = std::filesystem::temp_directory_path() / ("qalpr-report-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_PageFiles(benchmark::State& state) {
    auto dir = bench_dir();
    int pages = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto files = write_pages(pages, dir);
        if (static_cast<int>(files.size()) != pages) state.SkipWithError("wrong page count");
        state.PauseTiming();
        delete_page_files(files);
        state.ResumeTiming();
    }
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peak_rss_mb();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PageFiles)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_Pdf(benchmark::State& state) {
    auto dir = bench_dir();
    int pages = static_cast<int>(state.range(0));
    auto files = write_pages(pages, dir);
    std::string pdf = (dir / "report.pdf").string();
    for (auto _ : state) {
        RenderResult r = render_pdf(files, pdf);
        if (!r.ok || r.pages != pages) state.SkipWithError("PDF failed");
    }
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.counters["pdf_KB_per_page"] = double(std::filesystem::file_size(pdf)) / 1024.0 / pages;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Pdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qal::report
