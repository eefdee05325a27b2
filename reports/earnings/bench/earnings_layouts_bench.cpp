// The earnings-detail layout over a year of weekly payrolls: 500 employees, 52 weeks, 10 lines a
// paycheck (26,000 paychecks, 260,000 rows), beside a raw SQLite read of the same join. The
// writer's sample layout runs the whole detail to page files and to one PDF (pages a second, the
// time a page, rows a second and the multiple of the raw read, the peak memory's growth, the PDF
// step's own pages a second), and a layout filtered to one quarter, whose filter goes to SQL,
// takes about a quarter of the time. Set beside report_writer_bench (time a page, within twice
// it) and core's report_bench (raw cairo pages a second, the PDF step at half of it or more).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/components/report_writer/layout.h"
#include "platform/components/report_writer/runtime_report.h"
#include "platform/components/report_writer/sample_layouts.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/earnings/EarningsLayouts.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/rounds.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kEmployees = 500;
constexpr int kWeeks = 52;
constexpr int kLines = 10;
const Day kFirstWeek = make_date(1, 5, 2024);

struct Company {
    qal::testing::TempFolder folder;
};

// One week posted through the posting controller, then copied into the other 51 weeks.
Company& company() {
    static Company* c = [] {
        auto* made = new Company;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.company_name = "Bench Builders";
        who.data_path = made->folder.path().string();
        who.app_data_folder = who.data_path;
        who.ini_path = who.data_path;
        if (sign_in(who) != 0 || !posting::sample::write_setup()) std::abort();
        siblings::register_stand_ins();
        posting::register_posting_control();
        for (int e = 1; e <= kEmployees; ++e) {
            if (!posting::sample::write_employee(
                    {static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)}))
                std::abort();
            std::vector<posting::sample::SampleLine> lines;
            for (int l = 0; l < kLines; ++l) {
                posting::sample::SampleLine line;
                line.type = 1;
                line.hours = Decimal{4};
                line.rate = Decimal{18 + (e + l) % 9};
                line.job = "J" + std::to_string(100 + l);
                lines.push_back(line);
            }
            if (!posting::sample::write_timesheet(1, static_cast<std::uint32_t>(e), kFirstWeek, lines))
                std::abort();
        }
        posting::sample::tag_batches({1});
        posting::PostingControl();
        if (POSTTYPE != 99) std::abort();
        POSTTYPE = 0;

        std::vector<PRTransRecord> checks;
        std::vector<PRDetailRecord> lines;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;) checks.push_back(PRTR);
        for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;)
            lines.push_back(PRDET);
        std::int32_t top_trans = 0;
        std::uint32_t top_detail = 0;
        for (const auto& p : checks) top_trans = std::max(top_trans, p.TransID);
        for (const auto& d : lines) top_detail = std::max(top_detail, d.DETAILID);
        auto* backend = data::thread_backend();
        if (!backend->begin(60000).ok()) std::abort();
        for (int w = 0; w < kWeeks; ++w) {
            for (PRTransRecord p : checks) {
                p.TransID += w * top_trans;
                p.PeriodEndDate = kFirstWeek + 7 * w;
                p.CheckDate = p.PeriodEndDate + 4;
                PRTR = p;
                if (w == 0) {
                    // The posted week itself: dated as paid.
                    if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) != data::Level::Benign) std::abort();
                    PRTR = p;
                    if (Access_PRTrans().Update() != data::Level::Benign) std::abort();
                } else if (Access_PRTrans().TryInsert() != data::Level::Benign) {
                    std::abort();
                }
            }
            if (w == 0) continue;
            for (PRDetailRecord d : lines) {
                d.TransID += w * top_trans;
                d.DETAILID += static_cast<std::uint32_t>(w) * top_detail;
                d.Date += 7 * w;
                d.PeriodEndDate += 7 * w;
                PRDET = d;
                if (Access_PRDetail().TryInsert() != data::Level::Benign) std::abort();
            }
        }
        if (!backend->commit().ok()) std::abort();
        PDFPATH = who.data_path;
        EXECPR = 1;
        // The writer's sample, and the same filtered to the second quarter.
        std::string why;
        if (!rw::name_layout(who.data_path, "PrintEarningsDetailVL.rpt", why)) std::abort();
        auto sample = rw::load_layout_file(join_path(who.data_path, "PrintEarningsDetailVL.rpt"));
        auto* layout = std::get_if<rw::Layout>(&sample);
        if (!layout) std::abort();
        layout->filter = "PRTR:CheckDate >= " + std::to_string(make_date(4, 1, 2024)) +
                         " AND PRTR:CheckDate <= " + std::to_string(make_date(6, 30, 2024));
        if (rw::save_layout_file(*layout, join_path(who.data_path, "Quarter.rpt"))) std::abort();
        return made;
    }();
    return *c;
}

