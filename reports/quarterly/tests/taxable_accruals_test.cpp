// The taxable-accrual rebuild over a posted quarter: the accrual of a check shared among its
// states by their state wages to the cent, nothing for exempt accruals, the file untouched when
// no deduction is an accrual or the user may only read.
#include <gtest/gtest.h>

#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTDed.h"
#include "reports/quarterly/TaxableAccruals.h"
#include "reports/quarterly/tests/state_quarter_fixture.h"

namespace qal::reports::quarterly::testing {
namespace {

class TaxableAccrualsTest : public StateQuarterTest {
  protected:
    void SetUp() override {
        StateQuarterTest::SetUp();
        // The union dues become an employer accrual of 25.00 a check, taxable by the state.
        edit_deduction(2, [] {
            PRD.ACCRUAL = 1;
            PRD.MatchGLAccount = sample::kWagesExpense;
        });
        post_quarter();
        stale_ = Decimal::from_text("12.34");
        set_prior(2, "CA", [this] {
            PRPS.Q2TaxableAccrualUser = stale_;
            PRPS.Q1TaxableAccrual = stale_;
        });
    }
    template <class Change>
    static void set_prior(std::uint32_t employee, const char* state, Change change) {
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = employee;
        PRPS.StateID = state;
        PRPS.EarningsYear = 2024;
        ASSERT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), Level::Benign);
        change();
        ASSERT_EQ(Access_PRPriorS().TryUpdate(), Level::Benign);
    }
    static PRPriorSRecord prior(std::uint32_t employee, const char* state) {
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = employee;
        PRPS.StateID = state;
        PRPS.EarningsYear = 2024;
        EXPECT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), Level::Benign);
        return PRPS;
    }
    // What the posting wrote as the employer's accrual on Bob's checks.
    static Decimal bob_accrual_per_check() {
        auto& d = Access_PRTDed();
        d.Set(PRTRD_KEYTRANSID);
        Decimal amount;
        while (d.Next() == Level::Benign)
            if (PRTRD.DEDNUMBER == 2) amount = PRTRD.EMPLOYERAMOUNT;
        return amount;
    }
    Decimal stale_;
};

TEST_F(TaxableAccrualsTest, SharedAmongTheChecksStatesToTheCent) {
    const Decimal per_check = bob_accrual_per_check();
    ASSERT_FALSE(per_check.is_zero());
    const TaxableAccruals t = TaxableAccruals::rebuild(true);
    EXPECT_EQ(t.outcome(), TaxableAccruals::Outcome::Written);
    const PRPriorSRecord ca = prior(2, "CA"), tx = prior(2, "TX");
    // California's 600.00 of each check's 900.00: two thirds rounded, Texas what remains.
    const Decimal ca_share = (per_check * Decimal(600) / Decimal(900)).rounded(2);
    EXPECT_EQ(Decimal(ca.Q2TaxableAccrual), ca_share * Decimal(3));
    EXPECT_EQ(Decimal(ca.Q2TaxableAccrualUser), ca_share * Decimal(3));
    EXPECT_EQ(Decimal(ca.YTDTaxableAccrualUser), ca_share * Decimal(3));
    EXPECT_EQ(Decimal(tx.Q2TaxableAccrualUser), (per_check - ca_share) * Decimal(3));
    EXPECT_EQ(Decimal(ca.Q2TaxableAccrualUser) + Decimal(tx.Q2TaxableAccrualUser), per_check * Decimal(3));
    EXPECT_TRUE(Decimal(ca.Q1TaxableAccrual).is_zero()) << "a stale figure is rebuilt from nothing";
    EXPECT_TRUE(Decimal(prior(1, "CA").YTDTaxableAccrualUser).is_zero());
    EXPECT_EQ(t.of_quarter(ca, 2), ca_share * Decimal(3));
    EXPECT_EQ(t.through_quarter(ca, 4), ca_share * Decimal(3));
}

TEST_F(TaxableAccrualsTest, LeftAloneOrInMemory) {
    struct Case {
        const char* what;
        std::uint8_t accrual, exempt;
        bool write;
        TaxableAccruals::Outcome outcome;
        bool file_keeps_stale;
    };
    const Case cases[] = {
        {"no accrual deduction", 0, 0, true, TaxableAccruals::Outcome::NoAccruals, true},
        {"exempt accrual", 1, 1, true, TaxableAccruals::Outcome::Written, false},
        {"read-only user", 1, 0, false, TaxableAccruals::Outcome::InMemory, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_prior(2, "CA", [this] { PRPS.Q2TaxableAccrualUser = stale_; });
        edit_deduction(2, [&] {
            PRD.ACCRUAL = c.accrual;
            PRD.EXEMPTSTATETAX = c.exempt;
        });
        const TaxableAccruals t = TaxableAccruals::rebuild(c.write);
        EXPECT_EQ(t.outcome(), c.outcome);
        const PRPriorSRecord ca = prior(2, "CA");
        EXPECT_EQ(Decimal(ca.Q2TaxableAccrualUser), c.file_keeps_stale ? stale_ : Decimal());
        // What the run reads: the file's figure when nothing was rebuilt, else the rebuilt one.
        const Decimal read = t.of_quarter(ca, 2);
        if (c.outcome == TaxableAccruals::Outcome::NoAccruals) {
            EXPECT_EQ(read, stale_);
        }
        if (c.exempt) {
            EXPECT_TRUE(read.is_zero());
        }
        if (c.outcome == TaxableAccruals::Outcome::InMemory) {
            EXPECT_FALSE(read.is_zero());
        }
    }
}

}  // namespace
}  // namespace qal::reports::quarterly::testing
