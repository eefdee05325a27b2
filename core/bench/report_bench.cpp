// A dense report (62 detail bands a page, a logo in the header) made into one PDF the way the
// report run and the demo make it (page files, then the installed PDF maker: the generator, its
// batch document and the PDF tools), beside a raw cairo anchor that draws the same pages straight
// into a PDF. Each case prints pages per second, the peak resident memory after its size (sizes
// run in increasing order, so a flat peak means memory does not grow with the pages), the PDF's
// size per page, and the installed path's time as a multiple of the anchor's. A module's PDF case
// also sets its characters a second beside the anchor's drawing pages of its own density
// (report_bench.h).
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/bench/report_bench.h"

#include "core/PDFReportGenerator.h"
#include "core/ReportPdfMaker.h"
#include "platform/report/page_files.h"
#include "platform/report/report.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/bench/rounds.h"

namespace qal::core {
namespace {

namespace fs = std::filesystem;
using namespace qal::report;

constexpr int kBandsPerPage = 62;
constexpr int kLogoWidth = 300;
constexpr int kLogoHeight = 200;

struct Line {
    long id = 0;
    Decimal hours, rate, gross;
    std::string name;
};

// The i-th line of the report, the same for both paths.
void fill(Line& line, int i) {
    line.id = 1000 + i % 500;
    line.name = "Employee Number " + std::to_string(i % 500) + ", Pat";
    line.hours = Decimal::from_parts(800 + i % 400, 2);
    line.rate = Decimal::from_parts(25125 + i % 1000, 3);
    line.gross = (line.hours * line.rate).rounded(2);
}

fs::path bench_dir() {
    auto dir = fs::temp_directory_path() / ("qalpr-report-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

std::string logo(const fs::path& dir) {
    const std::string file = (dir / "logo.png").string();
    if (fs::exists(file)) return file;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kLogoWidth, kLogoHeight);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kLogoWidth, kLogoHeight);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.1, 0.3, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.9, 0.7, 0.2);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
    return file;
}

ReportLayout dense_layout(Line& line, const std::string& logo_file) {
    ReportLayout l;
    l.font = {"Arial Narrow", 8};
    l.body = {500, 1250, 7500, 140 * kBandsPerPage};
    Band& h = l.header({500, 300, 7500, 900});
    h.box("?HEADERSHADING", {0, 0, 7500, 650}, kNoColor, rgb(0xD7, 0xFF, 0xD7));
    h.image("?LOGO", {6200, 0, 1200, 800}, logo_file);
    h.string("?COMPANYNAME", {100, 50, 4000, 200}, "Dornvale Construction Co.")
        .with_font({"Arial", 12, kBlack, FONT_BOLD});
    h.string("?REPORTTITLE", {100, 300, 4000, 200}, "Payroll Batch Proof Listing");
    h.string("?REPORTRUNDATE", {4500, 50, 1400, 200}, "12/17/2025").aligned(Align::Right);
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

std::vector<std::string> write_pages(int pages, const fs::path& dir) {
    Line line;
    Report r(dense_layout(line, logo(dir)));
    int file = 0;
    r.set_page_file_namer([&](int) { return (dir / ("p" + std::to_string(++file) + ".wmf")).string(); });
    for (int i = 0; i < pages * kBandsPerPage; ++i) {
        fill(line, i);
        r.print("?DETAIL");
    }
    r.end_report();
    return r.take_pages();
}

// ----- the raw anchor: the same pages drawn with cairo alone -----

constexpr double kPt = 72.0 / 1000.0;  // points per thousandth of an inch

// Characters the anchor has drawn (blanks aside: they put no ink on the page).
long raw_characters = 0;

void raw_text(cairo_t* cr, double x, double y, const std::string& s, bool right = false) {
    raw_characters += static_cast<long>(std::count_if(s.begin(), s.end(), [](char c) { return c != ' '; }));
    if (right) {
        cairo_text_extents_t te;
        cairo_text_extents(cr, s.c_str(), &te);
        x -= te.x_advance / kPt;
    }
    cairo_move_to(cr, x * kPt, y * kPt + 7);
    cairo_show_text(cr, s.c_str());
}

// Pages of the dense layout, each with its first rows_per_page detail lines.
void raw_pdf(int pages, const std::string& pdf, const std::string& logo_file,
             int rows_per_page = kBandsPerPage) {
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 612, 792);
    cairo_t* cr = cairo_create(surface);
    cairo_surface_t* picture = cairo_image_surface_create_from_png(logo_file.c_str());
    Line line;
    char buf[64];
    int i = 0;
    for (int page = 1; page <= pages; ++page) {
        cairo_set_source_rgb(cr, 0.84, 1, 0.84);
        cairo_rectangle(cr, 500 * kPt, 300 * kPt, 7500 * kPt, 650 * kPt);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 6700 * kPt, 300 * kPt);
        cairo_scale(cr, 1200 * kPt / kLogoWidth, 800 * kPt / kLogoHeight);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 12);
        raw_text(cr, 600, 350, "Dornvale Construction Co.");
        cairo_select_font_face(cr, "Liberation Sans Narrow", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 8);
        raw_text(cr, 600, 600, "Payroll Batch Proof Listing");
        raw_text(cr, 6400, 350, "12/17/2025", true);
        for (int row = 0; row < rows_per_page; ++row, ++i) {
            fill(line, i);
            const double y = 1250 + row * 140;
            raw_text(cr, 1100, y, std::to_string(line.id), true);
            raw_text(cr, 1200, y, line.name);
            std::snprintf(buf, sizeof buf, "%s", line.hours.to_string(2).c_str());
            raw_text(cr, 4400, y, buf, true);
            std::snprintf(buf, sizeof buf, "%s", line.rate.to_string(3).c_str());
            raw_text(cr, 5400, y, buf, true);
            std::snprintf(buf, sizeof buf, "%s", line.gross.to_string(2).c_str());
            raw_text(cr, 6700, y, buf, true);
            raw_text(cr, 6800, y, "Regular");
        }
        cairo_set_line_width(cr, 10 * kPt);
        cairo_move_to(cr, 500 * kPt, 10300 * kPt);
        cairo_line_to(cr, 8000 * kPt, 10300 * kPt);
        cairo_stroke(cr);
        raw_text(cr, 500, 10350, "Employees from 1 to 99999");
        raw_text(cr, 8000, 10350, "Page " + std::to_string(page) + " of " + std::to_string(pages), true);
        cairo_show_page(cr);
    }
    cairo_surface_destroy(picture);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}

