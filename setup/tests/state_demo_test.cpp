// The demo company's state part, typed into the set-up windows and written once, whole.
#include "setup/DemoStateTaxes.h"
#include "setup/tests/state_fixture.h"

#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRWC.h"

namespace qal::setup::testing {
namespace {

class StateDemoTest : public StateTest {
  protected:
    // the classes the state's rates name, as the code dictionaries step leaves them
    static void add_classes() {
        PRWC = PRWCRecord{};
        PRWC.WCID = "5403";
        ASSERT_EQ(Access_PRWC().TryInsert(), data::Level::Benign);
        PRL = PRLiabRecord{};
        PRL.LBID = "91340";
        ASSERT_EQ(Access_PRLiab().TryInsert(), data::Level::Benign);
    }
    static void expect_nothing_added() {
        EXPECT_FALSE(load_state("OH"));
        EXPECT_EQ(rows(Access_PRTaxTbl()), 0);
        EXPECT_TRUE(items().empty());
        EXPECT_EQ(rows(Access_PRLocal()), 0);
        EXPECT_EQ(rows(Access_PRStWC()), 0);
    }
};

TEST_F(StateDemoTest, AddsTheStateWithItsTableLocalityAndRatesThroughTheFormsOnce) {
    add_classes();
    std::string report;
    ASSERT_TRUE(DemoStateTaxes(report)) << report;
    EXPECT_EQ(session.opened(), (std::vector<std::string>{}));  // the step ran its own script
    ASSERT_TRUE(load_state("OH"));
    EXPECT_EQ(PRS.StateName.clip(), "Ohio");
    EXPECT_EQ(PRS.TaxID.clip(), "51-123456");
    EXPECT_EQ(PRS.Tax, 1);
    EXPECT_EQ(PRS.FUTACREDIT, Decimal::from_text("5.4"));
    EXPECT_EQ(real_to_text(PRS.UnempEmployerRate), "2.7");
    EXPECT_EQ(PRS.UnempWageLimit, Decimal::from_text("9000"));
    EXPECT_EQ(rows(Access_PRTaxTbl()), 1);
    EXPECT_EQ(items().size(), 4u);
    PRLO.LocalID = "CLE";
    ASSERT_EQ(Access_PRLocal().TryFetch(PRLO_KEYLOCALID), data::Level::Benign);
    EXPECT_EQ(PRLO.StateID.clip(), "OH");
    EXPECT_EQ(PRLO.TAXTYPE, 1);
    EXPECT_EQ(rows(Access_PRStWC()), 1);
    EXPECT_EQ(rows(Access_PRStLiab()), 1);
    // the forms wrote what a user's work writes: the activity log names the state and its locality
    const auto log = log_actions();
    EXPECT_NE(std::find(log.begin(), log.end(), "Added State (OH) Ohio"), log.end());
    // Florida as a Florida employer has it: no income tax, unemployment on the first 7,000.00,
    // booked to an account of the chart
    ASSERT_TRUE(load_state("FL"));
    EXPECT_EQ(PRS.Tax, 0);
    EXPECT_EQ(real_to_text(PRS.UnempEmployerRate), "2.7");
    EXPECT_EQ(PRS.UnempWageLimit, Decimal::from_text("7000"));
    EXPECT_EQ(PRS.UnempEmployerAcct.clip(), "2265");
    GLM = GLMasterRecord{};
    GLM.Account = "2265";
    EXPECT_EQ(Access_GLMaster().TryFetch(GLM_KEYACCOUNT), data::Level::Benign);
    ASSERT_TRUE(DemoStateTaxes(report));
    EXPECT_EQ(items().size(), 4u);
    EXPECT_NE(report.find("Ohio is already set up"), std::string::npos);
}

TEST_F(StateDemoTest, AFailedStepLeavesNoHalfBuiltState) {
    add_classes();
    add_lb("OH", "91340", 9, 0);  // the demo's liability row is refused as a duplicate
    std::string report;
    EXPECT_FALSE(DemoStateTaxes(report));
    expect_nothing_added();
    EXPECT_EQ(rows(Access_PRStLiab()), 1);
    EXPECT_TRUE(log_actions().empty());
    // the next run is not told that Ohio is set up
    PRSL.STATEID = "OH";
    PRSL.LBID = "91340";
    ASSERT_EQ(Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID), data::Level::Benign);
    ASSERT_EQ(Access_PRStLiab().TryDelete(), data::Level::Benign);
    report.clear();
    EXPECT_TRUE(DemoStateTaxes(report)) << report;
    EXPECT_EQ(report.find("already set up"), std::string::npos);
    EXPECT_TRUE(load_state("OH"));
}

TEST_F(StateDemoTest, AClassMissingFromTheDictionaryStopsTheStepWithNothingWritten) {
    std::string report;  // no classes: the rate form opens the class picker, which the script does not expect
    EXPECT_FALSE(DemoStateTaxes(report));
    EXPECT_NE(report.find("State taxes: UpdatePRState"), std::string::npos) << report;
    expect_nothing_added();
    EXPECT_EQ(rows(Access_PRStLiab()), 0);
}

}  // namespace
}  // namespace qal::setup::testing
