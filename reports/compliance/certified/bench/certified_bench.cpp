// The certified payroll report over a year of prevailing-wage work: 20 certified jobs, each with
// 30 workers paid every week of the year (31,200 paychecks, a distribution line and a deduction
// each). The current WH-347 of all 52 weeks made into a PDF reports its pages a second, to set
// beside the raw cairo anchor of the report bench in the same binary (at least half its pages a
// second); the same run writing CSV B or the California XML files should take under a second
// more than the print alone. The print runs at 4 and 16 times the jobs too. The California files of that year
// are also made on their own (the documents built and each file written whole), for their cost apart from the
// noise of printing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bench/report_bench.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/compliance/certified/CaliforniaXml.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/peak_memory.h"
#include "testing/bench/rounds.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kJobs = 20;
constexpr int kWeeks = 52;
constexpr int kWorkers = 30;
const Day kFirstWeek = make_date(1, 5, 2024);

struct CertifiedCompany {
    qal::testing::TempFolder folder;
    std::uint32_t definition = 0;
    int scale = 1;  // jobs kJobs times this
};

void bench_must(bool ok) {
    if (!ok) std::abort();
}
void bench_must(data::Level l) {
    bench_must(l == data::Level::Benign);
}

// One weekly paycheck on a certified job posted through the posting controller is the pattern:
// taken out and written again for every worker and week with the worker's own pay; kJobs times
// the scale jobs. One company at a time: a case of another scale makes its own in place of the last
// (the cases of a scale run together, the smallest first).
CertifiedCompany& certified_company(int scale = 1) {
    static std::unique_ptr<CertifiedCompany> c;
    if (c && c->scale == scale) return *c;
    c.reset([scale] {
        const int jobs = kJobs * scale;
        auto* made = new CertifiedCompany;
        made->scale = scale;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = made->folder.path().string();
        who.app_data_folder = who.data_path;
        who.ini_path = who.data_path;
        bench_must(sign_in(who) == 0 && posting::sample::write_setup());
        siblings::register_stand_ins();
        posting::register_posting_control();
        Access_Systems().Set();
        bench_must(Access_Systems().Next());
        SYS.FedTaxID = "48-1234567";
        bench_must(Access_Systems().Update());
        Access_PRCert().Clear();
        PRC.CertifiedID = "CARP";
        PRC.Description = "Carpenter";
        bench_must(Access_PRCert().TryInsert());
        for (int j = 1; j <= jobs; ++j) {
            Access_JCHeader().Clear();
            JCH.JOBID = std::to_string(1000 + j);
            JCH.JOBNAME = "Bridge " + std::to_string(j);
            JCH.Certified = 1;
            JCH.ManualPayrollNumber = 1;
            JCH.PayrollNumber = 1;
            JCH.Active = 1;
            JCH.ProjectID = "P-" + std::to_string(j);
            bench_must(Access_JCHeader().TryInsert());
        }
        bench_must(posting::sample::write_employee({.id = 1, .name = "Worker", .k401 = true}));
        posting::sample::SampleLine pay;
        pay.type = 1;
        pay.hours = Decimal{40};
        pay.rate = Decimal{40};
        pay.amount = Decimal{1600};
        pay.job = "1001";
        pay.craft = "CARP";
        bench_must(posting::sample::write_timesheet(1, 1, kFirstWeek, {pay}) != 0);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        bench_must(POSTTYPE == 99);
        POSTTYPE = 0;

        auto* backend = data::thread_backend();
        bench_must(backend->begin(60000).ok());
        PRTransRecord check;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;) check = PRTR;
        PRDetailRecord line;
        for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;) line = PRDET;
        PRTDedRecord deduction;
        for (Access_PRTDed().Set(); Access_PRTDed().Next() == data::Level::Benign;) deduction = PRTRD;
        PREmpRecord person;
        for (Access_PREmp().Set(); Access_PREmp().Next() == data::Level::Benign;) person = PRE;
        for (auto* f : {&Access_PRTrans(), &Access_PRDetail(), &Access_PRTDed(), &Access_PREmp()})
            for (f->Set(); f->Next() == data::Level::Benign;) bench_must(f->Delete());

        std::int32_t trans = 0;
        std::uint32_t detail = 0;
        for (int j = 1; j <= jobs; ++j)
            for (int w = 1; w <= kWorkers; ++w) {
                const std::uint32_t e = static_cast<std::uint32_t>((j - 1) * kWorkers + w);
                PRE = person;
                PRE.EmployeeID = e;
                PRE.LastName = "Worker " + std::to_string(e);
                PRE.FirstName = "Pat";
                PRE.FullName = "Pat Worker " + std::to_string(e);
                PRE.SSN = static_cast<std::int32_t>(100000000 + e);
                bench_must(Access_PREmp().TryInsert());
                for (int k = 0; k < kWeeks; ++k) {
                    PRTR = check;
                    PRTR.TransID = ++trans;
                    PRTR.EmployeeID = e;
                    PRTR.PeriodEndDate = kFirstWeek + 7 * k;
                    PRTR.CheckDate = PRTR.PeriodEndDate + 4;
                    PRTR.CheckNo = std::to_string(10000 + trans);
                    bench_must(Access_PRTrans().TryInsert());
                    PRDET = line;
                    PRDET.DETAILID = ++detail;
                    PRDET.TransID = PRTR.TransID;
                    PRDET.EmployeeID = e;
                    PRDET.JobID = std::to_string(1000 + j);
                    PRDET.Date = PRDET.PeriodEndDate = PRTR.PeriodEndDate;
                    bench_must(Access_PRDetail().TryInsert());
                    PRTRD = deduction;
                    PRTRD.TRANSID = static_cast<std::uint32_t>(PRTR.TransID);
                    bench_must(Access_PRTDed().TryInsert());
                }
            }
        bench_must(backend->commit().ok());

        Access_PRLimits().UseFile();
        bench_must(Access_PRLimits().PrimeRecord());
        reports::compliance::certified::prime_certified_defaults();
        PRLIM.ReportTitle = "A year of WH-347";
        PRLIM.REPORTTYPE = reports::compliance::certified::kTypeWh347;
        PRLIM.USERID = "ADM";
        PRLIM.DATEFROM = kFirstWeek;
        PRLIM.DATETO = kFirstWeek + 7 * (kWeeks - 1);
        PRLIM.W2YEAR = 1;
        PRLIM.W2Filename = who.data_path;
        bench_must(Access_PRLimits().TryInsert());
        made->definition = PRLIM.LimitID;
        PDFPATH = who.data_path;
        GLO.PRINTPREVIEW = 1;
        return made;
    }());
    return *c;
}

