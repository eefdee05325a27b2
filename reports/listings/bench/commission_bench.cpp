// The commission reports over 1,000 employees with 50,000 commission lines on 10,000 invoices and
// two years of weekly paychecks (104,000): the commission report with its payment detail made
// into a PDF for its pages a second, to set beside the raw cairo anchor of the report bench in the
// same binary (at least half); the profit-sharing report over 5,000 jobs with two managers each
// into a PDF (under two seconds); the peak resident memory after each.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARCUST.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVB.h"
#include "platform/data/records/ARINVCP.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/JCMANAGER.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/listings/commission/CommissionDefinition.h"
#include "reports/listings/commission/ProfitShareDefinition.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
namespace comm = qal::reports::listings::commission;

// Builds one synthetic company in a temporary folder, then times two report procedures against it.
// The first benchmark case to ask for the company pays for building it, before its timing loop
// starts, and the second reuses the same records. Records are filled through global buffers such
// as ARIC, PRTR and PRLIM and inserted through their Access_ functions, so ids needed later are
// copied out first. Each case fetches its stored definition, passes the definition's id in
// ReportFilter and calls the procedure by name, while a scripted session answers the windows, the
// preview and the dialogs.
constexpr std::uint32_t kCommEmployees = 1000;
// The split of these lines is written further down as literals (40 paid, 41 to 45 pending, the
// rest open), so a change here must be carried there too.
constexpr std::uint32_t kCommLinesEach = 50;  // 50,000 lines
constexpr std::uint32_t kCommInvoices = 10000;
// Must stay at 40 or more: each paid line takes a paycheck week of its own, and only the first 40
// weeks pay commission.
constexpr std::uint32_t kCommWeeks = 104;
constexpr std::uint32_t kCommJobs = 5000;
// These are employees 1 to 20. The same constant picks the jobs' managers and writes the
// percentage rows, so no job has a manager without percentages.
constexpr std::uint32_t kCommShareEmployees = 20;  // the profit-sharing definition's managers

// Setup calls are passed in as arguments, so they still run in builds where assert is compiled
// out. A failure ends the process, since timings over a half-built company would mean nothing.
void comm_must(bool ok) {
    if (!ok) std::abort();
}
void comm_must(data::Level l) {
    comm_must(l == data::Level::Benign);
}

// Takes whole cents: 20000 becomes 200.00.
Decimal comm_cents(std::int64_t c) {
    return Decimal::from_parts(c, 2);
}

// Ids run from "10001" to "15000", all five digits long, so their text order is also their numeric
// order.
std::string comm_job_id(std::uint32_t j) {
    return std::to_string(10000 + j);
}

// Owns the folder that holds the company's data, so it has to outlive both cases. The two numbers
// are the LimitIDs of the stored report definitions, 0 until those are inserted.
struct CommissionCompany {
    qal::testing::TempFolder folder;
    std::uint32_t report = 0, share = 0;
};

