// The rules the three federal form set-ups share (the authority's address, the envelope record,
// the EIN boxes), the 941's guard on typed corrections, the 940's restore and its credit-reduction
// row editor.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/FormFiguresFile.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/stand_ins.h"
#include "reports/quarterly/forms/Form940Figures.h"
#include "reports/quarterly/forms/Form941Figures.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::quarterly::forms {
namespace {

using data::Level;
using framework::WindowDriver;

std::string money(const Decimal& d) {
    return trim(format(Value(d), "@n-15.2"));
}

TEST(FederalFormRules, TheAuthoritysAddressByFormStateAndPayment) {
    struct Case {
        const MailingRule* rule;
        const char* state;
        bool payment;
        const char* line3;
    };
    const Case cases[] = {
        {&k941Mailing, "OH", false, "Ogden, UT 84201-0005"},
        {&k941Mailing, "oh", true, "Louisville, KY 40293-2100"},
        {&k941Mailing, "TX", false, "Kansas City, MO 64999-0005"},
        {&k941Mailing, "", true, "Cincinnati, OH 45280-6532"},
        {&k941Mailing, "FL", false, "Kansas City, MO 64999-0005"},  // not on the 941's list
        {&k944Mailing, "OH", false, "Cincinnati, OH 45999-0044"},
        {&k944Mailing, "TX", true, "Hartford, CT 06176-7944"},
        {&k940Mailing, "FL", false, "Kansas City, MO 64999-0046"},
        {&k940Mailing, "tx", true, "Louisville, KY 40293-2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.payment ? " with" : " without"));
        EXPECT_STREQ(MailingFor(*c.rule, c.state, c.payment).line3, c.line3);
    }
    const std::string envelope = EnvelopeRecord(MailingFor(k941Mailing, "OH", true));
    ASSERT_EQ(envelope.size(), 10u + 50 + 50 + 50 + 50 + 50 + 2 + 10);
    EXPECT_EQ(envelope.substr(0, 10), "Custom    ");
    EXPECT_EQ(clip(envelope.substr(10, 50)), "Internal Revenue Service");
    EXPECT_EQ(clip(envelope.substr(60, 50)), "");
    EXPECT_EQ(clip(envelope.substr(110, 50)), "P.O. Box 932100");
    EXPECT_EQ(clip(envelope.substr(210, 50)), "Louisville");
    EXPECT_EQ(envelope.substr(260, 2), "KY");
    EXPECT_EQ(clip(envelope.substr(262)), "40293-2100");

    const auto full = EinBoxes("12-3456789");
    const auto short_id = EinBoxes("12-34567");
    for (std::size_t n = 0; n < 9; ++n) EXPECT_EQ(full[n].clip(), std::string(1, static_cast<char>('1' + n)));
    EXPECT_EQ(short_id[6].clip(), "7");
    EXPECT_EQ(short_id[7].clip(), "");
    EXPECT_EQ(short_id[8].clip(), "");
}

class FederalFormGuardsTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        siblings::register_stand_ins();  // EDITDATE
        Forms() = FederalForms{};
        PRREADONLY = 0;
        ASSERT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.QUARTER = 2;
        ASSERT_EQ(Access_PREmp().PrimeRecord(), Level::Benign);
        PRE.EmployeeID = 1;
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PRPrior().PrimeRecord(), Level::Benign);
        PRP.EmployeeID = 1;
        PRP.EarningsYear = static_cast<std::uint16_t>(year_of(today()));
        PRP.Q2FedGrossUser = Decimal(1000);
        PRP.Q3FedGrossUser = Decimal(3000);
        ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    }
    void TearDown() override {
        PRREADONLY = 0;
        ModuleTest::TearDown();
    }
};

