// The W-4 and billing-rate windows edit the employee buffer only.
#include "employees/tests/employee_fixture.h"
#include "platform/data/records/PRBCraft.h"
#include "platform/framework/keys.h"

namespace qal::employees::testing {
namespace {

class EmployeeW4Test : public EmployeeTest {};

TEST_F(EmployeeW4Test, NeverSetYearOpensTheOldFormAndOkStores2019) {
    PRE.W4FormYear = "";
    PRE.FedMaritalStatus = "Married";
    session.on_window("UpdatePREmpW4", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "W-4 Information Entry");
        EXPECT_TRUE(w.enabled("?PRE:FEDEXEMPT"));
        EXPECT_FALSE(w.enabled("?PRE:FEDEXEMPTAMOUNT"));
        EXPECT_FALSE(w.visible("?PRE:FEDMARITALSTATUS:RADIO3"));
        w.type("?PRE:FEDEXEMPT", "3").press_key(key::F10);
    });
    open("UpdatePREmpW4");
    EXPECT_EQ(PRE.W4FormYear.clip(), "2019");
    EXPECT_EQ(PRE.FedExempt.to_string(), "3");
    EXPECT_EQ(Access_PREmp().Changed(), true);  // the buffer only: the employee form saves it
}

TEST_F(EmployeeW4Test, HeadOfHouseholdBecomesSingleOnTheOldFormEvenWithoutOk) {
    PRE.W4FormYear = "2019";
    PRE.FedMaritalStatus = "Head of Household";
    session.on_window("UpdatePREmpW4", [](WindowDriver& w) {
        EXPECT_EQ(PRE.FedMaritalStatus.clip(), "Single");
        w.close();
    });
    open("UpdatePREmpW4");
    EXPECT_EQ(PRE.FedMaritalStatus.clip(), "Single");
    EXPECT_EQ(PRE.W4FormYear.clip(), "2019");
}

TEST_F(EmployeeW4Test, SwitchingFormsKeepsTheValuesAndTheOldFormRefusesHeadOfHousehold) {
    PRE.W4FormYear = "2020";
    PRE.FedExempt = Decimal(2);
    session.expect_message("Invalid Entry", "OK");
    session.on_window("UpdatePREmpW4", [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?PRE:FEDEXEMPT"));
        w.type("?PRE:FEDEXEMPTAMOUNT", "2000").type("?PRE:FEDOTHERINCOME", "150.5");
        w.choose("?PRE:FEDMARITALSTATUS", "Head of household");
        w.choose("?LOC:W4TYPE", "Use Old W-4 (2019 or older)");
        EXPECT_EQ(PRE.FedMaritalStatus.clip(), "Single");
        // a value set behind the window's back is still refused by OK
        PRE.FedMaritalStatus = "Head of Household";
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.choose("?LOC:W4TYPE", "Use New W-4 (2020 or newer)");
        EXPECT_TRUE(w.visible("?PRE:FEDMARITALSTATUS:RADIO3"));
        w.choose("?PRE:ADDITIONALFEDERALTYPE", "% of Gross");
        EXPECT_EQ(w.window().control("?PRE:ADDITIONALFEDERAL").picture, "@n13.2~%~");
        w.choose("?PRE:ADDITIONALFEDERALTYPE", "Amount");
        EXPECT_EQ(w.window().control("?PRE:ADDITIONALFEDERAL").picture, "@n$-13.2");
        w.press("?OK");
    });
    open("UpdatePREmpW4");
    EXPECT_EQ(PRE.W4FormYear.clip(), "2020");
    EXPECT_EQ(PRE.FedExempt.to_string(), "2");
    EXPECT_EQ(PRE.FEDEXEMPTAMOUNT.to_string(2), "2000.00");
    EXPECT_EQ(PRE.FEDOTHERINCOME.to_string(2), "150.50");
    EXPECT_EQ(PRE.FedMaritalStatus.clip(), "Head of Household");
}

class EmployeeBillingRatesTest : public EmployeeTest {
  protected:
    void SetUp() override {
        PRBC = PRBCraftRecord{};
        PRBC.Craft = "CARP";
        PRBC.Description = "Carpenter";
        ASSERT_EQ(Access_PRBCraft().TryInsert(), data::Level::Benign);
    }
};

TEST_F(EmployeeBillingRatesTest, RatesAndCraftGoToTheBuffer) {
    session.on_window("UpdatePREmpBillingRates", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Charge Rates for Billing Employee Time");
        EXPECT_TRUE(w.manager().preserve_position);
        EXPECT_EQ(w.text("?BILLINGCRAFTNAME"), "");
        w.type("?PRE:CHARGERATE", "45.5").type("?PRE:CHARGERATE2", "68.25").type("?PRE:CHARGERATE3", "91");
        w.type("?PRE:BILLINGCRAFTCODE", "CARP");
        EXPECT_EQ(w.text("?BILLINGCRAFTNAME"), "Carpenter");
        w.type("?PRE:BILLINGCRAFTCODE", "");  // blank: no look-up
        EXPECT_EQ(w.text("?BILLINGCRAFTNAME"), "");
        w.type("?PRE:BILLINGCRAFTCODE", "CARP").press("?OK");
    });
    open("UpdatePREmpBillingRates");
    EXPECT_EQ(PRE.CHARGERATE.to_string(2), "45.50");
    EXPECT_EQ(PRE.CHARGERATE2.to_string(2), "68.25");
    EXPECT_EQ(PRE.CHARGERATE3.to_string(2), "91.00");
    EXPECT_EQ(PRE.BillingCraftCode.clip(), "CARP");
}

TEST_F(EmployeeBillingRatesTest, UnknownCraftOpensTheListAndACancelKeepsTheCode) {
    session.next_window("BrowsePRBCraft", [](WindowDriver& p) { p.press("?CLOSE"); });
    session.on_window("UpdatePREmpBillingRates", [](WindowDriver& w) {
        w.type("?PRE:BILLINGCRAFTCODE", "ZZZ");
        EXPECT_EQ(w.window().focus(), w.window().number("?PRE:BILLINGCRAFTCODE"));
        EXPECT_EQ(w.text("?PRE:BILLINGCRAFTCODE"), "ZZZ");
        w.press("?OK");
    });
    open("UpdatePREmpBillingRates");
    EXPECT_EQ(PRE.BillingCraftCode.clip(), "ZZZ");
}

TEST_F(EmployeeBillingRatesTest, ReadOnlyUserIsRefusedOnOk) {
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    session.on_window("UpdatePREmpBillingRates", [](WindowDriver& w) {
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.close();
    });
    open("UpdatePREmpBillingRates");
}

}  // namespace
}  // namespace qal::employees::testing
