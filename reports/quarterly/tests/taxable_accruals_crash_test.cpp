// A run killed during the taxable-accrual rebuild leaves the prior state figures as they were or as
// the rebuild makes them, never some rows of each: the rebuild (in a child process, this test
// program started again on AccrualChild) is killed at moments spread over its work.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/data/records/PRPriorS.h"
#include "platform/data/transaction.h"
#include "reports/quarterly/TaxableAccruals.h"
#include "reports/quarterly/tests/state_quarter_fixture.h"
#include "testing/spawn_self.h"

namespace qal::reports::quarterly::testing {
namespace {

constexpr const char* kAccrualFolderVariable = "QALPR_ACCRUAL_CHILD_FOLDER";
const Decimal kStaleAccrual = Decimal::from_text("12.34");

// Every row's ten figures set to the stale mark, in one unit.
bool mark_stale() {
    auto& ps = Access_PRPriorS();
    data::UnitOfWork work({&ps});
    if (!work) return false;
    ps.Clear();
    ps.Set(PRPS_KEYRECORDID);
    while (ps.Next() == Level::Benign) {
        for (auto* f : {&PRPS.Q1TaxableAccrual, &PRPS.Q1TaxableAccrualUser, &PRPS.Q2TaxableAccrual,
                        &PRPS.Q2TaxableAccrualUser, &PRPS.Q3TaxableAccrual, &PRPS.Q3TaxableAccrualUser,
                        &PRPS.Q4TaxableAccrual, &PRPS.Q4TaxableAccrualUser, &PRPS.YTDTaxableAccrual,
                        &PRPS.YTDTaxableAccrualUser})
            *f = kStaleAccrual;
        if (work.Update(ps) != Level::Benign) return false;
    }
    return work.Commit() == Level::Benign;
}

// The child: marks the figures stale and rebuilds them, over and over, until it is killed.
TEST(AccrualChild, RebuildUntilKilled) {
    const char* folder = std::getenv(kAccrualFolderVariable);
    if (!folder) GTEST_SKIP() << "run by the crash test only";
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "TEST";
    who.data_path = folder;
    ASSERT_EQ(sign_in(who), 0);
    std::ofstream((std::filesystem::path(folder) / "rebuilding").string()) << "1";
    for (;;) {
        ASSERT_TRUE(mark_stale());
        ASSERT_EQ(TaxableAccruals::rebuild(true).outcome(), TaxableAccruals::Outcome::Written);
    }
}

pid_t start_accrual_child(const std::filesystem::path& folder) {
    return qal::testing::spawn_self({"AccrualChild.RebuildUntilKilled",
                                     {std::string(kAccrualFolderVariable) + "=" + folder.string()},
                                     false});
}

class TaxableAccrualsCrashTest : public StateQuarterTest {};

TEST_F(TaxableAccrualsCrashTest, AKilledRebuildLeavesEveryRowAsBeforeOrEveryRowAsAfter) {
    edit_deduction(2, [] {
        PRD.ACCRUAL = 1;
        PRD.MatchGLAccount = sample::kWagesExpense;
    });
    post_quarter();
    bool any = false;
    const auto rebuilt = compute_taxable_accruals(any);
    ASSERT_TRUE(any);
    const auto marker = company.folder() / "rebuilding";
    for (int round = 0; round < 4; ++round) {
        std::filesystem::remove(marker);
        const pid_t child = start_accrual_child(company.folder());
        ASSERT_GT(child, 0);
        for (int i = 0; i < 600 && !std::filesystem::exists(marker); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(std::filesystem::exists(marker));
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + 97 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        int stale = 0, fresh = 0, rows = 0;
        auto& ps = Access_PRPriorS();
        ps.Clear();
        ps.Set(PRPS_KEYRECORDID);
        while (ps.Next() == Level::Benign) {
            ++rows;
            const auto f = rebuilt.find({PRPS.EmployeeID, PRPS.StateID.clip(), PRPS.EarningsYear});
            const Decimal want = f == rebuilt.end() ? Decimal() : f->second.quarter[1];
            if (Decimal(PRPS.Q2TaxableAccrualUser) == kStaleAccrual &&
                Decimal(PRPS.YTDTaxableAccrual) == kStaleAccrual)
                ++stale;
            else if (Decimal(PRPS.Q2TaxableAccrualUser) == want && Decimal(PRPS.Q1TaxableAccrual).is_zero())
                ++fresh;
        }
        ASSERT_GT(rows, 1);
        EXPECT_TRUE(stale == rows || fresh == rows)
            << "round " << round << ": " << stale << " stale, " << fresh << " rebuilt of " << rows;
    }
}

}  // namespace
}  // namespace qal::reports::quarterly::testing