TEST_F(FederalFormGuardsTest, A941CorrectionIsLostOnlyWhenTheUserAgrees) {
    const std::string year = std::to_string(year_of(today()));
    session.on_window("Update941Limits", [](WindowDriver& w) {
        w.choose("?SHEET1", "Lines 1-10").type("?MOD941_2", "1234.00");
        w.choose("?SHEET1", "Lines 11-18")
            .choose("?DEPOSITSCHEDULE", "Monthly schedule depositor for the entire quarter");
        // Yes: the typed lines stay with the quarter now shown.
        w.choose("?SHEET1", "Header Information").choose("?MODQUARTER", "3");
        EXPECT_EQ(Forms().f941.ModQuarter, 3);
        EXPECT_EQ(money(Forms().f941.L2), "1,234.00");
        // No: the quarter shown is figured again.
        w.choose("?SHEET1", "Header Information").choose("?MODQUARTER", "2");
        EXPECT_EQ(money(Forms().f941.L2), "1,000.00");
        // Nothing typed since: the next change asks nothing.
        w.choose("?SHEET1", "Header Information").choose("?MODQUARTER", "3");
        EXPECT_EQ(money(Forms().f941.L2), "3,000.00");
        // A date key in the date signed goes to the shared date editor: "+" is the next day.
        w.choose("?SHEET1", "Parts 4-5").focus("?DATESIGNED").press_key(framework::key::KeypadPlus);
        w.press("?CLOSE");
    });
    session.expect_message("Keep the lines you typed for quarter 2 of " + year + "?", 1u);  // Yes
    session.expect_message("Keep the lines you typed for quarter 3 of " + year + "?", 2u);  // No
    open("Update941Limits");
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_EQ(Forms().f941.ModQuarter, 3);
    EXPECT_EQ(Forms().f941.DepositSchedule.clip(), "M");
    EXPECT_EQ(Forms().DateSigned, today() + 1);
}

// The final list of the year decides each state's rate; a state record's FUTA credit only for a
// year the module holds no list of.
TEST_F(FederalFormGuardsTest, CreditReductionRatesByYearAndState) {
    for (const auto& [state, credit] : {std::pair{"CA", "5.1"}, std::pair{"OH", "4.8"}}) {
        ASSERT_EQ(Access_PRState().PrimeRecord(), Level::Benign);
        PRS.StateID = state;
        PRS.FUTACREDIT = Decimal::from_text(credit);
        ASSERT_EQ(Access_PRState().TryInsert(), Level::Benign);
    }
    struct Case {
        std::uint16_t year;
        const char* state;
        const char* rate;
    };
    const Case cases[] = {
        {2024, "CA", "0.009"}, {2024, "NY", "0.009"}, {2024, "VI", "0.042"}, {2024, "OH", "0.000"},
        {2025, "CA", "0.012"}, {2025, "NY", "0.000"}, {2025, "VI", "0.045"}, {2023, "NY", "0.006"},
        {2022, "IL", "0.003"}, {2022, "VI", "0.036"}, {2019, "CA", "0.003"}, {2019, "OH", "0.006"},
        {2019, "VI", "0.000"}, {2026, "CA", "0.003"}, {2026, "NY", "0.000"},
    };
    Form940Figures& f = Forms().f940;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + c.state);
        BuildCreditReductionQ(f, c.year);
        const auto row =
            std::find_if(f.CreditReductionQ.begin(), f.CreditReductionQ.end(),
                         [&](const CreditReductionRow& r) { return r.RQSTATEID.clip() == c.state; });
        ASSERT_NE(row, f.CreditReductionQ.end());
        EXPECT_EQ(row->RQREDUCTIONRATE.to_string(3), c.rate);
    }
}

