// The demo company's payroll options.
#include <gtest/gtest.h>

#include "setup/DemoPayrollOptions.h"
#include "setup/tests/setup_options_fixture.h"

namespace qal::setup::testing {
namespace {

class SetupOptionsDemoTest : public SetupOptionsTest {};

TEST_F(SetupOptionsDemoTest, SetsUpTheCompanysOptionsThroughTheWindow) {
    std::string report;
    ASSERT_TRUE(DemoPayrollOptions(report)) << report;
    const auto s = stored();
    EXPECT_EQ(s.PRChecking.clip(), "1010");
    EXPECT_EQ(s.PremiumEarnings.clip(), "Distribute");
    EXPECT_EQ(s.PRCheckFormat.clip(), "6185");
    EXPECT_EQ(s.SSONCHECK, 2);
    EXPECT_EQ(s.FedTaxID.clip(), "74-1234567");
    EXPECT_NE(report.find("Payroll options set: check format 6185"), std::string::npos) << report;
    std::string again;
    EXPECT_TRUE(DemoPayrollOptions(again));  // a second run adds nothing twice
    EXPECT_EQ(again.find("ledger accounts"), std::string::npos);
}

}  // namespace
}  // namespace qal::setup::testing
