// Special pay settings of an other-pay line: the withholding modes and what each opens, the
// withholding check on OK, the additional-withholding flag, the projection of annual wages, the
// standard deductions taken, and the other-pay form storing what the window set.
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTrans.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/module/fresh_company.h"
#include "timesheets/tests/line_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

Decimal dec(const char* s) {
    return Decimal::from_text(s);
}

struct Deduction {
    std::uint16_t number;
    std::uint32_t priority;
    const char* description;
    const char* type;
    double rate;
};
constexpr Deduction kDeductions[] = {
    {12, 2, "Union dues", "Percent of Gross", 2.5},
    {7, 1, "Uniforms", "Flat Amount", 25},
    {30, 3, "Garnishment", "Percent of Main Gross", 10},
};

class SpecialPayTest : public LineFixture {
  protected:
    SpecialPayTest() {
        std::uint32_t record = 0;
        for (const auto& d : kDeductions) {
            PRD = PRDedRecord{};
            PRD.DEDNUMBER = d.number;
            PRD.Description = d.description;
            PRD.TYPE = d.type;
            EXPECT_EQ(Access_PRDed().TryInsert(), Level::Benign);
            PRED = PREmpDRecord{};
            PRED.RECORDID = ++record;
            PRED.EmployeeID = 7;
            PRED.DedNumber = d.number;
            PRED.PRIORITY = d.priority;
            PRED.RATE = d.rate;
            EXPECT_EQ(Access_PREmpD().TryInsert(), Level::Benign);
        }
        PRTD = PRTimDetRecord{};
        PRTD.AMOUNT = dec("100.00");
        PRTD.State = "CA";
        PRTD.SPECIALTYPE = "N";
        PRTD.WITHHOLDADDFED = 1;
        PRTD.PROJECTEDANNUAL = dec("52000");
    }
};

TEST_F(SpecialPayTest, SpecifiedWithholdingAboveTheAmountIsRefusedAndTheModeSetsTheAdditionalTaxFlag) {
    session.expect_message("Too Much Withholding", BUTTON_OK);
    session.next_window("UpdateSpecialPay", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Special Pay Considerations");
        EXPECT_FALSE(w.enabled("?PRTD:PROJECTEDANNUAL"));
        EXPECT_FALSE(w.enabled("?PRTD:FEDWITHHOLDINGAMOUNT"));
        EXPECT_TRUE(w.enabled("?DONOTWITHHOLDADDITIONAL"));
        EXPECT_FALSE(w.checked("?DONOTWITHHOLDADDITIONAL"));
        w.choose("?PRTD:SPECIALTYPE", "Specify Withholding Amount (0.00 Means NONE)");
        EXPECT_TRUE(w.enabled("?PRTD:FEDWITHHOLDINGAMOUNT"));
        EXPECT_TRUE(w.checked("?DONOTWITHHOLDADDITIONAL"));
        EXPECT_FALSE(w.enabled("?DONOTWITHHOLDADDITIONAL"));
        w.type("?PRTD:FEDWITHHOLDINGAMOUNT", "60.01")
            .type("?PRTD:STATEWITHHOLDINGAMOUNT", "40")
            .press("?CLOSE");
        EXPECT_TRUE(w.is_open());
        w.type("?PRTD:FEDWITHHOLDINGAMOUNT", "60").press("?CLOSE");
    });
    EXPECT_EQ(open("UpdateSpecialPay"), RequestCompleted);
    EXPECT_EQ(PRTD.SPECIALTYPE.clip(), "S");
    EXPECT_EQ(PRTD.FEDWITHHOLDINGAMOUNT.value(), dec("60"));
    EXPECT_EQ(PRTD.WITHHOLDADDFED, 0);

    // back to the usual manner: the flag clears, so OK stores 1; the amounts typed stay
    session.next_window("UpdateSpecialPay", [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?PRTD:PROJECTEDANNUAL"));  // mode "S" opens the amounts only
        EXPECT_TRUE(w.enabled("?PRTD:STATEWITHHOLDINGAMOUNT"));
        w.choose("?PRTD:SPECIALTYPE", 1).press("?CLOSE");
    });
    EXPECT_EQ(open("UpdateSpecialPay"), RequestCompleted);
    EXPECT_EQ(PRTD.WITHHOLDADDFED, 1);
    EXPECT_EQ(PRTD.FEDWITHHOLDINGAMOUNT.value(), dec("60"));
}