TEST_F(FederalFormGuardsTest, Form940RestoresByKeyLeavingMissingOnesAlone) {
    Form940Figures& f = Forms().f940;
    BuildCreditReductionQ(f, 2024);
    IniFile ini(core::FormsIniFile());
    ASSERT_TRUE(ini.write("941", "ModCompanyName", "Name Of The 941").ok());
    ASSERT_TRUE(ini.write("940", "Part7_Title", "Owner").ok());
    ASSERT_TRUE(ini.write("940", "MN", "1|12000.00|0.003|36.00").ok());
    ASSERT_TRUE(ini.write("940", "Routing_Number", "").ok());
    f.Part7Phone = "555-0100";
    f.Routing = "123456789";
    for (CreditReductionRow& r : f.CreditReductionQ)
        if (r.RQSTATEID.clip() == "WI") r.RQREDUCTIONAMOUNT = Decimal(9);
    Restore940Figures();
    EXPECT_EQ(Forms().ModCompanyName.clip(), "Name Of The 941");
    EXPECT_EQ(f.Part7Title.clip(), "Owner");
    EXPECT_EQ(f.Part7Phone.clip(), "555-0100") << "a missing key leaves its field";
    EXPECT_EQ(f.Routing.clip(), "123456789") << "an empty value leaves its field";
    const auto mn = std::find_if(f.CreditReductionQ.begin(), f.CreditReductionQ.end(),
                                 [](const CreditReductionRow& r) { return r.RQSTATEID.clip() == "MN"; });
    ASSERT_NE(mn, f.CreditReductionQ.end());
    EXPECT_EQ(mn->RQTAGGED, 1);
    EXPECT_EQ(mn->RQTAGGEDICON, 2);
    EXPECT_EQ(money(mn->RQTAXABLEWAGES), "12,000.00");
    EXPECT_EQ(mn->RQREDUCTIONRATE.to_string(3), "0.003");
    EXPECT_EQ(money(f.TotalCreditReduction), "36.00") << "rows without a saved value leave the total";

    // Saved again, the routing and account numbers are sealed.
    f.Account = "000111222333";
    ASSERT_TRUE(Save940Figures().ok());
    const std::string text = read_binary(core::FormsIniFile()).bytes;
    EXPECT_EQ(text.find("123456789"), std::string::npos);
    EXPECT_EQ(text.find("000111222333"), std::string::npos);
    EXPECT_NE(ini.read("940", "MN").find("1|12000|0.003|36"), std::string::npos) << ini.read("940", "MN");
}

TEST_F(FederalFormGuardsTest, TheCreditReductionRowChangesOnlyOnOk) {
    Form940Figures& f = Forms().f940;
    BuildCreditReductionQ(f, 2024);  // VI 4.2%
    const auto vi = std::find_if(f.CreditReductionQ.begin(), f.CreditReductionQ.end(),
                                 [](const CreditReductionRow& r) { return r.RQSTATEID.clip() == "VI"; });
    ASSERT_NE(vi, f.CreditReductionQ.end());
    CreditReductionCurrent() = static_cast<std::size_t>(vi - f.CreditReductionQ.begin());
    session.next_window("UpdateCreditReductionQ", [](WindowDriver& w) {
        EXPECT_EQ(clip(w.text("?STATENAME")), "");
        w.type("?RQTAXABLEWAGES", "1000.00");
        EXPECT_EQ(trim(w.text("?RQREDUCTIONAMOUNT")), "42.00");
        w.press("?CANCEL");
    });
    open("UpdateCreditReductionQ");
    EXPECT_TRUE(vi->RQTAXABLEWAGES.is_zero());
    session.next_window("UpdateCreditReductionQ", [](WindowDriver& w) {
        w.type("?RQTAXABLEWAGES", "1000.00").check("?RQTAGGED", true).press("?OK");
    });
    open("UpdateCreditReductionQ");
    EXPECT_EQ(money(vi->RQREDUCTIONAMOUNT), "42.00");
    EXPECT_EQ(vi->RQTAGGEDICON, 2);

    PRREADONLY = 1;
    session.next_window("UpdateCreditReductionQ",
                        [](WindowDriver& w) { w.type("?RQTAXABLEWAGES", "5.00").press("?OK").close(); });
    session.expect_message("has read only privileges", 1u);
    open("UpdateCreditReductionQ");
    EXPECT_EQ(money(vi->RQTAXABLEWAGES), "1,000.00");
}

TEST_F(FederalFormGuardsTest, TheEnvelopeCarriesTheAuthoritysAddress) {
    session.on_window("Update941Limits", [](WindowDriver& w) {
        w.choose("?LOC:PAYMENTINCLUDED", "With a payment");
        w.press("?ENVELOPE").press("?CLOSE");
    });
    std::string shown[3];
    session.on_window("BROWSEENVELOPE", [&shown](WindowDriver& w) {
        shown[0] = clip(w.text("?ADDRESSEE"));
        shown[1] = clip(w.text("?ADDRESS2"));
        shown[2] = clip(w.text("?CITYSTATEZIP"));
        w.close();
    });
    open("Update941Limits");
    EXPECT_EQ(shown[0], "Internal Revenue Service");
    EXPECT_EQ(shown[1], "P.O. Box 804522");
    EXPECT_EQ(shown[2], "Cincinnati, OH 45280-6532");  // a company without a state
}

}  // namespace
}  // namespace qal::reports::quarterly::forms
