// The batch proof listing of one batch of 1,000 timesheets (three lines each) made into a PDF,
// the way a user asks for it from the previewer: the page files, then the installed PDF maker.
// Reports pages per second; the goal is 200 or more.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "testing/bench/rounds.h"
#include "testing/temp_folder.h"

namespace qal::timesheets {
namespace {

constexpr int kTimesheets = 1'000;
constexpr int kLinesPerTimesheet = 3;

struct Company {
    qal::testing::TempFolder folder;
    std::uint32_t definition = 0;
};

// A company with one batch of 1,000 timesheets, signed in once for the whole run.
Company& proof_company() {
    static Company* c = [] {
        auto* made = new Company;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BENCH";
        who.data_path = made->folder.path().string();
        who.ini_path = (made->folder.path() / "qalpr.ini").string();
        if (sign_in(who) != 0) std::abort();
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        USR.ViewWageRatesRight = 1;
        if (Access_UserFile().TryInsert() != data::Level::Benign) std::abort();
        Access_Systems().Clear();
        SYS.REGULARHOURLIMIT = Decimal(40);
        if (Access_Systems().TryInsert() != data::Level::Benign) std::abort();
        Access_JCHeader().Clear();
        JCH.JOBID = "J-100";
        JCH.JOBNAME = "Main Street Bridge";
        if (Access_JCHeader().TryInsert() != data::Level::Benign) std::abort();
        Access_PRBatch().Clear();
        PRB.BatchID = 1;
        PRB.Description = "Bench week";
        if (Access_PRBatch().TryInsert() != data::Level::Benign) std::abort();
        {
            auto& emp = Access_PREmp();
            auto& hd = Access_PRTimHd();
            auto& det = Access_PRTimDet();
            data::Transaction t({&emp, &hd, &det}, 5);
            const Day date = make_date(3, 10, 2026);
            for (int i = 1; i <= kTimesheets; ++i) {
                PRE = PREmpRecord{};
                PRE.EmployeeID = static_cast<std::uint32_t>(i);
                PRE.LastName = "Worker" + std::to_string(i);
                PRE.FirstName = "Pat";
                PRE.FullName = "Pat Worker" + std::to_string(i);
                PRE.RegularRate = 25;
                PRE.PayPeriods = Decimal(52);
                PRE.Status = 1;
                if (emp.TryInsert() != data::Level::Benign) std::abort();
                PRTH = PRTimHdRecord{};
                PRTH.TimesheetID = static_cast<std::uint32_t>(i);
                PRTH.BatchID = "1";
                PRTH.EmployeeID = static_cast<std::uint32_t>(i);
                PRTH.TYPE = "T";
                PRTH.ENDDATE = date + 4;
                if (hd.TryInsert() != data::Level::Benign) std::abort();
                for (int l = 0; l < kLinesPerTimesheet; ++l) {
                    det.Clear();
                    if (det.TryPrimeAutoInc() != data::Level::Benign) std::abort();
                    PRTD.TIMESHEETID = static_cast<std::uint32_t>(i);
                    PRTD.EmployeeID = static_cast<std::uint32_t>(i);
                    PRTD.RecordType = 1;
                    PRTD.DETAILTYPE = l == 2 ? "G/L Account" : "Job";
                    if (l == 2)
                        PRTD.GLAccount = "6000";
                    else
                        PRTD.JobID = "J-100";
                    PRTD.CostCode = "100-200";
                    PRTD.Date = date + l;
                    PRTD.REGHOURS = Decimal(8);
                    PRTD.REGRATE = 25;
                    PRTD.REGEARNINGS = Decimal(200);
                    PRTD.INPUTORDER = static_cast<std::uint16_t>(l + 1);
                    if (det.TryInsert() != data::Level::Benign) std::abort();
                }
            }
            t.Commit();
        }
        Access_PRLimits().PrimeRecord();
        PRLIM.Report = "Timesheet Proof";
        PRLIM.ReportTitle = "Bench";
        PRLIM.USERID = "ADM";
        PRLIM.INCLUDEGL = PRLIM.INCLUDEJOBS = PRLIM.INCLUDEEQUIPMENT = 1;
        PRLIM.PRINTORDER = "E";
        PRLIM.ORIENTATION = "P";
        if (Access_PRLimits().TryInsert() != data::Level::Benign) std::abort();
        made->definition = PRLIM.LimitID;
        return made;
    }();
    return *c;
}

void BM_ProofListingToPdf(benchmark::State& state) {
    Company& c = proof_company();
    const std::string pdf = (c.folder.path() / "proof.pdf").string();
    std::size_t pages = 0;
    for (auto _ : state) {
        framework::ScriptedSession session;
        SessionScope scope(session);
        session.on_window("PrintTimeProof", [](framework::WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        session.on_preview("", [&](const report::PreviewRequest& r) {
            pages = r.pages->size();
            return report::PreviewAnswer{.make_pdf = true};
        });
        session.on_file_dialog("PDF File Name and Location", pdf);
        session.always_message("View PDF?", 2u);
        GLO.PRINTPREVIEW = 1;
        TAGQUE.free();
        TAGQUE.add(TagQueueRow{1});
        ReportFilter = std::to_string(c.definition);
        framework::global_request() = framework::NoRequest;
        (void)ProcedureTable::instance().call("PrintTimeProof");
        if (!std::filesystem::exists(pdf)) state.SkipWithError("no PDF was made");
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["pages_per_second"] = benchmark::Counter(
        static_cast<double>(pages) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProofListingToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(3))
    ->UseRealTime();

}  // namespace
}  // namespace qal::timesheets