TEST_F(SpecialPayTest, TheSelectedStandardDeductionsAreKeptInListOrder) {
    PRTD.SELECTEDDEDUCTIONS = "12,7,99";
    PRTD.NOSTANDARDDEDUCTIONS = 2;
    session.next_window("UpdateSpecialPay", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?DEDUCTIONLIST"), 3);
        EXPECT_EQ(clip(left_justify(w.cell("?DEDUCTIONLIST", 1, 2))), "7");
        EXPECT_EQ(w.cell("?DEDUCTIONLIST", 1, 4), "$25.00");
        EXPECT_EQ(w.cell("?DEDUCTIONLIST", 2, 4), "2.5% of Gross");
        EXPECT_EQ(w.cell("?DEDUCTIONLIST", 3, 4), "");
        EXPECT_TRUE(w.marked("?DEDUCTIONLIST", 1));
        EXPECT_TRUE(w.marked("?DEDUCTIONLIST", 2));
        EXPECT_FALSE(w.marked("?DEDUCTIONLIST", 3));
        EXPECT_TRUE(w.enabled("?TAGALL"));
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("UpdateSpecialPay"), RequestCompleted);
    EXPECT_EQ(PRTD.SELECTEDDEDUCTIONS.clip(), "7,12");

    session.next_window("UpdateSpecialPay", [](WindowDriver& w) {
        w.select_row("?DEDUCTIONLIST", 3, 1);  // a click on the tag icon
        EXPECT_TRUE(w.marked("?DEDUCTIONLIST", 3));
        w.select_row("?DEDUCTIONLIST", 1, 3).press("?TAGUNTAG");
        w.choose("?PRTD:NOSTANDARDDEDUCTIONS", "Take None");
        EXPECT_FALSE(w.enabled("?TAGALL"));
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("UpdateSpecialPay"), RequestCompleted);
    EXPECT_EQ(PRTD.SELECTEDDEDUCTIONS.clip(), "12,30");
    EXPECT_EQ(PRTD.NOSTANDARDDEDUCTIONS, 1);
}

TEST_F(SpecialPayTest, ALineWithoutProjectedWagesGetsTheYearsWagesCarriedOverTheYear) {
    const Day now = today();
    const Day elapsed = now - make_date(1, 1, year_of(now));
    PRP = PRPriorRecord{};
    PRP.EmployeeID = 7;
    PRP.EarningsYear = static_cast<std::uint16_t>(year_of(now));
    PRP.YTDFedGrossUser = dec("12345.67");
    ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    PRTD.PROJECTEDANNUAL = 0;
    PRTD.SPECIALTYPE = "C";
    PRE.AdditionalFederal = dec("25");
    PRE.AdditionalFederalType = 0;
    PRES = PREmpSRecord{};
    PRES.EmployeeID = 7;
    PRES.StateID = "CA";
    PRES.AdditionalState = dec("1.5");
    PRES.AdditionalStateType = 1;
    ASSERT_EQ(Access_PREmpS().TryInsert(), Level::Benign);
    session.next_window("UpdateSpecialPay", [](WindowDriver& w) {
        EXPECT_TRUE(w.enabled("?PRTD:PROJECTEDANNUAL"));
        EXPECT_FALSE(w.enabled("?PRTD:FEDWITHHOLDINGAMOUNT"));
        EXPECT_FALSE(w.enabled("?DONOTWITHHOLDADDITIONAL"));
        EXPECT_EQ(
            w.window().control("?DONOTWITHHOLDADDITIONAL").tip,
            "Employee record includes the following:\r\n$25.00 Additional Federal Tax\r\n1.50% Additional CA "
            "State Tax\r\n");
        EXPECT_EQ(w.text("?PRTD:NOSICKPAY"), "DO NOT Accrue Sick Pay");
        w.close();
    });
    EXPECT_EQ(open("UpdateSpecialPay"), RequestCancelled);
    const Decimal want =
        elapsed > 0 ? (dec("12345.67") * Decimal(365) / Decimal(elapsed)).rounded(2) : Decimal();
    EXPECT_EQ(PRTD.PROJECTEDANNUAL.value(), want);
    EXPECT_EQ(PRTD.WITHHOLDADDFED, 1);  // the close box leaves the flag as it was
}

TEST_F(SpecialPayTest, TheOtherPayLineStoresTheSettingsChosenThroughItsSpecialPayButton) {
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "10000000");
        w.type("?PRTD:AMOUNT", "500").press("?SPECIALPAY").press("?OK");
    });
    session.next_window("UpdateSpecialPay", [](WindowDriver& w) {
        w.choose("?PRTD:SPECIALTYPE", 2).check("?PRTD:NOFRINGES", true).press("?CLOSE");
    });
    EXPECT_EQ(open("UpdatePRTimDetOther", InsertRecord), RequestCompleted);
    auto& f = Access_PRTimDet();
    f.Set(PRTD_KEYDETAILID);
    ASSERT_EQ(f.Next(), Level::Benign);
    EXPECT_EQ(PRTD.SPECIALTYPE.clip(), "C");
    EXPECT_EQ(PRTD.NOFRINGES, 1);
    EXPECT_EQ(PRTD.WITHHOLDADDFED, 0);
    EXPECT_EQ(PRTD.AMOUNT.value(), dec("500"));
}

