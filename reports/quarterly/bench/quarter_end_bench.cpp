// The federal and local quarter-end reports over 500 employees paid weekly for a year (52 paychecks
// of 10 lines each) in two states and three localities: each run's time and pages a second, beside
// raw SQLite reading the same rows (and, for the federal run, writing the repaired FUTA wages back).
// Counters: x_raw_sqlite (the run's time over raw SQLite's) and maxrss_growth_kb (memory kept after
// the runs; flat when the second and later runs keep nothing). The standard state run (its taxable
// accrual rebuild reading the year's paychecks and lines) sits beside the same raw read. Each
// report is also made into a PDF, its pages a second to set beside the report bench's raw cairo
// anchor, which runs in the same binary (BM_RawCairoPdf: the goal is at least half its rate).
// The *Split cases part each PDF run in two: gather_ms (the run until its pages are handed to the
// preview, less the band drawing) and draw_pdf_pages_per_s (the band drawing plus the PDF made from
// the pages), keeping the whole run's pages_per_s beside them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/quarterly/QuarterEndRun.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
using data::Level;

constexpr std::uint32_t kEmployees = 500;
constexpr int kWeeks = 52;
constexpr int kLines = 10;
const char* const kLocalities[] = {"LA", "SF", "HOU"};

long max_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

struct Company {
    qal::testing::TempFolder folder;
    std::uint32_t federal = 0, local = 0, state = 0;
};

// The company, made once: set-up, fiscal periods by month, employees with their prior figures and
// a year of weekly paychecks written as the posting controller leaves them.
Company& company() {
    static Company* c = [] {
        auto* made = new Company;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = made->folder.path().string();
        if (sign_in(who) != 0 || !posting::sample::write_setup()) std::abort();
        for (std::uint16_t p = 1; p <= 12; ++p) {
            GLF.FiscalPeriod = p;
            if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP) != Level::Benign) std::abort();
            GLF.StartDate = make_date(p, 1, 2024);
            GLF.EndDate = last_day_of_month(p, 2024);
            GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
            if (Access_GLFISCAL().Update() != Level::Benign) std::abort();
        }
        for (auto [id, state] : {std::pair{"SF", "CA"}, std::pair{"HOU", "TX"}}) {
            (void)Access_PRLocal().PrimeRecord();
            PRLO.LocalID = id;
            PRLO.LocalName = id;
            PRLO.StateID = state;
            if (Access_PRLocal().Insert() != Level::Benign) std::abort();
        }
        data::Transaction t({&Access_PREmp(), &Access_PREmpL(), &Access_PRPrior(), &Access_PRPriorL(),
                             &Access_PRPriorS(), &Access_PRTrans(), &Access_PRDetail()},
                            5);
        std::int32_t trans = 0;
        data::InsertBatch checks(Access_PRTrans()), lines(Access_PRDetail());
        for (std::uint32_t e = 1; e <= kEmployees; ++e) {
            if (!posting::sample::write_employee({e, "Employee " + std::to_string(e)})) std::abort();
            PRE.EmployeeID = e;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) std::abort();
            PRE.Status = 1;
            PRE.FirstName = "Pat";
            if (Access_PREmp().Update() != Level::Benign) std::abort();
            const char* locality = kLocalities[e % 3];
            (void)Access_PREmpL().PrimeRecord();
            PREL.EmployeeID = e;
            PREL.LocalityID = locality;
            if (Access_PREmpL().Insert() != Level::Benign) std::abort();
            const Decimal weekly = Decimal(600 + static_cast<int>(e % 40) * 10);
            (void)Access_PRPrior().PrimeRecord();
            PRP.EmployeeID = e;
            PRP.EarningsYear = 2024;
            (void)Access_PRPriorL().PrimeRecord();
            PRPL.EmployeeID = e;
            PRPL.LocalityID = locality;
            PRPL.EarningsYear = 2024;
            // The state figures of the employees whose lines are in California.
            (void)Access_PRPriorS().PrimeRecord();
            PRPS.EmployeeID = e;
            PRPS.StateID = "CA";
            PRPS.EarningsYear = 2024;
            for (int w = 0; w < kWeeks; ++w) {
                const Day date = make_date(1, 5, 2024) + 7 * w;
                const int q = (month_of(date) + 2) / 3;
                auto& gross = q == 1   ? PRP.Q1FedGrossUser
                              : q == 2 ? PRP.Q2FedGrossUser
                              : q == 3 ? PRP.Q3FedGrossUser
                                       : PRP.Q4FedGrossUser;
                gross += weekly;
                PRP.YTDFedGrossUser += weekly;
                auto& lg = q == 1   ? PRPL.Q1LocalGrossUser
                           : q == 2 ? PRPL.Q2LocalGrossUser
                           : q == 3 ? PRPL.Q3LocalGrossUser
                                    : PRPL.Q4LocalGrossUser;
                lg += weekly;
                PRPL.YTDLocalGrossUser += weekly;
                auto& sg = q == 1   ? PRPS.Q1StateGrossUser
                           : q == 2 ? PRPS.Q2StateGrossUser
                           : q == 3 ? PRPS.Q3StateGrossUser
                                    : PRPS.Q4StateGrossUser;
                sg += weekly;
                PRPS.YTDStateGrossUser += weekly;
                (void)Access_PRTrans().PrimeRecord();
                PRTR.TransID = ++trans;
                PRTR.EmployeeID = e;
                PRTR.CheckDate = date;
                PRTR.PeriodEndDate = date;
                PRTR.FPPaid = static_cast<std::uint16_t>(month_of(date));
                PRTR.Paid = 1;
                PRTR.GrossPay = weekly;
                PRTR.FedWages = weekly;
                PRTR.FUTAWages = D("1.00");  // stale: the federal run repairs them
                PRTR.RegHours = Decimal(40);
                if (checks.Add() != Level::Benign) std::abort();
                for (int l = 0; l < kLines; ++l) {
                    (void)Access_PRDetail().PrimeRecord();
                    PRDET.TransID = trans;
                    PRDET.EmployeeID = e;
                    PRDET.RecordType = 2;
                    PRDET.Amount = weekly / kLines;
                    PRDET.FUTAWages = D("0.10");
                    PRDET.UnempState = e % 2 ? "CA" : "TX";
                    PRDET.State = PRDET.UnempState;
                    PRDET.Locality = locality;
                    PRDET.LocWages = weekly / kLines;
                    PRDET.LocWith = (weekly / kLines / 100).to_double();
                    PRDET.PeriodEndDate = date;
                    if (lines.Add() != Level::Benign) std::abort();
                }
            }
            if (Access_PRPrior().Insert() != Level::Benign || Access_PRPriorL().Insert() != Level::Benign ||
                (e % 2 == 1 && Access_PRPriorS().Insert() != Level::Benign))
                std::abort();
        }
        if (checks.Flush() != Level::Benign || lines.Flush() != Level::Benign) std::abort();
        t.Commit();
        for (auto [type, id] :
             {std::pair{"F", &made->federal}, std::pair{"L", &made->local}, std::pair{"S", &made->state}}) {
            (void)Access_PRLimits().PrimeRecord();
            PRLIM.ReportTitle = "Bench";
            PRLIM.STATEFEDERAL = type;
            if (*type == 'S') {
                PRLIM.REPORTTYPE = "1";
                PRLIM.StateID = "CA";
            }
            PRLIM.QUARTER = 2;
            PRLIM.W2YEAR = 2024;
            PRLIM.PRINTORDER = "N";
            PRLIM.SELECTEDREF = 2;
            if (Access_PRLimits().Insert() != Level::Benign) std::abort();
            *id = PRLIM.LimitID;
        }
        EXECPR = 1;
        GLO.PRINTPREVIEW = 1;
        return made;
    }();
    return *c;
}