// Each job's week: its 30 workers on sheets of five, then its statement of compliance.
constexpr int kPagesAtOne = kJobs * kWeeks * ((kWorkers + 4) / 5 + 1);

double certified_peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The year's report through the server, with the definition's file kind; its pages made into a
// PDF. Round by round beside raw cairo drawing as many characters at the report's page density;
// every round's PDF must hold the year's pages and its pages the characters of the first round.
// The case's argument is the scale: kJobs times it jobs.
void BM_CertifiedYear(benchmark::State& state, std::uint8_t file_kind) {
    const int scale = static_cast<int>(state.range(0));
    const int kPages = kPagesAtOne * scale;
    const std::uint32_t id = certified_company(scale).definition;
    framework::ScriptedSession session;
    SessionScope scope(session);
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    session.on_window("PrintCertifiedReport", [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    int pages = 0;
    long characters = 0, first_characters = 0;  // counted outside the timing
    double counting = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        counting += qal::testing::seconds_of([&] { characters = core::characters_drawn(*r.pages); });
        return report::PreviewAnswer{.make_pdf = true};
    });
    const std::string pdf = join_path(certified_company(scale).folder.path().string(), "certified.pdf");
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    qal::testing::Peak peak;  // the run's own, its highest round
    qal::testing::run_paired(
        state, {.prepare =
                    [&] {
                        (void)remove_file(pdf);
                        pages = 0;
                        characters = 0;
                        counting = 0;
                        PRLIM.LimitID = id;
                        bench_must(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID));
                        PRLIM.MATERIAL = file_kind;
                        bench_must(Access_PRLimits().TryUpdate());
                        ReportFilter = std::to_string(id);
                    },
                .product =
                    [&] {
                        double seconds = 0;
                        const qal::testing::Peak round = qal::testing::peak_of([&] {
                            seconds = qal::testing::seconds_of(
                                [] { (void)ProcedureTable::instance().call("PRINTCERTSERVER"); });
                        });
                        if (round.peak_mb >= peak.peak_mb) peak = round;
                        return seconds - counting;
                    },
                .check = [&]() -> std::string {
                    if (first_characters == 0) first_characters = characters;
                    if (pages != kPages)
                        return std::to_string(pages) + " pages, not " + std::to_string(kPages);
                    if (const int in_pdf = core::pdf_pages(pdf); in_pdf != kPages)
                        return "the PDF holds " + std::to_string(in_pdf) + " pages";
                    if (characters != first_characters || characters == 0)
                        return "the pages draw " + std::to_string(characters) +
                               " characters, the first round's " + std::to_string(first_characters);
                    return {};
                },
                .anchor = [&] { return core::raw_cairo_seconds_for(characters, pages, pages); },
                .ratio_name = "x_raw_cairo"});
    core::put_of_raw_cairo_chars(state);
    state.counters["pages"] = pages;
    state.counters["chars_per_page"] = pages > 0 ? static_cast<double>(characters) / pages : 0;
    state.counters["paychecks"] = kJobs * scale * kWorkers * kWeeks;
    state.counters["peak_rss_MB"] = certified_peak_rss_mb();
    qal::testing::put_peak(state, peak, pages, "page");
}
void rounds_of_the_year(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(5))->UseManualTime()->Arg(1);
}
BENCHMARK_CAPTURE(BM_CertifiedYear, PrintOnly, 0)->Apply(rounds_of_the_year);
BENCHMARK_CAPTURE(BM_CertifiedYear, CsvB, 5)->Apply(rounds_of_the_year);
BENCHMARK_CAPTURE(BM_CertifiedYear, CaliforniaXml, 2)->Apply(rounds_of_the_year);
// The print at 4 and 16 times the jobs, after every case of the year at its own size (one company
// at a time); a round at 16 times is minutes long, so it takes three.
[[maybe_unused]] const bool larger_years = [] {
    if (qal::testing::once()) return false;
    for (const auto& [scale, rounds] : {std::pair{4, 5}, std::pair{16, 3}})
        benchmark::RegisterBenchmark("BM_CertifiedYear/PrintOnly", BM_CertifiedYear, std::uint8_t{0})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(rounds)
            ->UseManualTime()
            ->Arg(scale);
    return true;
}();

