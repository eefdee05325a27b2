// A timesheet form that dies with its weekly grid loaded loses no line: the grid is a working copy
// and the stored lines change only at the write-back, which the dead form never reached. The form
// runs in a child process (this test program started again on GridChild) that is killed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/data/database.h"
#include "testing/spawn_self.h"
#include "timesheets/MakePRTmpDet.h"
#include "timesheets/tests/grid_fixture.h"

namespace qal::timesheets::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderVariable = "QALPR_GRID_CHILD_FOLDER";

// The child: loads timesheet 1's weekly grid, says so in a file, and waits to be killed.
TEST(GridChild, LoadAndWait) {
    const char* folder = std::getenv(kFolderVariable);
    if (!folder) GTEST_SKIP() << "run by the crash test only";
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "TEST";
    who.data_path = folder;
    ASSERT_EQ(sign_in(who), 0);
    PRB.BatchID = 1;
    ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), data::Level::Benign);
    PRTH.TimesheetID = 1;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    MakePRTmpDetWeekly(true);
    std::ofstream((fs::path(folder) / "grid-loaded").string()) << PRTempQ().Records();
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

pid_t start_child(const fs::path& folder) {
    return qal::testing::spawn_self(
        {"GridChild.LoadAndWait", {std::string(kFolderVariable) + "=" + folder.string()}, false});
}

class GridCrashTest : public GridFixture {};

TEST_F(GridCrashTest, AFormKilledWithItsGridLoadedLosesNoLine) {
    header(march(10));
    line({.date = march(4), .reg = "8"});
    line({.date = march(5), .reg = "8", .ovt = "2"});
    line({.date = march(5), .reg = "4", .job = "200"});
    const auto before = stored();
    ASSERT_EQ(before.size(), 3u);

    const fs::path marker = company.folder() / "grid-loaded";
    const pid_t child = start_child(company.folder());
    ASSERT_GT(child, 0);
    for (int i = 0; i < 600 && !fs::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(fs::exists(marker)) << "the child never loaded its grid";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the count is written whole
    std::size_t rows = 0;
    std::ifstream(marker.string()) >> rows;
    EXPECT_EQ(rows, 2u);  // two distributions
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto after = stored();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].DetailID, before[i].DetailID);
        EXPECT_EQ(after[i].REGHOURS, before[i].REGHOURS);
        EXPECT_EQ(after[i].OVTHOURS, before[i].OVTHOURS);
    }
    // Another form loads and writes back the same lines, as they were.
    header(march(10));
    MakePRTmpDetWeekly(true);
    ASSERT_TRUE(MakePRTimDet());
    const auto rewritten = stored();
    ASSERT_EQ(rewritten.size(), 3u);
    Decimal hours;
    for (const auto& l : rewritten) hours += l.REGHOURS + l.OVTHOURS;
    EXPECT_EQ(hours, Decimal(22));
}

}  // namespace
}  // namespace qal::timesheets::testing
