// A report run killed while it draws its pages leaves them in a folder of the user's own, and the
// next run takes them away: nothing of the killed run stays in the temporary folder. The runs are
// child processes: this test program started again on the PageFilesChild test.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/report.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKillAt = "QALPR_PAGE_KILL_AT";
constexpr const char* kOneFile = "QALPR_PAGE_ONE_FILE";
constexpr int kPages = 6;

// One detail band a page, each naming an employee as a W-2 page would.
ReportLayout one_row_layout() {
    ReportLayout l;
    l.body = {500, 1500, 7500, 200};
    l.header({500, 500, 7500, 800}).string("?COMPANYNAME", {0, 0, 4000, 200}, "Dornvale Test Co");
    l.detail("?DETAIL", 200).string("?LINE", {0, 0, 3000, 200}, "");
    return l;
}

// The child: draws kPages pages and is killed as the page the environment names is drawn (0: never).
TEST(PageFilesChild, Run) {
    const char* at = std::getenv(kKillAt);
    if (!at) GTEST_SKIP() << "run by the kill test only";
    const int kill_at = std::atoi(at);
    ReportLayout l = one_row_layout();
    l.pages_in_one_file = std::getenv(kOneFile) != nullptr;
    Report r(std::move(l));
    r.set_page_hook([&](int page, const std::string&) {
        if (page == kill_at) ::kill(::getpid(), SIGKILL);
    });
    for (int i = 1; i <= kPages; ++i) {
        r.control("?LINE")->text = "ALVAREZ10000" + std::to_string(i) + " 700-10-000" + std::to_string(i);
        ASSERT_TRUE(r.print("?DETAIL"));
    }
    ASSERT_TRUE(r.end_report());
    ASSERT_EQ(r.pages().size(), static_cast<std::size_t>(kPages));
    r.delete_page_files();
}

int run_child(const fs::path& tmp, int kill_at, bool one_file) {
    std::vector<std::string> env{"TMPDIR=" + tmp.string(),
                                 std::string(kKillAt) + "=" + std::to_string(kill_at)};
    if (one_file) env.push_back(std::string(kOneFile) + "=1");
    const pid_t pid = qal::testing::spawn_self({"PageFilesChild.Run", env});
    return pid < 0 ? -1 : qal::testing::wait_for(pid);
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) files.push_back(e.path().lexically_relative(folder).string());
    return files;
}

TEST(PageFilesKill, AKilledRunsPagesAreTheUsersAloneAndGoWithTheNextRun) {
    qal::testing::TempFolder tmp;
    for (const bool one_file : {false, true})
        for (const int kill_at : {1, 2, 4, 6}) {
            SCOPED_TRACE("killed at page " + std::to_string(kill_at) +
                         (one_file ? ", pages in one file" : ""));
            const int killed = run_child(tmp.path(), kill_at, one_file);
            ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << killed;
            // The pages drawn so far are there, in a folder only this user can enter.
            const std::vector<std::string> left = files_under(tmp.path());
            EXPECT_EQ(left.size(), one_file ? 1u : static_cast<std::size_t>(kill_at));
            for (const std::string& f : left) {
                EXPECT_NE(f.find('/'), std::string::npos) << f;  // never at the top of the temporary folder
                const fs::path folder = (tmp.path() / f).parent_path();
                EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << f;
            }
            const int rerun = run_child(tmp.path(), 0, one_file);
            ASSERT_TRUE(WIFEXITED(rerun) && WEXITSTATUS(rerun) == 0) << rerun;
            EXPECT_EQ(files_under(tmp.path()), std::vector<std::string>{});
        }
}

}  // namespace
}  // namespace qal::report
