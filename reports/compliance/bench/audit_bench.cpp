// The insurance audits over a year of 500 employees (five distribution lines a week each, about
// 130,000 posted lines with workers-compensation and liability classes, posted by the posting
// controller): each audit's gathering of the lines, and its whole run to a PDF, whose pages per
// second stand beside the raw cairo anchor of the report bench linked into the same binary. Each
// case shows the lines read, the pages, and the peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/transaction.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/compliance/glaudit/AuditRun.h"
#include "reports/compliance/glaudit/LBAuditFamily.h"
#include "reports/compliance/wcaudit/WCAuditFamily.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
namespace audit = qal::reports::compliance::glaudit;
namespace fs = std::filesystem;

constexpr int kAuditEmployees = 500;
constexpr int kAuditWeeks = 52;
constexpr int kAuditLinesPerWeek = 5;

double audit_peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// QALPR_AUDIT_BENCH_DATA names a folder to keep the posted year in: a later run finds it there
// and posts nothing (the runs of one tuning session then skip the posting).
const char* audit_kept_folder() {
    return std::getenv("QALPR_AUDIT_BENCH_DATA");
}

fs::path audit_bench_folder() {
    static const fs::path folder = [] {
        const char* kept = audit_kept_folder();
        if (!(kept && *kept)) {
            // Removed when the process ends: a year's posting is over 150 MB.
            static const qal::testing::TempFolder fresh;
            return fresh.path();
        }
        fs::create_directories(kept);
        return fs::path(kept);
    }();
    return folder;
}

// The year, written and posted once for every case.
void make_audit_year() {
    static bool made = false;
    if (made) return;
    made = true;
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = audit_bench_folder().string();
    const bool posted = audit_kept_folder() && fs::exists(audit_bench_folder() / "posted");
    if (sign_in(who) != 0 || (!posted && !posting::sample::write_setup())) std::abort();
    siblings::register_stand_ins();
    posting::register_posting_control();
    EXECPR = 1;
    COSTCODELEN = 10;
    PDFPATH = audit_bench_folder().string();
    if (posted) return;
    for (const char* c : {"5403", "8810"}) {
        Access_PRWC().Clear();
        PRWC.WCID = c;
        PRWC.DESCRIPTION = c;
        (void)Access_PRWC().TryInsert();
        Access_PRLiab().Clear();
        PRL.LBID = std::string("L") + c;
        PRL.Description = c;
        (void)Access_PRLiab().TryInsert();
        for (const char* st : {"CA", "TX"}) {
            Access_PRStWC().Clear();
            (void)Access_PRStWC().PrimeRecord();
            PRSW.STATEID = st;
            PRSW.WCID = c;
            PRSW.EMPLOYERRATE = 2.5;
            (void)Access_PRStWC().TryInsert();
            Access_PRStLiab().Clear();
            (void)Access_PRStLiab().PrimeRecord();
            PRSL.STATEID = st;
            PRSL.LBID = std::string("L") + c;
            PRSL.EMPLOYERRATE = 1.25;
            (void)Access_PRStLiab().TryInsert();
        }
    }
    const char* const codes[] = {"100       L", "200       M", "300       E", "400       L", ""};
    const char* const jobs[] = {"J100", "J200", "J300", "J100", ""};
    for (int e = 1; e <= kAuditEmployees; ++e)
        if (!posting::sample::write_employee(
                {static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)}))
            std::abort();
    std::vector<std::uint16_t> batches;
    for (int w = 0; w < kAuditWeeks; ++w) {
        const auto batch = static_cast<std::uint16_t>(w + 1);
        batches.push_back(batch);
        for (int e = 1; e <= kAuditEmployees; ++e) {
            std::vector<posting::sample::SampleLine> lines;
            for (int l = 0; l < kAuditLinesPerWeek; ++l) {
                posting::sample::SampleLine line;
                line.type = 1;
                line.hours = Decimal{8};
                line.rate = Decimal{20 + e % 9};
                line.state = e % 2 ? "TX" : "CA";
                line.job = jobs[l];
                line.cost_code = codes[l];
                lines.push_back(line);
            }
            if (!posting::sample::write_timesheet(batch, static_cast<std::uint32_t>(e),
                                                  make_date(1, 8, 2024) + 7 * w, lines))
                std::abort();
        }
    }
    // Each line's classes, as the timesheet window gives them from the employee.
    {
        data::UnitOfWork work({&Access_PRTimDet()});
        auto& td = Access_PRTimDet();
        std::vector<std::int64_t> rows;
        td.Set();
        while (td.Next() == data::Level::Benign) rows.push_back(td.Position());
        for (std::int64_t row : rows) {
            if (td.Reget(row) != data::Level::Benign) std::abort();
            const bool clerical = PRTD.EmployeeID % 5 == 0;
            PRTD.WCID = clerical ? "8810" : "5403";
            PRTD.WCState = PRTD.State.str();
            PRTD.WCEMPLRRATE = 2.5;
            PRTD.LiabID = clerical ? "L8810" : "L5403";
            PRTD.LBState = PRTD.State.str();
            PRTD.LBEMPLRRATE = 1.25;
            work.Update(td);
        }
        if (work.Commit() != data::Level::Benign) std::abort();
    }
    // The weeks ending late in December are posted on their own, their checks dated in December.
    framework::ScriptedSession answers;
    answers.always_message("Year-End Tax Calculation", "&December");
    SessionScope scope(answers);
    for (const auto& part : {std::vector<std::uint16_t>(batches.begin(), batches.end() - 2),
                             std::vector<std::uint16_t>(batches.end() - 2, batches.end())}) {
        posting::sample::tag_batches(part);
        posting::PostingControl();
        if (POSTTYPE != 99) std::abort();
        POSTTYPE = 0;
    }
    if (audit_kept_folder()) std::ofstream(audit_bench_folder() / "posted") << "posted\n";
}

