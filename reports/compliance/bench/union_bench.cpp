// The month-end union reports over a year of 500 union employees (a paycheck a week each, five
// distribution lines under the employee's wage table, three employer fringes a table: 26,000
// paychecks, 130,000 lines, 78,000 union transactions, posted by the posting controller). Each
// case shows the gathering of a month and of the year (the report run's own walk and its figures
// once per paycheck and table), and the summary's and the detail's whole run to a PDF, whose pages
// per second stand beside the raw cairo anchor of the report bench linked into the same binary;
// with the transactions kept, the pages, the peak resident memory of the process (the posting's)
// and how far the case's own peak rose above what it started from.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/compliance/union/UnionMonthEnd.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
namespace fs = std::filesystem;

constexpr int kUnionEmployees = 500;
constexpr int kUnionWeeks = 52;
constexpr int kUnionLinesPerWeek = 5;

double union_peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// The resident high-water mark since the last reset (VmHWM), so a case shows its own peak and
// not the posting's before it; 0 where the kernel does not tell.
double union_status_mb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}
// Answers the resident memory the case starts from.
double union_reset_case_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return union_status_mb("VmRSS:");
}

// The bench's company folder, removed when the process ends (a year's posting is over 100 MB).
fs::path union_bench_folder() {
    static const qal::testing::TempFolder folder;
    return folder.path();
}

void union_put(data::FileManager& f) {
    if (f.TryInsert() != data::Level::Benign) std::abort();
}

// Two unions over three wage tables, three employer fringes on each table.
void write_union_tables() {
    for (auto [id, name] : {std::pair{101, "Carpenters Local 101"}, std::pair{205, "Laborers Local 205"}}) {
        Access_PRUnHd().Clear();
        PRUH.UNIONID = static_cast<std::uint16_t>(id);
        PRUH.Description = name;
        union_put(Access_PRUnHd());
    }
    struct Table {
        std::uint16_t id;
        const char *union_id, *name;
    };
    for (const Table& t : {Table{1, "101", "Carpenters Journeyman"}, Table{2, "101", "Carpenters Apprentice"},
                           Table{3, "205", "Laborers"}}) {
        Access_PRUnTabl().Clear();
        PRUT.TABLEID = t.id;
        PRUT.UNIONID = t.union_id;
        PRUT.Description = t.name;
        union_put(Access_PRUnTabl());
    }
    struct Fringe {
        std::uint16_t id;
        const char *name, *abbreviation, *type;
        double rate;
    };
    const Fringe fringes[] = {{1, "Health & Welfare", "H&W", "W", 6.25},
                              {2, "Pension", "PENS", "H", 4.10},
                              {7, "Training Fund", "TRAIN", "R", 2.5}};
    for (const Fringe& f : fringes) {
        Access_PRFringe().Clear();
        PRF.FRINGEID = f.id;
        PRF.Description = f.name;
        PRF.Abbreviation = f.abbreviation;
        PRF.PAIDBY = "Employer";
        PRF.Account = "2180";
        union_put(Access_PRFringe());
    }
    for (std::uint16_t table = 1; table <= 3; ++table)
        for (const Fringe& f : fringes) {
            auto& ud = Access_PRUnDet();
            ud.Clear();
            if (ud.TryPrimeAutoInc() != data::Level::Benign) std::abort();
            PRUD.TABLEID = table;
            PRUD.FRINGEID = f.id;
            PRUD.TYPE = f.type;
            PRUD.PAIDBY = "Employer";
            PRUD.RATE = f.rate - 0.25 * table;
            PRUD.OVERTIMERATE = f.rate;
            union_put(ud);
        }
}

// The year, written and posted once for every case.
void make_union_year() {
    static bool made = false;
    if (made) return;
    made = true;
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = union_bench_folder().string();
    if (sign_in(who) != 0 || !posting::sample::write_setup()) std::abort();
    siblings::register_stand_ins();
    posting::register_posting_control();
    EXECPR = 1;
    COSTCODELEN = 10;
    PDFPATH = union_bench_folder().string();
    write_union_tables();
    for (int e = 1; e <= kUnionEmployees; ++e)
        if (!posting::sample::write_employee(
                {static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)}))
            std::abort();
    std::vector<std::uint16_t> batches;
    for (int w = 0; w < kUnionWeeks; ++w) {
        const auto batch = static_cast<std::uint16_t>(w + 1);
        batches.push_back(batch);
        for (int e = 1; e <= kUnionEmployees; ++e) {
            std::vector<posting::sample::SampleLine> lines;
            for (int l = 0; l < kUnionLinesPerWeek; ++l) {
                posting::sample::SampleLine line;
                line.type = 1;
                line.hours = Decimal{8};
                line.rate = Decimal{30 + e % 9};
                line.amount = line.hours * line.rate;
                line.craft = e % 3 == 2 ? "LAB" : "CARP";
                line.fringe_table = static_cast<std::uint16_t>(e % 3 + 1);
                lines.push_back(line);
            }
            if (!posting::sample::write_timesheet(batch, static_cast<std::uint32_t>(e),
                                                  make_date(1, 5, 2024) + 7 * w, lines))
                std::abort();
        }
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
}

