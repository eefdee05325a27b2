// The EEO and OSHA reports over a year of a 500-employee contractor: weekly paychecks of five
// distribution lines in five trades (26,000 paychecks, 130,000 lines) and 2,000 OSHA cases. The
// EEO-1 counts and the summary's hours should take under a second each; each utilization report
// is gathered in one pass, to set beside a raw SQL scan of the same lines (within twice), and made
// into a PDF through the dispatcher, and the 2,000-case log to PDF, for their pages a second beside
// the raw cairo anchor of the report bench in the same binary (at least half), the peak flat.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/PDFReportGenerator.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/bench/paired_runs.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kEmployees = 500;
constexpr int kWeeks = 52;
constexpr int kLinesPerCheck = 5;
constexpr int kCases = 2000;
constexpr int kYear = 2024;
constexpr const char* kTrades[kLinesPerCheck] = {"CARP", "ELEC", "IRON", "LAB", "PAIN"};
constexpr const char* kEthnic[] = {"Caucasian",       "African American", "Hispanic", "Asian",
                                   "American Indian", "Pacific",          "Mixed",    "Other"};
constexpr const char* kCategories[] = {"1.1", "1.2", "2", "3", "4", "5", "6", "7", "8", "9"};

struct EEOCompany {
    qal::testing::TempFolder folder;
    std::uint32_t combined = 0, separate = 0, by_employee = 0, workforce = 0, cc257 = 0, eeo1 = 0, log = 0;
};

void must(bool ok) {
    if (!ok) std::abort();
}
void must(data::Level l) {
    must(l == data::Level::Benign);
}

std::uint32_t add_definition(const char* report, const char* type, const char* title) {
    Access_PRLimits().UseFile();
    must(Access_PRLimits().PrimeRecord());
    PRLIM.Report = report;
    PRLIM.ReportTitle = title;
    PRLIM.REPORTTYPE = type;
    PRLIM.USERID = "ADM";
    PRLIM.REPORTBASEDON = "C";
    PRLIM.SELECTEDDATES = 1;
    PRLIM.DATEFROM = make_date(1, 1, kYear);
    PRLIM.DATETO = make_date(12, 31, kYear);
    PRLIM.W2YEAR = kYear;
    PRLIM.ORIENTATION = "N";
    must(Access_PRLimits().TryInsert());
    return PRLIM.LimitID;
}

// One weekly paycheck posted through the posting controller is the pattern: its rows are taken out
// and written again for every employee and week, in one transaction.
EEOCompany& eeo_company() {
    static const std::unique_ptr<EEOCompany> c{[] {
        auto* made = new EEOCompany;
        must(posting::sample::sign_in_bench_company(made->folder.path().string()));
        siblings::register_stand_ins();
        posting::register_posting_control();
        must(posting::sample::write_employee({.id = 1, .name = "Employee"}));
        posting::sample::SampleLine pay;
        pay.type = 1;
        pay.hours = Decimal{8};
        pay.rate = Decimal{30};
        must(posting::sample::write_timesheet(1, 1, make_date(1, 5, kYear), {pay}) != 0);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        must(POSTTYPE == 99);
        POSTTYPE = 0;

        auto* backend = data::thread_backend();
        must(backend->begin(60000).ok());
        PRTransRecord check;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;) check = PRTR;
        PRDetailRecord line;
        for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;) line = PRDET;
        PREmpRecord person;
        for (Access_PREmp().Set(); Access_PREmp().Next() == data::Level::Benign;) person = PRE;
        for (auto* f : {&Access_PRTrans(), &Access_PRDetail(), &Access_PREmp()})
            for (f->Set(); f->Next() == data::Level::Benign;) must(f->Delete());

        std::int32_t trans = 0;
        std::uint32_t detail = 0;
        for (std::uint32_t e = 1; e <= kEmployees; ++e) {
            PRE = person;
            PRE.EmployeeID = e;
            PRE.LastName = "Worker " + std::to_string(e);
            PRE.FirstName = "Lee";
            PRE.FullName = "Lee Worker " + std::to_string(e);
            PRE.SSN = static_cast<std::int32_t>(200000000 + e);
            PRE.Sex = e % 2 ? "Male" : "Female";
            PRE.EthnicCode = kEthnic[e % std::size(kEthnic)];
            PRE.EEOCategory = Decimal::from_text(kCategories[e % std::size(kCategories)]);
            PRE.VETERAN = e % 7 == 0 ? 1 : 0;
            PRE.Classification = e % 3 == 0 ? "Journeyman" : e % 3 == 1 ? "Apprentice" : "Trainee";
            must(Access_PREmp().TryInsert());
            for (int w = 0; w < kWeeks; ++w) {
                PRTR = check;
                PRTR.TransID = ++trans;
                PRTR.EmployeeID = e;
                PRTR.PeriodEndDate = make_date(1, 5, kYear) + 7 * w;
                PRTR.CheckDate = PRTR.PeriodEndDate + 3;
                PRTR.CheckNo = std::to_string(10000 + trans);
                must(Access_PRTrans().TryInsert());
                for (int l = 0; l < kLinesPerCheck; ++l) {
                    PRDET = line;
                    PRDET.DETAILID = ++detail;
                    PRDET.TransID = PRTR.TransID;
                    PRDET.EmployeeID = e;
                    PRDET.Date = PRDET.PeriodEndDate = PRTR.PeriodEndDate;
                    PRDET.CertID = kTrades[(e + static_cast<std::uint32_t>(l)) % kLinesPerCheck];
                    must(Access_PRDetail().TryInsert());
                }
            }
        }
        for (int n = 0; n < kCases; ++n) {
            must(Access_PREmpHst().PrimeRecord());
            PREH.EMPLOYEEID = static_cast<std::uint32_t>(n % kEmployees + 1);
            PREH.CaseNo = "24-" + std::to_string(1000 + n);
            PREH.Description = "Strained back lifting forms at bay " + std::to_string(n % 40);
            PREH.Location = "Yard " + std::to_string(n % 12);
            PREH.JobTitle = "Carpenter";
            PREH.COMPLETIONDATE = make_date(1, 2, kYear) + n % 360;
            PREH.Classification = static_cast<std::uint8_t>(n % 4 + 1);
            PREH.InjuryType = std::string(1, "ISRPHO"[n % 6]);
            PREH.DAYSAWAY = static_cast<std::uint16_t>(n % 5 == 1 ? 3 : 0);
            must(Access_PREmpHst().TryInsert());
        }
        must(backend->commit().ok());

        made->combined = add_definition("EEO", "C", "Combined");
        made->separate = add_definition("EEO", "S", "Separate");
        made->by_employee = add_definition("EEO", "E", "By employee");
        made->workforce = add_definition("EEO", "W", "Workforce");
        made->cc257 = add_definition("EEO", "U", "CC-257");
        PRLIM.LimitID = made->cc257;
        must(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID));
        PRLIM.QUARTER = 16;  // the level of training from the classification
        must(Access_PRLimits().TryUpdate());
        made->eeo1 = add_definition("EEO", "1", "EEO-1");
        made->log = add_definition("OSHA", "300", "Log");
        PDFPATH = made->folder.path().string();
        GLO.PRINTPREVIEW = 1;
        return made;
    }()};
    return *c;
}

double peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// One procedure run on a definition, previewed and made into a PDF; its pages, and the time up to
// the preview (the lines gathered and the pages laid out) apart from the time after (the PDF).
struct ProcedureRun {
    using Clock = std::chrono::steady_clock;
    framework::ScriptedSession session;
    SessionScope scope{session};
    LauncherScope launch{[](const LaunchRequest&) { return LaunchResult{}; }};
    int pages = 0;
    std::string pdf = join_path(eeo_company().folder.path().string(), "bench.pdf");
    Clock::time_point started, previewed;
    double to_preview_s = 0, after_preview_s = 0;
    ProcedureRun() {
        for (const char* w : {"PrintEEO", "PrintEEOS", "PrintEEOE", "PrintEEOWorkforce", "PrintEEO1",
                              "PrintOSHAForm300Letter", "PrintOSHAForm300a"})
            session.on_window(w, [](framework::WindowDriver& d) {
                while (d.is_open()) d.tick();
            });
        session.on_preview("", [this](const report::PreviewRequest& r) {
            pages = static_cast<int>(r.pages->size());
            previewed = Clock::now();
            return report::PreviewAnswer{.make_pdf = true};
        });
        session.on_file_dialog("PDF File Name and Location", pdf);
        session.always_message("View PDF?", "No");
    }
    void run(const char* procedure, std::uint32_t id) {
        (void)remove_file(pdf);
        PRLIM.LimitID = id;
        must(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID));
        ReportFilter = std::to_string(id);
        started = previewed = Clock::now();
        (void)ProcedureTable::instance().call(procedure);
        const auto ended = Clock::now();
        to_preview_s += std::chrono::duration<double>(previewed - started).count();
        after_preview_s += std::chrono::duration<double>(ended - previewed).count();
    }
    // Mean milliseconds a run, up to the preview and after it, and the pages a second of the PDF
    // alone, to set beside the raw cairo anchor's.
    void count(benchmark::State& state) const {
        const double runs = static_cast<double>(state.iterations());
        state.counters["gather_and_layout_ms"] = 1000 * to_preview_s / runs;
        state.counters["pdf_ms"] = 1000 * after_preview_s / runs;
        if (after_preview_s > 0) state.counters["pdf_pages/s"] = pages * runs / after_preview_s;
    }
};