// The modes chosen through the window, posted: Ann is single, biweekly, 2020 W-4, paid 2,000.00
// of other pay in 2024 (taxed with the check it would withhold 163.69).
class SpecialPayPosted : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        posting::register_posting_control();
        ASSERT_TRUE(posting::sample::write_setup());
        ASSERT_TRUE(posting::sample::write_employee({1, "Ann Able"}));
    }
    // Writes the line, sets its special pay through the window and posts it; answers the
    // federal tax posted.
    Decimal post_with(const std::function<void(WindowDriver&)>& steps) {
        posting::sample::SampleLine bonus;
        bonus.type = 3;
        bonus.amount = dec("2000.00");
        const auto id = posting::sample::write_timesheet(1, 1, make_date(6, 14, 2024), {bonus});
        EXPECT_NE(id, 0u);
        auto& det = Access_PRTimDet();
        det.Clear();
        PRTD.TIMESHEETID = id;
        det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        EXPECT_EQ(det.Next(), Level::Benign);
        PRE.EmployeeID = 1;
        EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        session.next_window("UpdateSpecialPay", steps);
        EXPECT_EQ(open("UpdateSpecialPay"), RequestCompleted);
        EXPECT_EQ(det.Update(), Level::Benign);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        EXPECT_EQ(POSTTYPE, 99);
        PRTransRecord last;
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign) last = PRTR;
        return last.Federal;
    }
};

TEST_F(SpecialPayPosted, TheSpecifiedAndProjectedModesSetTheFederalTax) {
    // "S": the 60.00 typed.
    EXPECT_EQ(post_with([](WindowDriver& w) {
                  w.choose("?PRTD:SPECIALTYPE", "Specify Withholding Amount (0.00 Means NONE)")
                      .type("?PRTD:FEDWITHHOLDINGAMOUNT", "60")
                      .press("?CLOSE");
              }),
              dec("60.00"));
    // "C" on 26,000.00 a year: 26,000 - 8,600 = 17,400 -> 10% x 11,400 = 1,140.00, a rate of
    // 1,140 / 26,000 on the 2,000.00: 87.69.
    EXPECT_EQ(post_with([](WindowDriver& w) {
                  w.choose("?PRTD:SPECIALTYPE", "Calculate Withholding Based on Projected Wages")
                      .type("?PRTD:PROJECTEDANNUAL", "26000")
                      .press("?CLOSE");
              }),
              dec("87.69"));
}

}  // namespace
}  // namespace qal::timesheets::testing