// The static is initialised by calling the lambda once, on first use. Later calls return the same
// object without signing in again, so the cases that use it have to run while this company is
// still the one signed in.
CommissionCompany& commission_company() {
    static const std::unique_ptr<CommissionCompany> c{[] {
        auto* made = new CommissionCompany;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = made->folder.path().string();
        who.app_data_folder = who.data_path;
        who.ini_path = who.data_path;
        // sign_in reports success as 0, and the setup records are written only once it has
        // succeeded.
        comm_must(sign_in(who) == 0 && posting::sample::write_setup());
        siblings::register_stand_ins();
        Access_UserFile().Clear();
        USR.USERID = "ADM";
        const bool known = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
        // The key is set again after the fetch, so the record written next carries it whether the
        // user was found or has to be inserted.
        USR.USERID = "ADM";
        USR.ViewConfidential = 1;
        comm_must(known ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert());

        const Day first_week = make_date(1, 5, 2024);
        auto* backend = data::thread_backend();
        // Everything from the employees to the managers' percentages goes in under this one
        // transaction, up to the commit near the end.
        comm_must(backend->begin(60000).ok());
        for (std::uint32_t e = 1; e <= kCommEmployees; ++e) {
            // 7919 shares no factor with 1,000, so each employee gets a different number and name
            // order differs from id order: employee 1 becomes "Sam Seller10919", employee 2 "Sam
            // Seller10838".
            const std::uint32_t k = (e * 7919) % kCommEmployees;
            comm_must(
                posting::sample::write_employee({.id = e, .name = "Sam Seller" + std::to_string(10000 + k)}));
        }
        for (std::uint32_t c = 1; c <= 100; ++c) {
            ARC = ARCUSTRecord{};
            ARC.CustomerID = "C" + std::to_string(c);
            ARC.CUSTOMERNAME = "Customer " + std::to_string(c);
            comm_must(Access_ARCUST().TryInsert());
        }
        // Invoices: one in ten in a batch; each on one of the jobs, the latest the final bill.
        for (std::uint32_t i = 1; i <= kCommInvoices; ++i) {
            const Day date = first_week + static_cast<Day>(i % 700);
            const std::string customer = "C" + std::to_string(1 + i % 100);
            // With 10,000 invoices over 5,000 jobs, each job gets two: invoices 1 and 5001 both
            // fall on job 2, "10002".
            const std::string job = comm_job_id(1 + i % kCommJobs);
            // The two tables share one run of invoice ids: 1,000 go to ARINVB and 9,000 to ARINV,
            // with no id in both.
            if (i % 10 == 0) {
                ARIB = ARINVBRecord{};
                ARIB.INVOICEID = i;
                ARIB.CustomerID = customer;
                ARIB.InvoiceNumber = "B-" + std::to_string(i);
                ARIB.InvoiceDate = date;
                ARIB.JOBID = job;
                ARIB.InvoiceAmount = comm_cents(500000);
                comm_must(Access_ARINVB().TryInsert());
            } else {
                ARI = ARINVRecord{};
                ARI.INVOICEID = i;
                ARI.CustomerID = customer;
                ARI.InvoiceNumber = "INV-" + std::to_string(i);
                ARI.InvoiceDate = date;
                ARI.JOBID = job;
                ARI.InvoiceAmount = comm_cents(1000000);
                comm_must(Access_ARINV().TryInsert());
            }
        }
        // Each employee: 104 weekly paychecks; lines 1-40 each paid on one of them, 41-45
        // pending on an unposted timesheet, 46-50 open.
        std::uint32_t commission = 0;
        for (std::uint32_t e = 1; e <= kCommEmployees; ++e) {
            // Ids run on across employees, so this is where the employee's own block starts: 1 for
            // employee 1, 51 for employee 2. The payments and the timesheet below find their lines
            // by offset from it.
            std::uint32_t first_line = commission + 1;
            for (std::uint32_t n = 1; n <= kCommLinesEach; ++n) {
                ++commission;
                // 211 shares no factor with 10,000, so an employee's 50 lines fall on 50 different
                // invoices. Employee 1's first line gives 1 + 248 = invoice 249.
                const std::uint32_t invoice = 1 + (e * 37 + n * 211) % kCommInvoices;
                Access_ARInvC().Clear();
                ARIC.CommissionID = commission;
                ARIC.EMPLOYEEID = e;
                ARIC.INVOICEID = invoice;
                // Has to follow the same one-in-ten rule that chose the invoice's table above, or
                // the line would point at the wrong one.
                ARIC.INVOICEPOSTED = invoice % 10 == 0 ? 0 : 1;
                ARIC.COMMISSIONABLE = comm_cents(1000000);
                ARIC.COMMISSIONPERCENT = Decimal::from_text("2");
                // 2 percent of the 10,000.00 commissionable amount is 200.00, the figure that the
                // paychecks, details and payments below repeat.
                ARIC.COMMISSIONAMOUNT = comm_cents(20000);
                // The same formula as for the invoice itself, so line and invoice name the same
                // job: invoice 249 gives job 250, "10250".
                ARIC.JobID = comm_job_id(1 + invoice % kCommJobs);
                ARIC.Paid = n <= 40 ? 1 : 0;
                comm_must(Access_ARInvC().TryInsert());
            }
            for (std::uint32_t w = 0; w < kCommWeeks; ++w) {
                // Week w pays line w + 1, so weeks 0 to 39 cover exactly the 40 lines marked paid.
                // Those checks gross 2,200.00, the usual 2,000.00 plus 200.00 commission.
                const bool pays = w < 40;
                Access_PRTrans().Clear();
                comm_must(Access_PRTrans().TryPrimeAutoInc());
                PRTR.EmployeeID = e;
                PRTR.PeriodEndDate = first_week + static_cast<Day>(7 * w);
                PRTR.GrossPay = comm_cents(pays ? 220000 : 200000);
                PRTR.CommissionTotal = comm_cents(pays ? 20000 : 0);
                comm_must(Access_PRTrans().TryInsert());
                // Kept because the detail and the payment written next both refer back to this
                // paycheck.
                const std::uint32_t trans = static_cast<std::uint32_t>(PRTR.TransID);
                if (!pays) continue;
                Access_PRDetail().Clear();
                comm_must(Access_PRDetail().TryPrimeAutoInc());
                PRDET.TransID = trans;
                PRDET.EmployeeID = e;
                PRDET.RecordType = 3;
                PRDET.Amount = comm_cents(20000);
                PRDET.PeriodEndDate = PRTR.PeriodEndDate;
                comm_must(Access_PRDetail().TryInsert());
                Access_ARINVCP().Clear();
                comm_must(Access_ARINVCP().TryPrimeAutoInc());
                ARICP.COMMISSIONID = first_line + w;
                ARICP.TRANSID = trans;
                ARICP.PRDETAILID = PRDET.DETAILID;
                ARICP.AMOUNT = comm_cents(20000);
                comm_must(Access_ARINVCP().TryInsert());
            }
            Access_PRTimHd().Clear();
            comm_must(Access_PRTimHd().TryPrimeAutoInc());
            PRTH.EmployeeID = e;
            PRTH.BatchID = "9";
            // One week after the last paycheck, whose week number is 103.
            PRTH.ENDDATE = first_week + static_cast<Day>(7 * kCommWeeks);
            comm_must(Access_PRTimHd().TryInsert());
            const std::uint32_t timesheet = PRTH.TimesheetID;
            for (std::uint32_t n = 41; n <= 45; ++n) {
                Access_ARInvC().Clear();
                ARIC.CommissionID = first_line + n - 1;
                comm_must(Access_ARInvC().TryFetch(ARIC_KEYCOMMISSIONID));
                ARIC.TIMHDID = timesheet;
                ARIC.AMOUNTTOPAY = comm_cents(20000);
                comm_must(Access_ARInvC().TryUpdate());
            }
        }
        // Jobs: half emergency, a quarter repairs, a quarter consult; two managers each, three
        // cost codes; profits spread over the tiers.
        static constexpr const char* kClasses[] = {"ES", "ES", "Repairs", "Consult"};
        for (std::uint32_t j = 1; j <= kCommJobs; ++j) {
            JCH = JCHeaderRecord{};
            JCH.JOBID = comm_job_id(j);
            JCH.JOBNAME = "Job " + std::to_string(j);
            JCH.ContractAmount = comm_cents(10000000);
            JCH.BilledToDate = comm_cents(j % 3 == 0 ? 10000000 : 5000000);
            // The same scramble as the employees' names, so the salesperson always matches a real
            // employee: jobs 1, 1001, 2001, 3001 and 4001 all belong to employee 1.
            JCH.Salesperson = "Sam Seller" + std::to_string(10000 + (j * 7919) % kCommEmployees);
            JCH.Classification = kClasses[j % 4];
            JCH.Active = 1;
            comm_must(Access_JCHeader().TryInsert());
            // The offsets differ by 7 in a cycle of 20, so a job never gets the same manager
            // twice. Job 1 has managers 2 and 9, and each manager ends up with 500 jobs.
            for (std::uint32_t m : {1 + j % kCommShareEmployees, 1 + (j + 7) % kCommShareEmployees}) {
                Access_JCMANAGER().Clear();
                comm_must(Access_JCMANAGER().TryPrimeAutoInc());
                JCM.JOBID = comm_job_id(j);
                JCM.EmployeeID = m;
                comm_must(Access_JCMANAGER().TryInsert());
            }
            for (const char* code : {"100", "200", "300"}) {
                JCC = JCCOSTRecord{};
                JCC.JobID = comm_job_id(j);
                JCC.COSTCODE = code;
                JCC.CostType = "L";
                // Each code costs 10,000.00 to 39,900.00, so a job's three come to between
                // 30,000.00 and 119,700.00. Against the 100,000.00 contract that runs from a wide
                // margin to a loss.
                JCC.CostToDate = comm_cents(1000000 + 10000 * (j % 300));
                comm_must(Access_JCCOST().TryInsert());
            }
        }

        // The commission report: every employee, every line, with payment detail.
        Access_PRLimits().UseFile();
        comm_must(Access_PRLimits().PrimeRecord());
        PRLIM.Report = std::string(comm::kCommissionReport);
        PRLIM.ReportTitle = "Commissions";
        PRLIM.USERID = "ADM";
        PRLIM.PRINTORDER = "A";
        PRLIM.PRINTINACTIVE = 1;
        PRLIM.OTHERINCOME = 1;
        PRLIM.INCLUDEOTHER = PRLIM.INCLUDETAXDEFERRED = PRLIM.INCLUDEUNIONFRINGES = 1;
        PRLIM.INCLUDEFRINGES = 1;
        PRLIM.REPORTTYPE = "C";
        PRLIM.ORIENTATION = "P";
        comm_must(Access_PRLimits().TryInsert());
        // Read after the insert, and before the buffer is primed again for the second definition.
        made->report = PRLIM.LimitID;
        // The profit-sharing report: paid and unpaid, twenty managers with their percentages.
        comm_must(Access_PRLimits().PrimeRecord());
        PRLIM.Report = std::string(comm::kProfitShareReport);
        PRLIM.ReportTitle = "Profit Sharing";
        PRLIM.USERID = "ADM";
        PRLIM.INCLUDEFRINGES = 1;
        PRLIM.INCLUDEOTHER = 1;
        comm_must(Access_PRLimits().TryInsert());
        made->share = PRLIM.LimitID;
        comm::SharePercents percents{};
        // Percentages climb by half a point: 1.00, 1.50, 2.00 and so on, the same list for each
        // manager.
        for (std::size_t i = 0; i < percents.size(); ++i) percents[i] = Decimal::from_parts(100 + 50 * i, 2);
        for (std::uint32_t m = 1; m <= kCommShareEmployees; ++m) {
            Access_JCLimits().Clear();
            comm_must(Access_JCLimits().TryPrimeAutoInc());
            JCL.Report = std::string(comm::kProfitShareDetail);
            JCL.ReportTitle = "Manager " + std::to_string(m);
            // Links the manager's row to the profit-sharing definition by its LimitID, which is
            // why that definition is inserted first.
            JCL.BillingType = static_cast<std::int32_t>(made->share);
            JCL.MANAGERID = m;
            JCL.PercentList = comm::pack_percents(percents);
            comm_must(Access_JCLimits().TryInsert());
        }
        comm_must(backend->commit().ok());
        PDFPATH = who.data_path;
        GLO.PRINTPREVIEW = 1;
        EXECPR = 1;
        return made;
    }()};
    return *c;
}

