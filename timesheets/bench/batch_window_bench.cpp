// The payroll processing window over 50,000 timesheets (500 batches of 100): opening it with its
// first pages shown, and tagging every batch. The goal for each is under 100 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"

namespace qal::timesheets {
namespace {

// Measures three uses of the batch window through a scripted session that stands in for the user.
// The benchmarks share one company, filled on the first call to company(), which each makes before
// its loop so that the filling is never timed. A handler registered under the window's name
// presses, reads and closes, and it must be registered before the procedure table is called. The
// records filled and read here, such as PRB and PRTH, are globals, so nothing here may run on
// several threads.
constexpr int kBatches = 500;
constexpr int kPerBatch = 100;
constexpr int kEmployees = 1'000;

// A company signed in once for the whole run.
qal::testing::TempFolder& company() {
    // The lambda runs once, on the first call. The folder is never deleted, so it outlives every
    // benchmark. A failed step aborts, since figures from a half-filled company would mean
    // nothing.
    static qal::testing::TempFolder* folder = [] {
        auto* made = new qal::testing::TempFolder;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BENCH";
        who.data_path = made->path().string();
        who.ini_path = (made->path() / "qalpr.ini").string();
        if (sign_in(who) != 0) std::abort();
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        USR.ViewWageRatesRight = 1;
        USR.PostTimesheetsRight = 1;
        if (Access_UserFile().TryInsert() != data::Level::Benign) std::abort();
        auto& emp = Access_PREmp();
        auto& batches = Access_PRBatch();
        auto& headers = Access_PRTimHd();
        // One transaction spans all three files, so every employee, batch and timesheet is
        // committed together at the end instead of row by row.
        data::Transaction t({&emp, &batches, &headers}, 5);
        for (int i = 1; i <= kEmployees; ++i) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = static_cast<std::uint32_t>(i);
            PRE.LastName = "Worker" + std::to_string(i);
            PRE.FirstName = "Pat";
            PRE.FullName = "Pat Worker" + std::to_string(i);
            PRE.Status = 1;
            if (emp.TryInsert() != data::Level::Benign) std::abort();
        }
        const Day end = make_date(3, 14, 2026);
        std::uint32_t timesheet = 0;
        for (int b = 1; b <= kBatches; ++b) {
            PRB = PRBatchRecord{};
            PRB.BatchID = static_cast<std::uint16_t>(b);
            PRB.SortID = static_cast<std::uint32_t>(b);
            PRB.Description = "Week " + std::to_string(b);
            PRB.UserID = "ADM";
            if (batches.TryInsert() != data::Level::Benign) std::abort();
            for (int n = 0; n < kPerBatch; ++n) {
                headers.Clear();
                if (headers.TryPrimeAutoInc() != data::Level::Benign) std::abort();
                // Numbers run from 1 to 50,000 without a gap, whatever the priming gave: batch 1
                // holds 1 to 100, batch 2 holds 101 to 200. The benchmark that changes timesheets
                // relies on this to find them by number.
                PRTH.TimesheetID = ++timesheet;
                PRTH.BatchID = std::to_string(b);
                // Stays within 1 to 1,000: timesheet 1 goes to employee 2, 999 to 1,000, and 1,000
                // back to employee 1. No employee appears twice in a batch, and each gets 50
                // timesheets in all.
                PRTH.EmployeeID = static_cast<std::uint32_t>(1 + (timesheet % kEmployees));
                PRTH.TYPE = "T";
                PRTH.ENDDATE = end;
                if (headers.TryInsert() != data::Level::Benign) std::abort();
            }
        }
        t.Commit();
        return made;
    }();
    return *folder;
}

using Clock = std::chrono::steady_clock;

void BM_BatchWindowOpens(benchmark::State& state) {
    (void)company();
    for (auto _ : state) {
        framework::ScriptedSession session;
        SessionScope scope(session);
        // Stays 0 if the handler never runs, so the check after the call catches that as well as
        // an empty list.
        int entries = 0;
        session.on_window("BrowsePRBatch", [&](framework::WindowDriver& w) {
            entries = w.rows("?LIST:TIMEBYEMPLOYEE");
            w.close();
        });
        framework::global_request() = framework::NoRequest;
        const auto called = ProcedureTable::instance().call("BrowsePRBatch");
        if (std::holds_alternative<CallError>(called)) state.SkipWithError("the window did not open");
        if (entries == 0) state.SkipWithError("the first batch showed no entries");
    }
}
BENCHMARK(BM_BatchWindowOpens)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same after another station changed a timesheet: its backup copy takes the change.
void BM_BatchWindowOpensAfterAChange(benchmark::State& state) {
    (void)company();
    std::uint32_t changed = 0;
    for (auto _ : state) {
        // The first round changes timesheet 1, and after 50,000 rounds the numbers start over. The
        // increment comes before the hours are worked out, so timesheet 1 gets 1 hour and
        // timesheet 40 gets 0.
        PRTH.TimesheetID = 1 + (changed++ % static_cast<std::uint32_t>(kBatches * kPerBatch));
        if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) != data::Level::Benign) std::abort();
        PRTH.TOTALHOURS = Decimal(static_cast<std::int64_t>(changed % 40));
        if (Access_PRTimHd().TryUpdate() != data::Level::Benign) std::abort();
        framework::ScriptedSession session;
        SessionScope scope(session);
        session.on_window("BrowsePRBatch", [&](framework::WindowDriver& w) { w.close(); });
        framework::global_request() = framework::NoRequest;
        // The clock starts after the update and the session's setup, leaving only the window's
        // opening and closing in the reported time.
        const auto start = Clock::now();
        (void)ProcedureTable::instance().call("BrowsePRBatch");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_BatchWindowOpensAfterAChange)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_TagAllBatches(benchmark::State& state) {
    (void)company();
    for (auto _ : state) {
        framework::ScriptedSession session;
        SessionScope scope(session);
        double seconds = 0;
        std::size_t tagged = 0;
        session.on_window("BrowsePRBatch", [&](framework::WindowDriver& w) {
            // Only the tagging press is timed; opening, untagging and closing stay outside the
            // clock.
            const auto start = Clock::now();
            w.press("?DASTAGALL");
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            // Must be read before the untag press below, or the count would no longer show what
            // the timed press did.
            tagged = TAGQUE.records();
            w.press("?DASUNTAGALL");
            w.close();
        });
        framework::global_request() = framework::NoRequest;
        (void)ProcedureTable::instance().call("BrowsePRBatch");
        if (tagged != static_cast<std::size_t>(kBatches)) state.SkipWithError("not every batch was tagged");
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_TagAllBatches)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace qal::timesheets