// Raw SQLite over the same rows: every paycheck and line of the year read, and (writes) every
// paycheck's and line's FUTA wages written back in one transaction.
double raw_seconds(bool writes) {
    const auto start = std::chrono::steady_clock::now();
    sqlite3* db = nullptr;
    const std::string path = (company().folder.path() / data::kDatabaseFileName).string();
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    long long sum = 0;
    for (const char* sql : {"SELECT TransID, EmployeeID, CheckDate, GrossPay, FUTAWages FROM PRTrans ORDER "
                            "BY EmployeeID, TransID",
                            "SELECT TransID, RecordType, Amount, FUTAWages, UnempState, FedUnempAccr FROM "
                            "PRDetail ORDER BY TransID"}) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) sum += sqlite3_column_int64(s, 0) + sqlite3_column_int64(s, 2);
        sqlite3_finalize(s);
    }
    if (writes) {
        for (const char* sql : {"UPDATE PRTrans SET FUTAWages = FUTAWages WHERE rowid = ?1",
                                "UPDATE PRDetail SET FUTAWages = FUTAWages WHERE rowid = ?1"}) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
            const long long rows = std::string(sql).find("PRTrans") != std::string::npos
                                       ? kEmployees * kWeeks
                                       : kEmployees * kWeeks * kLines;
            for (long long r = 1; r <= rows; ++r) {
                sqlite3_bind_int64(s, 1, r);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
            sqlite3_finalize(s);
        }
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One run of the report through a scripted session; on_preview sees the pages as they reach the
// preview.
template <typename OnPreview>
void call_report(const char* procedure, std::uint32_t id, bool pdf, OnPreview on_preview) {
    Company& c = company();
    framework::ScriptedSession s;
    s.on_window(procedure, [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    s.on_preview("", [&](const report::PreviewRequest& r) {
        on_preview(r);
        return report::PreviewAnswer{.make_pdf = pdf};
    });
    const std::string file = (c.folder.path() / "quarter.pdf").string();
    s.on_file_dialog("PDF File Name and Location", file);
    s.always_message("View PDF?", "No");
    SessionScope scope(s);
    PDFFILENAME = file;
    ReportFilter = std::to_string(id);
    (void)ProcedureTable::instance().call(procedure);
}

void run_report(benchmark::State& state, const char* procedure, std::uint32_t id, bool writes,
                bool pdf = false) {
    const double raw = raw_seconds(writes);
    long pages = 0;
    double seconds = 0;
    const long rss = max_rss_kb();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        call_report(procedure, id, pdf,
                    [&](const report::PreviewRequest& r) { pages += static_cast<long>(r.pages->size()); });
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["pages_per_s"] = seconds > 0 ? static_cast<double>(pages) / seconds : 0;
    state.counters["x_raw_sqlite"] = raw > 0 ? seconds / static_cast<double>(state.iterations()) / raw : 0;
    state.counters["maxrss_growth_kb"] = static_cast<double>(max_rss_kb() - rss);
}

void BM_FederalQuarterEnd(benchmark::State& state) {
    run_report(state, "PrintFedEndOfQuarter", company().federal, true);
}
BENCHMARK(BM_FederalQuarterEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LocalQuarterEnd(benchmark::State& state) {
    run_report(state, "PrintLocalEndOfQuarter", company().local, false);
}
BENCHMARK(BM_LocalQuarterEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StateQuarterEnd(benchmark::State& state) {
    run_report(state, "PrintStateEndofQuarter", company().state, false);
}
BENCHMARK(BM_StateQuarterEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same runs made into PDFs: pages a second beside BM_RawCairoPdf.
void BM_FederalQuarterEndToPdf(benchmark::State& state) {
    run_report(state, "PrintFedEndOfQuarter", company().federal, true, true);
}
BENCHMARK(BM_FederalQuarterEndToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StateQuarterEndToPdf(benchmark::State& state) {
    run_report(state, "PrintStateEndofQuarter", company().state, false, true);
}
BENCHMARK(BM_StateQuarterEndToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LocalQuarterEndToPdf(benchmark::State& state) {
    run_report(state, "PrintLocalEndOfQuarter", company().local, false, true);
}
BENCHMARK(BM_LocalQuarterEndToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// One PDF run of the report parted into its gathering and its drawing to the PDF: the drawing is
// the runs' band printing (quarter_end_drawing_time) and everything after the pages reach the
// preview (the PDF made from them, then the end of the run).
void run_report_split(benchmark::State& state, const char* procedure, std::uint32_t id, bool writes) {
    using Clock = std::chrono::steady_clock;
    const double raw = raw_seconds(writes);
    long pages = 0;
    double whole = 0, gathering = 0, drawing = 0;
    for (auto _ : state) {
        Clock::time_point shown{};
        std::chrono::nanoseconds drawn_at_preview{};
        const std::chrono::nanoseconds drawn_before = reports::quarter_end_drawing_time();
        const auto start = Clock::now();
        call_report(procedure, id, true, [&](const report::PreviewRequest& r) {
            shown = Clock::now();
            drawn_at_preview = reports::quarter_end_drawing_time();
            pages += static_cast<long>(r.pages->size());
        });
        const auto end = Clock::now();
        if (shown == Clock::time_point{}) std::abort();  // no pages reached the preview
        const double bands = std::chrono::duration<double>(drawn_at_preview - drawn_before).count();
        whole += std::chrono::duration<double>(end - start).count();
        gathering += std::chrono::duration<double>(shown - start).count() - bands;
        drawing += bands + std::chrono::duration<double>(end - shown).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pages"] = static_cast<double>(pages) / n;
    state.counters["pages_per_s"] = whole > 0 ? static_cast<double>(pages) / whole : 0;
    state.counters["gather_ms"] = gathering / n * 1000;
    state.counters["draw_pdf_ms"] = drawing / n * 1000;
    state.counters["draw_pdf_pages_per_s"] = drawing > 0 ? static_cast<double>(pages) / drawing : 0;
    state.counters["gather_x_raw_sqlite"] = raw > 0 ? gathering / n / raw : 0;
}

void BM_FederalQuarterEndSplit(benchmark::State& state) {
    run_report_split(state, "PrintFedEndOfQuarter", company().federal, true);
}
BENCHMARK(BM_FederalQuarterEndSplit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StateQuarterEndSplit(benchmark::State& state) {
    run_report_split(state, "PrintStateEndofQuarter", company().state, false);
}
BENCHMARK(BM_StateQuarterEndSplit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LocalQuarterEndSplit(benchmark::State& state) {
    run_report_split(state, "PrintLocalEndOfQuarter", company().local, false);
}
BENCHMARK(BM_LocalQuarterEndSplit)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
