// A 200-line timesheet loaded into the weekly grid and written back: the round trip stays well
// under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"
#include "timesheets/MakePRTmpDet.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets {
namespace {

constexpr int kLines = 200;

// One company, one batch, one timesheet of 200 hour lines over 7 days and 29 jobs.
void grid_company() {
    static qal::testing::TempFolder* folder = [] {
        auto* f = new qal::testing::TempFolder;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BENCH";
        who.data_path = f->path().string();
        who.ini_path = (f->path() / "qalpr.ini").string();
        if (sign_in(who) != 0) std::abort();
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        USR.ViewWageRatesRight = 1;
        if (Access_UserFile().TryInsert() != data::Level::Benign) std::abort();
        PRB = PRBatchRecord{};
        PRB.BatchID = 1;
        PRB.SortID = 1;
        if (Access_PRBatch().TryInsert() != data::Level::Benign) std::abort();
        const Day end = make_date(3, 10, 2024);
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = 1;
        PRTH.BatchID = BatchText(1);
        PRTH.EmployeeID = 7;
        PRTH.TYPE = "T";
        PRTH.ENDDATE = end;
        if (Access_PRTimHd().TryInsert() != data::Level::Benign) std::abort();
        auto& det = Access_PRTimDet();
        data::Transaction t({&det}, 5);
        for (int i = 0; i < kLines; ++i) {
            det.Clear();
            PRTD.TIMESHEETID = 1;
            PRTD.EmployeeID = 7;
            PRTD.RecordType = 1;
            PRTD.DETAILTYPE = "Job";
            PRTD.JobID = std::to_string(100 + i % 29);
            PRTD.CostCode = "01-100";
            PRTD.Date = end - i % 7;
            PRTD.REGHOURS = Decimal::from_text("1.25");
            PRTD.REGRATE = 20 + i % 5;
            PRTD.INPUTORDER = static_cast<std::uint16_t>(i + 1);
            if (det.TryPrimeAutoInc() != data::Level::Benign || det.TryInsert() != data::Level::Benign)
                std::abort();
        }
        t.Commit();
        return f;
    }();
    (void)folder;
}

void BM_LoadAndWriteBack200Lines(benchmark::State& state) {
    grid_company();
    for (auto _ : state) {
        PRB.BatchID = 1;
        (void)Access_PRBatch().TryFetch(PRB_KEYBATCHID);
        PRTH.TimesheetID = 1;
        (void)Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID);
        MakePRTmpDetWeekly(true);
        if (!MakePRTimDet()) std::abort();
    }
}
BENCHMARK(BM_LoadAndWriteBack200Lines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qal::timesheets
