// The railroad forms over a year of a large railroad company: 5,000 employees with their year's
// prior figures and 26 paid paychecks each (130,000 paychecks, a distribution line each). The CT-1
// figures of the set-up (lines 1-10 from the prior figures, the liability by day from the
// paychecks) should take under a second; Form BA-3 (15 employees a page, 334 pages) made into a
// PDF through its procedure reports its pages a second and the peak resident memory, to set beside
// the raw cairo anchor of the report bench, which runs in the same binary (at least half its pages
// a second, the peak flat).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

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
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/compliance/railroad/Ct1Figures.h"
#include "reports/compliance/railroad/RailroadModule.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
namespace rr = qal::reports::compliance::railroad;

constexpr int kEmployees = 5000;
constexpr int kChecks = 26;
constexpr int kYear = 2024;

struct Company {
    qal::testing::TempFolder folder;
    std::uint32_t ba3 = 0;
};

void must(bool ok) {
    if (!ok) std::abort();
}
void must(data::Level l) {
    must(l == data::Level::Benign);
}

// A railroad company: Tier I in the Social Security and Medicare fields, Tier II at its 2024 rates
// and limits, and a user who may print full social security numbers.
void railroad_setup() {
    Access_Systems().Set();
    must(Access_Systems().Next());
    SYS.PAYROLLTYPE = 1;
    SYS.T2Deduct = SYS.T2Accrual = "2110";
    SYS.COMPANYNAME = "Prairie Short Line";
    SYS.FedTaxID = "48-1234567";
    must(Access_Systems().Update());
    Access_PRTAXYR().Set();
    must(Access_PRTAXYR().Next());
    PRTY.T2EMPLERATE = Decimal::from_text("4.9");
    PRTY.T2EMPLRRATE = Decimal::from_text("13.1");
    PRTY.T2EMPLELIMIT = PRTY.T2EMPLRLIMIT = Decimal{125100};
    PRTY.MCLIMIT = Decimal{};
    must(Access_PRTAXYR().Update());
    Access_UserFile().Clear();
    USR.USERID = "ADM";
    USR.ViewConfidential = 1;
    if (Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign) {
        USR.ViewConfidential = 1;
        must(Access_UserFile().TryUpdate());
    } else {
        USR.USERID = "ADM";
        USR.ViewConfidential = 1;
        must(Access_UserFile().TryInsert());
    }
}

