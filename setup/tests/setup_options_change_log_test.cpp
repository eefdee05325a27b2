// The option comparison table of the set-up change log and the lines of deleted entries.
#include <gtest/gtest.h>

#include "core/UserActivityLog.h"
#include "setup/SetupChangeLog.h"
#include "setup/tests/setup_options_fixture.h"

namespace qal::setup::testing {
namespace {

class SetupOptionsChangeLogTest : public SetupOptionsTest {};

TEST_F(SetupOptionsChangeLogTest, SixtyOneOptionsAreCompared) {
    EXPECT_EQ(LoggedOptionCount(), 61u);
    EXPECT_EQ(LoggedOptionValues().size(), 61u);
    EXPECT_TRUE(OptionChangeActions(LoggedOptionValues()).empty());
}

struct Case {
    void (*change)();
    const char* action;
};

TEST_F(SetupOptionsChangeLogTest, EachKindOfLineReadsAsItShould) {
    const Case cases[] = {
        {[] { SYS.PRPRINTCHECKNUMBER = 1; }, "Turned on Check Number Printing on Check Face"},
        {[] { SYS.SSONCHECK = 2; },
         "Changed Social Security Number Printing on Check from 'No Social Security "
         "Number' to 'Last 4 Digits of SSN'"},
        {[] { SYS.PRSICKPAYONSTUB = 2; },
         "Turned on 'Remaining Sick Hours and YTD Taken' to print on check stub"},
        {[] { SYS.SICKPAY = "5100"; }, "Changed Office Sick Account from  to 5100"},
        {[] { SYS.PENSIONPAYCOSTCODE = "100   L"; }, "Changed Job Pension Account from  to 100   L"},
        {[] { SYS.T2Accrual = "2300"; }, "Changed Tier II Accrual Account from  to 2300"},
        {[] { SYS.CREATEAPINVOICE = 1; }, "Turned on 'Create AP Invoice(s) fr Payroll Accruals'"},
    };
    for (const auto& c : cases) {
        const auto before = LoggedOptionValues();
        const SystemsRecord keep = SYS;
        c.change();
        EXPECT_EQ(OptionChangeActions(before), std::vector<std::string>{c.action});
        SYS = keep;
    }
}

TEST_F(SetupOptionsChangeLogTest, ALongFileNameIsCutAtTheActionsWidth) {
    const auto before = LoggedOptionValues();
    SYS.PRCheckFilename = std::string(80, 'f');
    core::PendingUserLog log(kOptionsArea);
    for (const auto& a : OptionChangeActions(before)) log.Add(a);
    log.Flush();
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_EQ(log_lines()[0], "Set Vellumark Check Filename to " + std::string(68, 'f'));
}

TEST(SetupChangeLogTexts, DeletedEntries) {
    EXPECT_EQ(DeletedDeductionAction(true, 12, "Health Match             "),
              "Deleted Employer Accrual (12) Health Match");
    EXPECT_EQ(DeletedStateAction("TX", "Texas"), "Deleted State (TX) Texas");
    EXPECT_EQ(DeletedUnionAction(3, "Ironworkers"), "Deleted Union (3) Ironworkers");
}

}  // namespace
}  // namespace qal::setup::testing