// The year's 1,040 California documents of 30 workers each, built and written into a folder as
// the run writes them (each file through its temporary file), without printing.
void BM_CaliforniaFilesAlone(benchmark::State& state) {
    qal::testing::TempFolder folder;
    SystemsRecord company;
    company.FedTaxID = "48-1234567";
    reports::compliance::certified::CraftBlock block;
    for (std::size_t d = 0; d < 5; ++d) block.reg[d] = Decimal{8};
    block.hours = Decimal{40};
    block.gross = block.wages = Decimal{1600};
    block.rate_reg = Decimal{40};
    reports::compliance::certified::CaliforniaEntry entry;
    entry.full_name = "Pat Worker";
    entry.street = "1 Main St";
    entry.city = "Fresno";
    entry.state = "CA";
    entry.zip = "93650";
    entry.work_class = "Carpenter";
    reports::compliance::certified::PaycheckFigures paycheck;
    paycheck.net = Decimal{1600};
    entry.figures = {&block, &paycheck};
    entry.all_work = Decimal{1600};
    std::size_t files = 0;
    for (auto _ : state) {
        for (int j = 1; j <= kJobs; ++j) {
            JCH.ProjectID = "P-" + std::to_string(j);
            for (int k = 0; k < kWeeks; ++k) {
                const Day end = kFirstWeek + 7 * k;
                reports::compliance::certified::CaliforniaPayroll doc(
                    company, static_cast<std::uint32_t>(k + 1), end, false);
                for (int w = 1; w <= kWorkers; ++w) {
                    entry.identification = std::to_string(100000000 + w);
                    paycheck.check_no = std::to_string(10000 + w);
                    doc.add(entry);
                }
                if (!doc.save(reports::compliance::certified::CaliforniaPayroll::file_name(
                                  folder.path().string(), company, end))
                         .empty())
                    state.SkipWithError("a file could not be written");
                ++files;
            }
        }
    }
    state.counters["files"] = static_cast<double>(files) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CaliforniaFilesAlone)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(3))
    ->UseRealTime();

}  // namespace
