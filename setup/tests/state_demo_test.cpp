// The demo company's state part, written once.
#include "setup/DemoStateTaxes.h"
#include "setup/tests/state_fixture.h"

namespace qal::setup::testing {
namespace {

class StateDemoTest : public StateTest {};

TEST_F(StateDemoTest, AddsTheStateWithItsTableLocalityAndRatesOnce) {
    std::string report;
    ASSERT_TRUE(DemoStateTaxes(report));
    EXPECT_TRUE(load_state("OH"));
    EXPECT_EQ(rows(Access_PRTaxTbl()), 1);
    EXPECT_EQ(items().size(), 4u);
    EXPECT_EQ(rows(Access_PRLocal()), 1);
    EXPECT_EQ(rows(Access_PRStWC()), 1);
    EXPECT_EQ(rows(Access_PRStLiab()), 1);
    ASSERT_TRUE(DemoStateTaxes(report));
    EXPECT_EQ(items().size(), 4u);
    EXPECT_NE(report.find("Ohio is already set up"), std::string::npos);
}

TEST_F(StateDemoTest, AFailedStepLeavesNoHalfBuiltState) {
    add_lb("OH", "91340", 9, 0);  // the demo's liability row cannot be added
    std::string report;
    EXPECT_FALSE(DemoStateTaxes(report));
    EXPECT_FALSE(load_state("OH"));
    EXPECT_EQ(rows(Access_PRTaxTbl()), 0);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(rows(Access_PRLocal()), 0);
    EXPECT_EQ(rows(Access_PRStWC()), 0);
    EXPECT_EQ(rows(Access_PRStLiab()), 1);
    // the next run is not told that Ohio is set up
    PRSL.STATEID = "OH";
    PRSL.LBID = "91340";
    ASSERT_EQ(Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID), data::Level::Benign);
    ASSERT_EQ(Access_PRStLiab().TryDelete(), data::Level::Benign);
    report.clear();
    EXPECT_TRUE(DemoStateTaxes(report));
    EXPECT_EQ(report.find("already set up"), std::string::npos);
    EXPECT_TRUE(load_state("OH"));
}

}  // namespace
}  // namespace qal::setup::testing
