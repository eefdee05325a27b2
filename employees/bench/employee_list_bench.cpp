// The employee list over 10,000 employees: opening on the first page, a page down near the end
// of the list and a jump of the name locator each stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"

namespace qal::employees {
namespace {

constexpr int kEmployees = 10'000;
constexpr std::array<const char*, 20> kLast{"Adams",  "Baker",  "Clark", "Davis", "Evans", "Foster", "Garcia",
                                            "Harris", "Irwin",  "Jones", "King",  "Lopez", "Miller", "Nelson",
                                            "Owens",  "Parker", "Quinn", "Reyes", "Smith", "Turner"};
constexpr std::array<const char*, 10> kFirst{"Al", "Bea", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ida", "Jo"};

// A company of 10,000 employees of every status, signed in once for the whole run.
void company() {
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
        USR.EmployeeAccess = 1;
        if (Access_UserFile().TryInsert() != data::Level::Benign) std::abort();
        auto& file = Access_PREmp();
        data::Transaction t({&file}, 5);
        for (int i = 1; i <= kEmployees; ++i) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = static_cast<std::uint32_t>(i);
            PRE.LastName =
                std::string(kLast[static_cast<std::size_t>(i) % kLast.size()]) + std::to_string(i % 97);
            PRE.FirstName = kFirst[static_cast<std::size_t>(i / 20) % kFirst.size()];
            PRE.FullName = PRE.FirstName.clip() + " " + PRE.LastName.clip();
            PRE.Status = static_cast<std::uint8_t>(i % 10 == 0 ? 0 : (i % 25 == 0 ? 2 : 1));
            PRE.SSN = 100000000 + i;
            PRE.Executive = i % 50 == 0 ? 1 : 0;
            if (file.TryInsert() != data::Level::Benign) std::abort();
        }
        t.Commit();
        return f;
    }();
    (void)folder;
}

// Runs the employee list with the handler acting on it.
void run_list(const framework::ScriptedSession::Handler& handler) {
    framework::ScriptedSession session;
    SessionScope scope(session);
    session.on_window("BrowsePREmp", handler);
    framework::global_request() = framework::NoRequest;
    (void)ProcedureTable::instance().call("BrowsePREmp");
}

void BM_EmployeeListFirstPage(benchmark::State& state) {
    company();
    for (auto _ : state)
        run_list([](framework::WindowDriver& w) {
            benchmark::DoNotOptimize(w.rows("?BROWSE:1"));
            w.close();
        });
}
BENCHMARK(BM_EmployeeListFirstPage)->Unit(benchmark::kMillisecond);

void BM_EmployeeListPageDownAtTheEnd(benchmark::State& state) {
    company();
    run_list([&state](framework::WindowDriver& w) {
        for (auto _ : state) {
            state.PauseTiming();
            w.press_key(framework::key::End).press_key(framework::key::PgUp).press_key(framework::key::PgUp);
            state.ResumeTiming();
            w.press_key(framework::key::PgDn);
        }
        w.close();
    });
}
BENCHMARK(BM_EmployeeListPageDownAtTheEnd)->Unit(benchmark::kMillisecond);

void BM_EmployeeListLocatorJump(benchmark::State& state) {
    company();
    run_list([&state](framework::WindowDriver& w) {
        for (auto _ : state) {
            state.PauseTiming();
            w.select_row("?BROWSE:1", 1);  // a new selection starts a new locator text
            state.ResumeTiming();
            w.press_key('S').press_key('M');
        }
        w.close();
    });
}
BENCHMARK(BM_EmployeeListLocatorJump)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qal::employees