// A utilization report through the dispatcher, gathered in one pass and made into a PDF.
void BM_UtilizationToPdf(benchmark::State& state, std::uint32_t EEOCompany::*definition) {
    const std::uint32_t id = eeo_company().*definition;
    ProcedureRun r;
    long total = 0;
    for (auto _ : state) {
        r.run("PrintEEOServer", id);
        total += r.pages;
    }
    if (r.pages == 0 || !file_exists(r.pdf)) state.SkipWithError("the report made no PDF");
    state.counters["lines"] = kEmployees * kWeeks * kLinesPerCheck;
    state.counters["pages"] = r.pages;
    r.count(state);
    state.counters["pages/s"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK_CAPTURE(BM_UtilizationToPdf, Combined, &EEOCompany::combined)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_UtilizationToPdf, Separate, &EEOCompany::separate)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_UtilizationToPdf, ByEmployee, &EEOCompany::by_employee)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_UtilizationToPdf, Workforce, &EEOCompany::workforce)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_UtilizationToPdf, CC257, &EEOCompany::cc257)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The EEO-1: the distinct employees counted, both pages and the data file.
BENCHMARK_CAPTURE(BM_UtilizationToPdf, EEO1, &EEOCompany::eeo1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The year's lines with their employees' sex and ethnicity, summed by trade, read raw. What the
// reports read of a line and its employee: Old, the first yardstick (no veteran status, no paycheck
// id); Hours, what the reports of hours read (with them); Wages, what the workforce report reads
// (the earnings too, no paycheck id: it keeps the old import batch's lines).
enum class RawRead { Old, Hours, Wages };
void BM_RawScanOfTheLines(benchmark::State& state, RawRead what) {
    (void)eeo_company();
    const std::string file = join_path(eeo_company().folder.path().string(), data::kDatabaseFileName);
    sqlite3* db = qal::testing::open_as_product(file);
    sqlite3_stmt* lines = nullptr;
    const std::string extra = what == RawRead::Old     ? ""
                              : what == RawRead::Hours ? ", e.VETERAN, d.TransID"
                                                       : ", d.RegEarnings, d.OvtEarnings, d.PremiumEarnings";
    const std::string sql =
        "SELECT d.CertID, d.EmployeeID, d.RegHours, d.OvtHours, d.PremiumHours, e.Sex, "
        "e.EthnicCode" +
        extra +
        " FROM PRDetail d JOIN PREmp e ON e.EmployeeID = d.EmployeeID WHERE d.Date "
        "BETWEEN ? AND ? ORDER BY d.Date";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &lines, nullptr) != SQLITE_OK) std::abort();
    const int columns = sqlite3_column_count(lines);
    long long sum = 0;
    for (auto _ : state) {
        sqlite3_reset(lines);
        sqlite3_bind_int64(lines, 1, make_date(1, 1, kYear));
        sqlite3_bind_int64(lines, 2, make_date(12, 31, kYear));
        while (sqlite3_step(lines) == SQLITE_ROW) {
            sum += sqlite3_column_int64(lines, 2) + sqlite3_column_int64(lines, 3) +
                   sqlite3_column_int64(lines, 4);
            benchmark::DoNotOptimize(sqlite3_column_text(lines, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(lines, 5));
            benchmark::DoNotOptimize(sqlite3_column_text(lines, 6));
            for (int c = 7; c < columns; ++c) sum += sqlite3_column_int64(lines, c);
        }
    }
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(lines);
    sqlite3_close(db);
}
BENCHMARK_CAPTURE(BM_RawScanOfTheLines, Old, RawRead::Old)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RawScanOfTheLines, Hours, RawRead::Hours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RawScanOfTheLines, Wages, RawRead::Wages)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 2,000-case log made into a PDF (letter paper), then the summary's hours and counts.
void BM_OshaLogToPdf(benchmark::State& state, bool installed_maker) {
    const std::uint32_t id = eeo_company().log;
    if (installed_maker) core::install_report_pdf_generator();
    ProcedureRun r;
    long total = 0;
    for (auto _ : state) {
        r.run("PrintOSHAForm300Letter", id);
        total += r.pages;
    }
    if (installed_maker) core::remove_report_pdf_generator();
    if (r.pages == 0 || !file_exists(r.pdf)) state.SkipWithError("the log made no PDF");
    state.counters["cases"] = kCases;
    state.counters["pages"] = r.pages;
    state.counters["pages/s"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
// The pages' own drawing, and the PDF maker the module installs when it loads.
BENCHMARK_CAPTURE(BM_OshaLogToPdf, DrawnDirect, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OshaLogToPdf, InstalledMaker, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Osha300aHours(benchmark::State& state) {
    const std::uint32_t id = eeo_company().log;
    ProcedureRun r;
    for (auto _ : state) r.run("PrintOSHAForm300a", id);
    if (r.pages == 0) state.SkipWithError("the summary printed nothing");
    state.counters["paychecks"] = kEmployees * kWeeks;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_Osha300aHours)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
