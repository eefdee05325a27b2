// A federal quarter-end run killed at random points while it repairs the stored FUTA wages of
// handchecks leaves every repaired row as it was or every one repaired, never some of them. The runs
// are child processes: this test program started again on the FederalRepairChild test.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/session.h"
#include "reports/quarterly/tests/quarter_end_company.h"
#include "testing/data/fresh_database.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"

extern char** environ;

namespace qal::reports::quarterly::testing {
namespace {

namespace fs = std::filesystem;
using data::Level;

constexpr const char* kKillFolder = "QALPR_QUARTER_KILL_FOLDER";
constexpr const char* kKillDefinition = "QALPR_QUARTER_KILL_DEFINITION";
constexpr std::uint32_t kKillEmployees = 30;

int open_folder(const std::string& folder) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "TEST";
    who.data_path = folder;
    return sign_in(who);
}

// The child: prints the definition of the environment's company, answering whatever it asks.
TEST(FederalRepairChild, Run) {
    const char* folder = std::getenv(kKillFolder);
    const char* id = std::getenv(kKillDefinition);
    if (!folder || !id) GTEST_SKIP() << "run by the kill test only";
    framework::ScriptedSession s;
    s.on_window("PrintFedEndOfQuarter", [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    s.on_preview("", report::PreviewAnswer{});
    s.always_message("", "Ok");
    SessionScope scope(s);
    ASSERT_EQ(open_folder(folder), 0);
    GLO.PRINTPREVIEW = 1;
    EXECPR = 1;
    ReportFilter = id;
    ProcedureTable::instance().call("PrintFedEndOfQuarter");
    data::close_thread_connection();
}

pid_t start_child(const fs::path& folder, std::uint32_t id) {
    return qal::testing::spawn_self({"FederalRepairChild.Run",
                                     {std::string(kKillFolder) + "=" + folder.string(),
                                      std::string(kKillDefinition) + "=" + std::to_string(id)}});
}

void copy_company(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename().string().rfind("company.db", 0) == 0)
            fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
}

// Handchecks of every employee in April and May, their stored FUTA wages then spoilt to 1.00.
void make_company(const fs::path& folder, std::uint32_t& id) {
    framework::ScriptedSession none;
    SessionScope scope(none);
    ASSERT_TRUE(qal::testing::copy_fresh_database(folder));
    ASSERT_EQ(open_folder(folder.string()), 0);
    posting::register_posting_control();
    ASSERT_TRUE(posting::sample::write_setup());
    ASSERT_NO_FATAL_FAILURE(set_fiscal_months());
    std::vector<Pay> pays;
    for (std::uint32_t e = 1; e <= kKillEmployees; ++e) {
        ASSERT_TRUE(posting::sample::write_employee({e, "Employee " + std::to_string(e)}));
        PRE.EmployeeID = e;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.Status = 1;
        ASSERT_EQ(Access_PREmp().Update(), Level::Benign);
        pays.push_back({e, 4, 12, "800.00"});
        pays.push_back({e, 5, 10, "800.00"});
    }
    ASSERT_NO_FATAL_FAILURE(post_handchecks(pays));
    for (data::FileManager* f : {&Access_PRTrans(), &Access_PRDetail()}) {
        std::vector<std::int64_t> rows;
        for (f->Set(); f->Next() == Level::Benign;) rows.push_back(f->Position());
        for (auto row : rows) {
            ASSERT_EQ(f->Reget(row), Level::Benign);
            (f == &Access_PRTrans() ? PRTR.FUTAWages : PRDET.FUTAWages) = D("1.00");
            ASSERT_EQ(f->Update(), Level::Benign);
        }
    }
    Access_PRLimits().UseFile();
    ASSERT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
    PRLIM.ReportTitle = "Second quarter";
    PRLIM.STATEFEDERAL = "F";
    PRLIM.QUARTER = 2;
    PRLIM.W2YEAR = 2024;
    PRLIM.PRINTORDER = "N";
    ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
    id = PRLIM.LimitID;
    data::close_thread_connection();
}

enum class Repair { Before, After, Neither };

// Before: every stored FUTA wage 1.00. After: every paycheck's and line's the 800.00 paid.
Repair repair_state(const fs::path& folder, std::string& why) {
    framework::ScriptedSession none;
    SessionScope scope(none);
    EXPECT_EQ(open_folder(folder.string()), 0);
    int spoilt = 0, repaired = 0, other = 0;
    for (data::FileManager* f : {&Access_PRTrans(), &Access_PRDetail()})
        for (f->Set(); f->Next() == Level::Benign;) {
            const Decimal v = f == &Access_PRTrans() ? Decimal(PRTR.FUTAWages) : Decimal(PRDET.FUTAWages);
            (v == D("1.00") ? spoilt : v == D("800.00") ? repaired : other) += 1;
        }
    data::close_thread_connection();
    why = std::to_string(spoilt) + " spoilt, " + std::to_string(repaired) + " repaired, " +
          std::to_string(other) + " other";
    const int rows = static_cast<int>(kKillEmployees) * 2 * 2;
    if (spoilt == rows) return Repair::Before;
    if (repaired == rows) return Repair::After;
    return Repair::Neither;
}

TEST(FederalRepairKill, AKilledRunLeavesTheFutaWagesAsTheyWereOrAllRepaired) {
    qal::testing::TempFolder root;
    const fs::path pristine = root / "pristine";
    fs::create_directories(pristine);
    std::uint32_t id = 0;
    ASSERT_NO_FATAL_FAILURE(make_company(pristine, id));

    const fs::path timing = root / "timing";
    copy_company(pristine, timing);
    const auto start = std::chrono::steady_clock::now();
    const pid_t first = start_child(timing, id);
    ASSERT_GT(first, 0);
    ASSERT_EQ(qal::testing::wait_for(first), 0);
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::string why;
    ASSERT_EQ(repair_state(timing, why), Repair::After) << why;

    std::mt19937 random(20261219);
    std::uniform_int_distribution<long> delay(0, whole.count());
    int before = 0, after = 0;
    for (int trial = 0; trial < 8; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const fs::path folder = root / ("trial" + std::to_string(trial));
        copy_company(pristine, folder);
        const pid_t child = start_child(folder, id);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        qal::testing::wait_for(child);
        const Repair r = repair_state(folder, why);
        EXPECT_NE(r, Repair::Neither) << why;
        (r == Repair::Before ? before : after) += 1;
        fs::remove_all(folder);
    }
    std::printf("killed before the repair was committed: %d, after it: %d\n", before, after);
}

}  // namespace
}  // namespace qal::reports::quarterly::testing
