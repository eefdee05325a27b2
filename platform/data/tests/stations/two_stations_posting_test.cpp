// Two stations posting one batch at once post it once, on each backend: the posting's
// whole-company transaction serialises them, and the second finds the batch posted. The
// stations are child processes: this test program started again on the StationChild test.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/Systems.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/siblings/posting/tests/posting_test_support.h"
#include "testing/spawn_self.h"

extern char** environ;

namespace qal::test {
namespace {

namespace fs = std::filesystem;
using data::Level;
using posting::testing::open_company;

constexpr const char* kFolderVariable = "QALPR_STATION_CHILD_FOLDER";
constexpr int kEmployees = 20;
constexpr int kLinesEach = 4;

// A station: posts batch 1 of the company the environment names, answering any message.
TEST(StationChild, Post) {
    const char* folder = std::getenv(kFolderVariable);
    if (!folder) GTEST_SKIP() << "run by the two-station test only";
    posting::register_posting_control();
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    ASSERT_EQ(open_company(folder), 0);
    posting::sample::tag_batches({1});
    posting::PostingControl();
    data::close_thread_connection();
}

pid_t start_station(const fs::path& folder) {
    return qal::testing::spawn_self(
        {"StationChild.Post", {std::string(kFolderVariable) + "=" + folder.string()}});
}

class TwoStations : public ::testing::TestWithParam<Engine> {
  protected:
    void SetUp() override {
        if (GetParam() == Engine::PostgreSQL) {
            schema_ = UsePostgres(root_.path());
            if (schema_.empty()) GTEST_SKIP() << kNoServer;
        }
    }
    ~TwoStations() override {
        data::close_thread_connection();
        if (!schema_.empty())
            (void)PostgresSql("public", "DROP SCHEMA IF EXISTS \"" + schema_ + "\" CASCADE");
    }
    // One batch of a timesheet for each employee.
    void MakeCompany() {
        ScriptedMessages none;
        SessionScope scope(none);
        ASSERT_EQ(open_company(root_.path().string()), 0);
        ASSERT_TRUE(posting::sample::write_setup());
        for (int e = 1; e <= kEmployees; ++e) {
            posting::sample::SampleEmployee emp{static_cast<std::uint32_t>(e),
                                                "Employee " + std::to_string(e)};
            ASSERT_TRUE(posting::sample::write_employee(emp));
            std::vector<posting::sample::SampleLine> lines;
            for (int l = 0; l < kLinesEach; ++l) {
                posting::sample::SampleLine line;
                line.type = 1;
                line.hours = Decimal{8};
                line.rate = Decimal{20 + e % 7};
                line.state = l % 2 ? "CA" : "TX";
                lines.push_back(line);
            }
            ASSERT_NE(posting::sample::write_timesheet(1, static_cast<std::uint32_t>(e),
                                                       make_date(6, 14, 2024), lines),
                      0u);
        }
        data::close_thread_connection();
    }

    qal::testing::TempFolder root_;
    std::string schema_;
};

TEST_P(TwoStations, PostingOneBatchAtOncePostsItOnce) {
    MakeCompany();
    const pid_t a = start_station(root_.path());
    const pid_t b = start_station(root_.path());
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(qal::testing::wait_for(a), 0);
    EXPECT_EQ(qal::testing::wait_for(b), 0);

    ScriptedMessages none;
    SessionScope scope(none);
    ASSERT_EQ(open_company(root_.path().string()), 0);
    EXPECT_EQ(Access_PRTrans().Records(), kEmployees);
    EXPECT_EQ(Access_PRTimHd().Records(), 0);
    EXPECT_EQ(Access_PRDetail().Records(), kEmployees * kLinesEach);
    EXPECT_TRUE(posting::testing::ledger_total().is_zero());
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    EXPECT_EQ(SYS.LastPostingJournalNo, 1u);  // one posting, not two
}

QAL_ON_EVERY_BACKEND(TwoStations);

}  // namespace
}  // namespace qal::test