// A "Union Report" definition as its form writes it: the summary or the detail by employee, the
// period end dates of June or of the whole year.
std::uint32_t union_definition(const char* type, bool month) {
    Access_PRLimits().Clear();
    if (Access_PRLimits().TryPrimeAutoInc() != data::Level::Benign) std::abort();
    PRLIM.Report = "Union Report";
    PRLIM.ReportTitle = "Bench";
    PRLIM.USERID = "ADM";
    PRLIM.REPORTTYPE = type;
    PRLIM.PRINTORDER = "E";
    PRLIM.REPORTBASEDON = "N";
    PRLIM.Groups = "Period End Date";
    PRLIM.ORIENTATION = "P";
    PRLIM.SELECTEDDATES = 1;
    PRLIM.DATEFROM = month ? make_date(6, 1, 2024) : make_date(1, 1, 2024);
    PRLIM.DATETO = month ? make_date(6, 30, 2024) : make_date(12, 31, 2024);
    union_put(Access_PRLimits());
    return PRLIM.LimitID;
}

// The month-end run's own walk over the union transactions, each paycheck's figures taken once
// per wage table as both reports take them; nothing printed.
class UnionGatherRun final : public reports::compliance::unions::MonthEndUnionRun {
  public:
    UnionGatherRun() : MonthEndUnionRun("UnionBenchGather", "Union Bench") {}
    std::int64_t kept = 0;
    void gather_once() {
        read_definition();
        std::set<std::pair<std::uint32_t, std::uint16_t>> counted;
        std::map<std::uint16_t, reports::compliance::unions::PayFigures> by_table;
        std::map<std::pair<std::uint16_t, std::uint16_t>, Decimal> by_fringe;
        kept = 0;
        gather([&](const reports::compliance::unions::KeptTransaction& k) {
            ++kept;
            by_fringe[{k.tx.UnionID, k.tx.FringeID}] += k.tx.AMOUNT;
            if (counted.insert({k.tx.TRANSID, k.tx.UnionID}).second)
                by_table[k.tx.UnionID] += figures_of(k.paycheck, k.tx.UnionID, true);
        });
        benchmark::DoNotOptimize(by_table);
        benchmark::DoNotOptimize(by_fringe);
    }

  private:
    report::ReportLayout layout() override { return {}; }
    void scan() override {}
};

void BM_UnionGather(benchmark::State& state, bool month) {
    make_union_year();
    const auto id = union_definition("S", month);
    UnionGatherRun run;
    const double start_mb = union_reset_case_peak();
    for (auto _ : state) {
        PRLIM.LimitID = id;
        (void)Access_PRLimits().TryFetch(PRLIM_KEYLIMITID);
        run.gather_once();
    }
    state.counters["transactions"] = double(run.kept);
    state.counters["peak_rss_MB"] = union_peak_rss_mb();
    state.counters["case_growth_MB"] = union_status_mb("VmHWM:") - start_mb;
}

// The whole report through the family's server, its pages made into a PDF.
void BM_UnionToPdf(benchmark::State& state, const char* type, bool month) {
    make_union_year();
    const auto id = union_definition(type, month);
    const fs::path pdf = union_bench_folder() / "union.pdf";
    int pages = 0;
    double seconds = 0;
    const double start_mb = union_reset_case_peak();
    for (auto _ : state) {
        fs::remove(pdf);
        framework::ScriptedSession s;
        s.on_preview("", [&pages](const report::PreviewRequest& r) {
            pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
            return report::PreviewAnswer{.make_pdf = true};
        });
        s.on_file_dialog("PDF File Name and Location", pdf.string());
        s.always_message("View PDF", "No");
        SessionScope scope(s);
        GLO.PRINTPREVIEW = 1;
        PRLIM.LimitID = id;
        (void)Access_PRLimits().TryFetch(PRLIM_KEYLIMITID);
        ReportFilter = std::to_string(id);
        const auto start = std::chrono::steady_clock::now();
        (void)ProcedureTable::instance().call("PRINTPRUNIONSERVER");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (pages == 0 || !fs::exists(pdf)) state.SkipWithError("no PDF was made");
    }
    state.counters["pages"] = pages;
    state.counters["pages/s"] = seconds > 0 ? pages * double(state.iterations()) / seconds : 0;
    state.counters["peak_rss_MB"] = union_peak_rss_mb();
    state.counters["case_growth_MB"] = union_status_mb("VmHWM:") - start_mb;
}

BENCHMARK_CAPTURE(BM_UnionGather, month, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnionGather, year, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnionToPdf, summary_month, "S", true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_UnionToPdf, detail_month, "D", true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_UnionToPdf, summary_year, "S", false)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