// The dense page's detail lines that give about the characters a page asked for.
int rows_for_density(long characters_per_page, const std::string& pdf, const std::string& logo_file) {
    const auto characters_at = [&](int rows) {
        raw_characters = 0;
        raw_pdf(1, pdf, logo_file, rows);
        return raw_characters;
    };
    const long frame = characters_at(0);
    const long per_row = std::max(1L, (characters_at(kBandsPerPage) - frame) / kBandsPerPage);
    return static_cast<int>(std::clamp((characters_per_page - frame + per_row / 2) / per_row, 0L,
                                       static_cast<long>(kBandsPerPage)));
}

// Raw cairo at a density: its seconds a page and characters a second over pages of about the
// characters given (the dense page's detail lines cut to fit), the median of five runs after one
// untimed run that loads the fonts and warms cairo's caches (the first run of a process took up to
// twice the others).
struct RawCairoRate {
    double seconds_per_page = 0, characters_per_second = 0;
};

RawCairoRate raw_cairo_rate(long characters_per_page) {
    constexpr int kPages = 40;
    auto dir = bench_dir();
    const std::string pdf = (dir / "density.pdf").string();
    const std::string logo_file = logo(dir);
    const int rows = rows_for_density(characters_per_page, pdf, logo_file);
    raw_pdf(kPages, pdf, logo_file, rows);
    std::vector<RawCairoRate> runs;
    for (int run = 0; run < 5; ++run) {
        raw_characters = 0;
        const auto start = std::chrono::steady_clock::now();
        raw_pdf(kPages, pdf, logo_file, rows);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        runs.push_back({seconds / kPages, static_cast<double>(raw_characters) / seconds});
    }
    fs::remove_all(dir);
    std::sort(runs.begin(), runs.end(), [](const RawCairoRate& a, const RawCairoRate& b) {
        return a.seconds_per_page < b.seconds_per_page;
    });
    return runs[runs.size() / 2];
}

double peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// Seconds per page of the anchor, by page count, for the installed case's ratio.
std::map<int, double>& anchor_seconds_per_page() {
    static std::map<int, double> m;
    return m;
}

void BM_RawCairoPdf(benchmark::State& state) {
    auto dir = bench_dir();
    const int pages = static_cast<int>(state.range(0));
    const std::string pdf = (dir / "raw.pdf").string();
    double seconds = 0;
    raw_characters = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        raw_pdf(pages, pdf, logo(dir));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    anchor_seconds_per_page()[pages] = seconds / (double(pages) * double(state.iterations()));
    state.counters["chars_per_page"] = double(raw_characters) / (double(pages) * double(state.iterations()));
    state.counters["chars/s"] = seconds > 0 ? double(raw_characters) / seconds : 0;
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.counters["pdf_KB_per_page"] = double(fs::file_size(pdf)) / 1024.0 / pages;
    fs::remove_all(dir);
}

void BM_InstalledPdf(benchmark::State& state) {
    auto dir = bench_dir();
    const int pages = static_cast<int>(state.range(0));
    const std::string pdf = (dir / "report.pdf").string();
    ScriptedMessages answers;
    SessionScope scope(answers);
    install_report_pdf_generator();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::string> files = write_pages(pages, dir);
        const bool ok = report_pdf_maker().make({pdf, files, false});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        delete_page_files(files);
        if (!ok || static_cast<int>(files.size()) != pages) state.SkipWithError("PDF failed");
    }
    remove_report_pdf_generator();
    const double per_page = seconds / (double(pages) * double(state.iterations()));
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.counters["pdf_KB_per_page"] = double(fs::file_size(pdf)) / 1024.0 / pages;
    if (auto a = anchor_seconds_per_page().find(pages); a != anchor_seconds_per_page().end() && a->second > 0)
        state.counters["x_raw_cairo"] = per_page / a->second;
    fs::remove_all(dir);
}

