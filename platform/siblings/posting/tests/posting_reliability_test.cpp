// A posting killed at random points leaves the company exactly as before or exactly as after, a
// re-run posts once, and two stations posting one batch at once post it once. The postings run
// in child processes: this test program started again on the PostingChild test.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/siblings/posting/tests/posting_test_support.h"
#include "testing/spawn_self.h"

extern char** environ;

namespace qal::posting::testing {
namespace {

namespace fs = std::filesystem;
using data::Level;

constexpr const char* kFolderVariable = "QALPR_POSTING_CHILD_FOLDER";
constexpr const char* kPartVariable = "QALPR_POSTING_CHILD_PART";  // lines a part
constexpr int kEmployees = 40;
constexpr int kLinesEach = 5;

// The child: posts batch 1 of the company named by the environment, answering any message.
TEST(PostingChild, Post) {
    const char* folder = std::getenv(kFolderVariable);
    if (!folder) GTEST_SKIP() << "run by the reliability tests only";
    register_posting_control();
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    ASSERT_EQ(open_company(folder), 0);
    sample::tag_batches({1});
    if (const char* part = std::getenv(kPartVariable)) set_posting_part_size(std::strtoul(part, nullptr, 10));
    PostingControl();
    data::close_thread_connection();
}

// part: the posting written in parts of that many timesheets (0: in one part).
pid_t start_child(const fs::path& folder, int part = 0) {
    qal::testing::SpawnedCase c{"PostingChild.Post", {std::string(kFolderVariable) + "=" + folder.string()}};
    if (part) c.variables.push_back(std::string(kPartVariable) + "=" + std::to_string(part));
    return qal::testing::spawn_self(c);
}

// A company with one batch of kEmployees timesheets, closed again.
void make_company(const fs::path& folder) {
    ScriptedMessages none;
    SessionScope scope(none);
    ASSERT_EQ(open_company(folder.string()), 0);
    ASSERT_TRUE(sample::write_setup());
    for (int e = 1; e <= kEmployees; ++e) {
        sample::SampleEmployee emp{static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)};
        emp.k401 = e % 3 == 0;
        emp.union_dues = e % 4 == 0;
        ASSERT_TRUE(sample::write_employee(emp));
        std::vector<sample::SampleLine> lines;
        for (int l = 0; l < kLinesEach; ++l) {
            sample::SampleLine line;
            line.type = 1;
            line.hours = Decimal{8};
            line.rate = Decimal{20 + e % 7};
            line.state = l % 2 ? "CA" : "TX";
            lines.push_back(line);
        }
        ASSERT_NE(sample::write_timesheet(1, static_cast<std::uint32_t>(e), make_date(6, 14, 2024), lines),
                  0u);
    }
    data::close_thread_connection();
}

void copy_company(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename().string().rfind("company.db", 0) == 0)
            fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
}

enum class State { Before, After, Neither };

// Before: every timesheet, no paycheck, no ledger. After: every paycheck once, its lines, a
// balanced ledger of one journal, no timesheet.
State company_state(const fs::path& folder, std::string& why) {
    EXPECT_EQ(open_company(folder.string()), 0);
    const auto paychecks = Access_PRTrans().Records();
    const auto headers = Access_PRTimHd().Records();
    const auto lines = Access_PRDetail().Records();
    const auto ledger = Access_GLTrans().Records();
    const Decimal total = ledger_total();
    std::uint32_t journal = 0;
    auto& sys = Access_Systems();
    sys.Set();
    if (sys.Next() == Level::Benign) journal = SYS.LastPostingJournalNo;
    data::close_thread_connection();
    why = "paychecks " + std::to_string(paychecks) + ", timesheets " + std::to_string(headers) + ", lines " +
          std::to_string(lines) + ", ledger rows " + std::to_string(ledger) + " totalling " +
          total.to_string() + ", journal " + std::to_string(journal);
    if (paychecks == 0 && headers == kEmployees && lines == 0 && ledger == 0 && journal == 0)
        return State::Before;
    if (paychecks == kEmployees && headers == 0 && lines == kEmployees * kLinesEach && ledger > 0 &&
        total.is_zero() && journal == 1)
        return State::After;
    return State::Neither;
}

TEST(PostingReliability, AKilledPostingLeavesTheCompanyBeforeOrAfterAndARerunPostsOnce) {
    qal::testing::TempFolder root;
    const fs::path pristine = root / "pristine";
    fs::create_directories(pristine);
    make_company(pristine);

    // How long a whole posting takes (in parts, the longer), so the kills fall before, inside and
    // after it. Every other trial posts in parts, each written before the next is computed.
    constexpr int kPart = 8;
    const fs::path timing = root / "timing";
    copy_company(pristine, timing);
    const auto start = std::chrono::steady_clock::now();
    const pid_t first = start_child(timing, kPart);
    ASSERT_GT(first, 0);
    ASSERT_EQ(qal::testing::wait_for(first), 0);
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::string why;
    ASSERT_EQ(company_state(timing, why), State::After) << why;

    std::mt19937 random(20241214);
    std::uniform_int_distribution<long> delay(0, whole.count() * 5 / 4);
    int before = 0, after = 0;
    constexpr int kTrials = 12;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const fs::path folder = root / ("trial" + std::to_string(trial));
        copy_company(pristine, folder);
        const pid_t child = start_child(folder, trial % 2 ? kPart : 0);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        qal::testing::wait_for(child);
        const State s = company_state(folder, why);
        ASSERT_NE(s, State::Neither) << why;
        (s == State::Before ? before : after) += 1;

        // Posting again finishes the work or finds it done: every paycheck exactly once.
        const pid_t again = start_child(folder);
        ASSERT_GT(again, 0);
        ASSERT_EQ(qal::testing::wait_for(again), 0);
        ASSERT_EQ(company_state(folder, why), State::After) << why;
        fs::remove_all(folder);
    }
    RecordProperty("killed_before", before);
    RecordProperty("killed_after", after);
    std::printf("killed before the commit: %d, after it: %d\n", before, after);
}

TEST(PostingReliability, TwoStationsPostingOneBatchPostItOnce) {
    qal::testing::TempFolder root;
    make_company(root.path());
    const pid_t a = start_child(root.path());
    const pid_t b = start_child(root.path());
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(qal::testing::wait_for(a), 0);
    EXPECT_EQ(qal::testing::wait_for(b), 0);
    std::string why;
    EXPECT_EQ(company_state(root.path(), why), State::After) << why;
}

}  // namespace
}  // namespace qal::posting::testing
