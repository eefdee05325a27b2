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

}  // namespace
}  // namespace qal::setup::testing