std::string database() {
    return join_path(company().folder.path().string(), data::kDatabaseFileName);
}

long max_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

double raw_rows_per_second = 0;

// The layout's join read raw: every paycheck in the layout's order, its employee and its lines.
void BM_RawReadOfTheJoin(benchmark::State& state) {
    (void)company();
    sqlite3* db = qal::testing::open_as_product(database());
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(
            db,
            "SELECT t.*, e.*, d.* FROM PRTrans t LEFT JOIN PREmp e ON e.EmployeeID = t.EmployeeID"
            " LEFT JOIN PRDetail d ON d.TransID = t.TransID"
            " ORDER BY t.EmployeeID, t.CheckDate, t.rowid, d.rowid",
            -1, &s, nullptr) != SQLITE_OK)
        std::abort();
    std::int64_t rows = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::int64_t sum = 0;
        sqlite3_reset(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++rows;
            for (int c = 0, n = sqlite3_column_count(s); c < n; ++c) sum += sqlite3_column_bytes(s, c);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    raw_rows_per_second = static_cast<double>(rows) / seconds;
    state.counters["rows_per_second"] = raw_rows_per_second;
}
BENCHMARK(BM_RawReadOfTheJoin)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(qal::testing::rounds(3));

double whole_seconds = 0;

// Runs the named layout of the detail report; the preview answers `answer`. Adds the pages made.
void run_detail(const char* layout, const report::PreviewAnswer& answer, std::size_t& pages) {
    framework::ScriptedSession session;
    SessionScope scope(session);
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages += r.pages ? r.pages->size() : 0;
        return answer;
    });
    session.always_message("View PDF?", "No");
    auto& settings = rw::report_writer_settings();
    settings.REPORTSEARCHPATH = company().folder.path().string();
    settings.REPORTFILENAME = layout;
    reports::earnings::PrintEarningsDetailVL();
    if (!session.problems().empty()) std::abort();
}

void detail_case(benchmark::State& state, const char* layout, const report::PreviewAnswer& answer) {
    (void)company();
    std::size_t pages = 0;
    long rss_first = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        run_detail(layout, answer, pages);
        if (rss_first == 0) rss_first = max_rss_kb();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    const double rows = static_cast<double>(Access_PRDetail().Records());
    state.counters["pages_per_run"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
    state.counters["ms_per_page"] =
        1000.0 * seconds / (static_cast<double>(pages) / static_cast<double>(state.iterations()));
    state.counters["max_rss_growth_kb"] = static_cast<double>(max_rss_kb() - rss_first);
    if (std::string(layout) == "PrintEarningsDetailVL.rpt" && !answer.make_pdf) {
        whole_seconds = seconds;
        state.counters["rows_per_second"] = rows / seconds;
        if (raw_rows_per_second > 0)
            state.counters["times_raw_read"] = (rows / raw_rows_per_second) / seconds;
    }
    if (answer.make_pdf && whole_seconds > 0 && seconds > whole_seconds)
        // The PDF made from the pages alone: the run to PDF less the run to page files.
        state.counters["pdf_step_pages_per_second"] =
            static_cast<double>(pages) / static_cast<double>(state.iterations()) / (seconds - whole_seconds);
    if (std::string(layout) == "Quarter.rpt" && whole_seconds > 0)
        state.counters["share_of_whole_time"] = seconds / whole_seconds;
}

void BM_WholeDetailToPageFiles(benchmark::State& state) {
    detail_case(state, "PrintEarningsDetailVL.rpt", {});
}
void BM_WholeDetailToPdf(benchmark::State& state) {
    detail_case(state, "PrintEarningsDetailVL.rpt", {.make_pdf = true});
}
void BM_OneQuarterToPageFiles(benchmark::State& state) {
    detail_case(state, "Quarter.rpt", {});
}
BENCHMARK(BM_WholeDetailToPageFiles)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(qal::testing::rounds(2));
BENCHMARK(BM_WholeDetailToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_OneQuarterToPageFiles)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(qal::testing::rounds(2));

}  // namespace