std::uint32_t audit_definition(const char* family, std::uint8_t type) {
    Access_PRLimits().Clear();
    (void)Access_PRLimits().PrimeRecord();
    PRLIM.Report = family;
    PRLIM.ReportTitle = "Bench";
    PRLIM.USERID = "ADM";
    PRLIM.WCREPORTTYPE = type;
    PRLIM.QUARTER = 1;
    PRLIM.ORIENTATION = "P";
    PRLIM.LABOR = PRLIM.MATERIAL = PRLIM.SUBCONTRACT = PRLIM.EQUIPMENT = PRLIM.GENERAL = PRLIM.BURDEN = 1;
    if (Access_PRLimits().TryInsert() != data::Level::Benign) std::abort();
    return PRLIM.LimitID;
}

const audit::AuditFamily& audit_family(bool liability) {
    return liability ? reports::compliance::glaudit::lb_audit_family()
                     : reports::compliance::wcaudit::wc_audit_family();
}

// The lines the audit reads and keeps, folded into its class and state totals.
void BM_AuditGather(benchmark::State& state, bool liability, std::uint8_t type) {
    make_audit_year();
    const auto& f = audit_family(liability);
    const auto id = audit_definition(liability ? "LB Audit" : "WC Audit", type);
    std::int64_t kept = 0;
    for (auto _ : state) {
        PRLIM.LimitID = id;
        (void)Access_PRLimits().TryFetch(PRLIM_KEYLIMITID);
        const audit::AuditSelection sel(f, *audit::rules_for(f, type, false), false);
        std::map<std::pair<std::string, std::string>, Decimal> totals;
        kept = 0;
        sel.read([&](const audit::AuditLine& l) {
            totals[{l.class_key, l.class_state}] += l.amount;
            ++kept;
            return true;
        });
        benchmark::DoNotOptimize(totals);
    }
    state.counters["lines"] = double(kept);
    state.counters["peak_rss_MB"] = audit_peak_rss_mb();
}

// The whole audit through its family's dispatch, its pages made into a PDF.
void BM_AuditToPdf(benchmark::State& state, bool liability, std::uint8_t type) {
    make_audit_year();
    const auto id = audit_definition(liability ? "LB Audit" : "WC Audit", type);
    const fs::path pdf = audit_bench_folder() / "audit.pdf";
    int pages = 0;
    double seconds = 0;
    for (auto _ : state) {
        framework::ScriptedSession s;
        s.on_preview("", [&pages](const report::PreviewRequest& r) {
            pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
            return report::PreviewAnswer{.make_pdf = true};
        });
        s.on_file_dialog("PDF File Name and Location", pdf.string());
        s.always_message("View PDF", "No");
        s.always_message("Rate not found", "Ok");
        SessionScope scope(s);
        GLO.PRINTPREVIEW = 1;
        ReportFilter = std::to_string(id);
        const auto start = std::chrono::steady_clock::now();
        (void)ProcedureTable::instance().call(liability ? "PRINTLBSERVER" : "PRINTWCSERVER");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (pages == 0 || !fs::exists(pdf)) state.SkipWithError("no PDF was made");
    }
    state.counters["pages"] = pages;
    state.counters["pages/s"] = seconds > 0 ? pages * double(state.iterations()) / seconds : 0;
    state.counters["peak_rss_MB"] = audit_peak_rss_mb();
}

BENCHMARK_CAPTURE(BM_AuditGather, gl_by_job, true, audit::kAuditByJob)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AuditGather, gl_by_employee_weekly, true, audit::kAuditByEmployee)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AuditGather, wc_by_state, false, audit::kAuditByState)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AuditGather, wc_by_employee_weekly, false, audit::kAuditByEmployee)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AuditToPdf, gl_by_job, true, audit::kAuditByJob)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_AuditToPdf, gl_by_employee_weekly, true, audit::kAuditByEmployee)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_AuditToPdf, wc_by_state, false, audit::kAuditByState)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_AuditToPdf, wc_by_employee_weekly, false, audit::kAuditByEmployee)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