// Each size: the anchor, then the installed path; sizes grow so the peak shows any growth.
void sizes(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}
BENCHMARK(BM_RawCairoPdf)->Arg(100)->Apply(sizes);
BENCHMARK(BM_InstalledPdf)->Arg(100)->Apply(sizes);
// The larger sizes, but in the one-round test.
[[maybe_unused]] const bool larger_sizes = [] {
    if (qal::testing::once()) return false;
    for (const int pages : {1000, 3000}) {
        benchmark::RegisterBenchmark("BM_RawCairoPdf", BM_RawCairoPdf)->Arg(pages)->Apply(sizes);
        benchmark::RegisterBenchmark("BM_InstalledPdf", BM_InstalledPdf)->Arg(pages)->Apply(sizes);
    }
    return true;
}();

}  // namespace

int pdf_pages(const std::string& pdf) {
    std::ifstream in(pdf, std::ios::binary);
    if (!in) return -1;
    // Read a piece at a time, each piece after the tail of the one before (a mark may straddle
    // the cut): the count holds no more of the file than a piece, however many pages it has.
    constexpr std::string_view kPage = "/Type /Page", kPages = "/Type /Pages";
    constexpr std::size_t kPiece = 1 << 20;
    std::string text;
    int pages = 0;
    while (in) {
        const std::size_t kept = text.size();
        text.resize(kept + kPiece);
        in.read(text.data() + kept, static_cast<std::streamsize>(kPiece));
        text.resize(kept + static_cast<std::size_t>(in.gcount()));
        const bool last = !in;
        // A mark starting in the last few bytes may be "/Pages" once the next piece is read.
        const std::size_t settled = last ? text.size() : text.size() - std::min(text.size(), kPages.size());
        std::size_t at = text.find(kPage);
        for (; at != std::string::npos && at < settled; at = text.find(kPage, at + 1))
            pages += text.compare(at, kPages.size(), kPages) != 0;
        text.erase(0, settled);
    }
    return pages;
}

long characters_drawn(const std::vector<std::string>& page_files) {
    long characters = 0;
    for (const std::string& file : page_files) {
        const auto page = WmfPage::load(file);
        if (!page) continue;
        for (const PageText& t : read_page_texts(*page))
            for (const char c : t.text)
                characters += c != ' ' && (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return characters;
}

double raw_cairo_seconds(int pages, long characters_per_page) {
    if (pages <= 0) return 0;
    auto dir = bench_dir();
    const std::string pdf = (dir / "pages.pdf").string();
    const std::string logo_file = logo(dir);
    const int rows = rows_for_density(characters_per_page, pdf, logo_file);  // fonts loaded here
    const auto start = std::chrono::steady_clock::now();
    raw_pdf(pages, pdf, logo_file, rows);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(dir);
    return seconds;
}

double raw_cairo_seconds_for(long characters, int pages, int most_pages) {
    if (pages <= 0 || characters <= 0) return 0;
    const long per_page = characters / pages;
    const int drawn = std::min(pages, std::max(1, most_pages));
    auto dir = bench_dir();
    const std::string pdf = (dir / "round.pdf").string();
    const std::string logo_file = logo(dir);
    const int rows = rows_for_density(per_page, pdf, logo_file);  // fonts loaded here
    raw_characters = 0;
    const auto start = std::chrono::steady_clock::now();
    raw_pdf(drawn, pdf, logo_file, rows);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long drawn_characters = std::max(1L, raw_characters);
    fs::remove_all(dir);
    return seconds * static_cast<double>(characters) / static_cast<double>(drawn_characters);
}

void put_of_raw_cairo_chars(benchmark::State& state) {
    const auto inverse = [&](const char* from, const char* to) {
        const auto it = state.counters.find(from);
        if (it != state.counters.end() && it->second.value > 0) state.counters[to] = 1 / it->second.value;
    };
    inverse("x_raw_cairo", "of_raw_cairo_chars");
    inverse("x_raw_cairo_high", "of_raw_cairo_chars_low");
    inverse("x_raw_cairo_low", "of_raw_cairo_chars_high");
}

void put_raw_cairo_counters(benchmark::State& state, long pages, long characters, double seconds) {
    if (pages <= 0 || seconds <= 0) return;
    const RawCairoRate raw = raw_cairo_rate(characters / pages);
    state.counters["chars_per_page"] = static_cast<double>(characters) / static_cast<double>(pages);
    state.counters["chars/s"] = static_cast<double>(characters) / seconds;
    state.counters["raw_cairo_chars/s"] = raw.characters_per_second;
    state.counters["x_raw_cairo_page"] = seconds / static_cast<double>(pages) / raw.seconds_per_page;
    state.counters["of_raw_cairo_chars"] =
        static_cast<double>(characters) / seconds / raw.characters_per_second;
}

}  // namespace qal::core