// One biweekly paycheck posted through the posting controller is the pattern: it is taken out and
// written again for every employee and pay date, with the employee's own pay, in one transaction.
Company& company() {
    // Removed at exit: its 85 MB database is not left behind in the temporary folder.
    static const std::unique_ptr<Company> c{[] {
        auto* made = new Company;
        must(posting::sample::sign_in_bench_company(made->folder.path().string()));
        siblings::register_stand_ins();
        posting::register_posting_control();
        railroad_setup();
        must(posting::sample::write_employee({.id = 1, .name = "Employee"}));
        posting::sample::SampleLine pay;
        pay.type = 1;
        pay.hours = Decimal{80};
        pay.rate = Decimal{30};
        must(posting::sample::write_timesheet(1, 1, make_date(1, 5, kYear), {pay}) != 0);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        must(POSTTYPE == 99);
        POSTTYPE = 0;

        // The pattern rows, removed; the copies take their places.
        auto* backend = data::thread_backend();
        must(backend->begin(60000).ok());
        PRTransRecord check;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;) check = PRTR;
        std::vector<PRDetailRecord> lines;
        for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;)
            lines.push_back(PRDET);
        PREmpRecord person;
        for (Access_PREmp().Set(); Access_PREmp().Next() == data::Level::Benign;) person = PRE;
        PRPriorRecord prior;
        for (Access_PRPrior().Set(); Access_PRPrior().Next() == data::Level::Benign;)
            if (PRP.EarningsYear == kYear) prior = PRP;
        for (auto* f : {&Access_PRTrans(), &Access_PRDetail(), &Access_PREmp(), &Access_PRPrior()})
            for (f->Set(); f->Next() == data::Level::Benign;) must(f->Delete());

        std::int32_t trans = 0;
        std::uint32_t detail = 0;
        for (std::uint32_t e = 1; e <= kEmployees; ++e) {
            // Pay from 1,500.00 to 9,340.00 a paycheck: some employees pass the Tier I and II limits.
            const Decimal gross = Decimal::from_parts(150000 + (e % 50) * 16000, 2);
            PRE = person;
            PRE.EmployeeID = e;
            PRE.LastName = "Employee " + std::to_string(e);
            PRE.FirstName = "Pat";
            PRE.Middle = "Q";
            PRE.FullName = "Pat Employee " + std::to_string(e);
            PRE.SSN = static_cast<std::int32_t>(100000000 + e);
            PRE.RegularRate = 25.5;
            must(Access_PREmp().TryInsert());
            PRP = prior;
            PRP.RECORDID = e;
            PRP.EmployeeID = e;
            PRP.EarningsYear = kYear;
            PRP.YTDFedGrossUser = gross * Decimal{kChecks};
            PRP.YTDSickDollarsUser = e % 10 == 0 ? Decimal{400} : Decimal{};
            must(Access_PRPrior().TryInsert());
            for (int k = 0; k < kChecks; ++k) {
                PRTR = check;
                PRTR.TransID = ++trans;
                PRTR.EmployeeID = e;
                PRTR.PeriodEndDate = make_date(1, 5, kYear) + 14 * k;
                PRTR.CheckDate = PRTR.PeriodEndDate + 4;
                PRTR.Paid = 2;
                PRTR.CheckNo = std::to_string(10000 + trans);
                PRTR.GrossPay = gross;
                must(Access_PRTrans().TryInsert());
                for (PRDetailRecord d : lines) {
                    d.DETAILID = ++detail;
                    d.TransID = PRTR.TransID;
                    d.EmployeeID = e;
                    d.Date = d.PeriodEndDate = PRTR.PeriodEndDate;
                    d.Amount = gross;
                    d.RegRate = 20.0 + e % 15;
                    PRDET = d;
                    must(Access_PRDetail().TryInsert());
                }
            }
        }
        must(backend->commit().ok());

        Access_PRLimits().UseFile();
        must(Access_PRLimits().PrimeRecord());
        PRLIM.Report = "Railroad";
        PRLIM.ReportTitle = "BA-3 of the year";
        PRLIM.REPORTTYPE = "BA3";
        PRLIM.USERID = "ADM";
        PRLIM.W2YEAR = kYear;
        PRLIM.REFFROM = Decimal{1825};  // the monthly compensation limits of 8a and 8b
        PRLIM.REFTO = Decimal{1550};
        PRLIM.FPFROM = 150;  // the daily pay rate limit
        PRLIM.JobFrom = "12345";
        PRLIM.FPTO = 7;
        must(Access_PRLimits().TryInsert());
        made->ba3 = PRLIM.LimitID;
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

// The CT-1 set-up's figures for the year: lines 1-10, the lists of days and months, the taxes.
void BM_Ct1Figures(benchmark::State& state) {
    (void)company();
    rr::RailroadState& m = rr::RailroadModule();
    m.MODYEAR = kYear;
    std::size_t unlisted = 0;
    for (auto _ : state) unlisted = rr::compute_ct1_figures(m).size();
    if (unlisted != 0 || m.MODCT1TOTALLIABILITY.value().is_zero() || m.MODCT1LINECOMP[0].value().is_zero())
        state.SkipWithError("the figures are incomplete");
    state.counters["employees"] = kEmployees;
    state.counters["paychecks"] = kEmployees * kChecks;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_Ct1Figures)->Unit(benchmark::kMillisecond)->UseRealTime();

// Form BA-3 through its procedure, its pages made into a PDF by the pages' own drawing or by the
// installed PDF maker the module loads; pages a second and the peak.
void BM_Ba3ToPdf(benchmark::State& state, bool installed_maker) {
    const std::uint32_t id = company().ba3;
    if (installed_maker) core::install_report_pdf_generator();
    framework::ScriptedSession session;
    SessionScope scope(session);
    session.on_window("PrintFormBA3", [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    int pages = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        return report::PreviewAnswer{.make_pdf = true};
    });
    const std::string pdf = join_path(company().folder.path().string(), "ba3.pdf");
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    long total = 0;
    for (auto _ : state) {
        (void)remove_file(pdf);
        PRLIM.LimitID = id;
        must(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID));
        ReportFilter = std::to_string(id);
        (void)ProcedureTable::instance().call("PrintFormBA3");
        total += pages;
    }
    if (installed_maker) core::remove_report_pdf_generator();
    if (pages == 0 || !file_exists(pdf)) state.SkipWithError("the form made no PDF");
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK_CAPTURE(BM_Ba3ToPdf, DrawnDirect, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Ba3ToPdf, InstalledMaker, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