// On Linux ru_maxrss is in kilobytes, so 204800 reads as 200 MB. It is the high-water mark of the
// whole process and never falls, so it also counts building the company and any case run earlier.
double comm_peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// A definition printed as the list prints it, previewed and made into a PDF.
void BM_CommissionToPdf(benchmark::State& state, std::uint32_t CommissionCompany::*definition,
                        const char* procedure) {
    // The member pointer selects which definition to print. Asking for the company here keeps its
    // construction outside the timed loop.
    const std::uint32_t id = commission_company().*definition;
    framework::ScriptedSession session;
    SessionScope scope(session);
    // Answers any launch request with a default result in place of starting a program.
    LauncherScope launch{[](const LaunchRequest&) { return LaunchResult{}; }};
    session.on_window(procedure, [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    int pages = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        return report::PreviewAnswer{.make_pdf = true};
    });
    // Both cases write to this same name, so the file is removed before each run; otherwise the
    // check after the loop could pass on the other report's PDF.
    const std::string pdf = join_path(commission_company().folder.path().string(), "commission.pdf");
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    long total = 0;
    for (auto _ : state) {
        (void)remove_file(pdf);
        PRLIM.LimitID = id;
        comm_must(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID));
        // The procedure is called without arguments; the definition's id reaches it as text in
        // this global.
        ReportFilter = std::to_string(id);
        (void)ProcedureTable::instance().call(procedure);
        total += pages;
    }
    if (pages == 0 || !file_exists(pdf)) state.SkipWithError("the report made no PDF");
    state.counters["pages"] = pages;
    // The library divides the total by elapsed time, which is wall time here because the cases ask
    // for real time: 500 pages in 2 seconds show as 250.
    state.counters["pages/s"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = comm_peak_rss_mb();
}
// One iteration, so the time shown is a single run of the report. The last argument serves both as
// the procedure to call and as the window to drive, so the two have to share that name.
BENCHMARK_CAPTURE(BM_CommissionToPdf, CommissionReport, &CommissionCompany::report, "PrintCommissionReport")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CommissionToPdf, ProfitShare5000Jobs, &CommissionCompany::share,
                  "PrintCommissionProfitShareReport")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
