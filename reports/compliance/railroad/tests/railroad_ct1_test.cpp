// The CT-1 figures of a posted railroad year, the set-up window's edits and questions, and the
// print sequence of the return.
#include <gtest/gtest.h>

#include "reports/compliance/railroad/Ct1Figures.h"
#include "reports/compliance/railroad/RailroadModule.h"
#include "reports/compliance/railroad/tests/railroad_fixture.h"

namespace qal::reports::compliance::railroad::testing {
namespace {

class Ct1Test : public RailroadTest {
  protected:
    void SetUp() override {
        post_year();
        ClearRailroadModule();
    }
    // Σ over the paid checks of 2024 but Cy's, as SQL sees it (amounts are stored in cents).
    std::string paid_sum(const char* expression) const {
        return sql(std::string("SELECT SUM(") + expression +
                   ") FROM PRTrans WHERE Paid<>0 AND EmployeeID<>3");
    }
    static std::string cents(const Decimal& d) { return (d * Decimal{100}).rounded(0).to_string(0); }
};

TEST_F(Ct1Test, LinesComeFromTheCappedYearToDateFiguresWithSickPayMovedDown) {
    RailroadState& m = RailroadModule();
    m.MODYEAR = 2024;
    const auto unlisted = compute_ct1_figures(m);
    // Cy is paid but has no figures for the year: named, counted on neither side.
    ASSERT_EQ(unlisted.size(), 1u);
    EXPECT_EQ(unlisted[0], "Cole, Cy (3)");

    // Ann: 180,000.00, capped at 168,600.00 (Tier I) and 125,100.00 (Tier II); Medicare has no cap.
    // Bob (400.00 of sick pay), Dee and Eve under every limit: their year-to-date gross as stored.
    ASSERT_EQ(sql("SELECT YTDFedGrossUser FROM PRPrior WHERE EmployeeID=1 AND EarningsYear=2024"),
              "18000000");
    const Decimal others =
        Decimal::from_text(sql("SELECT SUM(YTDFedGrossUser) FROM PRPrior WHERE EmployeeID IN (2,4,5) AND "
                               "EarningsYear=2024")) /
        Decimal{100};
    const Decimal sick = D("400.00");
    EXPECT_EQ(m.MODCT1LINECOMP[0].value(), D("168600.00") + others - sick);
    EXPECT_EQ(m.MODCT1LINECOMP[1].value(), D("180000.00") + others - sick);
    EXPECT_EQ(m.MODCT1LINECOMP[2].value(), D("125100.00") + others);
    EXPECT_EQ(m.MODCT1LINECOMP[3].value(), m.MODCT1LINECOMP[0].value());
    EXPECT_EQ(m.MODCT1LINECOMP[4].value(), m.MODCT1LINECOMP[1].value());
    EXPECT_EQ(m.MODCT1LINECOMP[5].value(), D("125100.00") + others);
    for (int line = 7; line <= 10; ++line) EXPECT_EQ(m.MODCT1LINECOMP[line - 1].value(), sick) << line;
    // Taxes at the year's rates, line 11 their sum, 13 = 11 + 12.
    EXPECT_EQ(m.MODCT1LINETAX[0].value(), (m.MODCT1LINECOMP[0].value() * D("6.2") / Decimal{100}).rounded(2));
    EXPECT_EQ(m.MODCT1LINETAX[2].value(),
              (m.MODCT1LINECOMP[2].value() * D("13.1") / Decimal{100}).rounded(2));
    Decimal sum;
    for (const auto& t : m.MODCT1LINETAX) sum += t;
    EXPECT_EQ(m.MODCT1LINE11.value(), sum);
    EXPECT_EQ(m.MODCT1LINE13.value(), m.MODCT1LINE11.value() + m.MODCT1LINE12TOTAL.value());

    // Line 14 = the quarters = the months = the days = the paid checks' Tier I and II, Cy's left out.
    EXPECT_EQ(cents(m.MODCT1TOTALLIABILITY),
              paid_sum("SSWithheld+SSAccrued+MCWithheld+MCAccrued+T2WITHHELD+T2ACCRUED"));
    Decimal days, months, quarters;
    for (const auto& list : m.DQ)
        for (const DayRow& d : list) days += d.AMOUNT;
    for (const auto& t : m.MODCT1MONTHTOTAL) months += t;
    for (const auto& q : m.MODCT1QTOTAL) quarters += q;
    EXPECT_EQ(days, m.MODCT1TOTALLIABILITY.value());
    EXPECT_EQ(months, days);
    EXPECT_EQ(quarters, days);
    EXPECT_FALSE(m.DQ[2][19].AMOUNT.is_zero());  // March 20
    EXPECT_EQ(m.DQ[1].size(), 29u);
    EXPECT_EQ(m.DQ[3].size(), 30u);
}

// Over 200,000.00 of compensation the posting withholds the employee's 0.9% Additional Medicare Tax;
// the current edition reports it on its own line 6 (line 12 for sick pay), inside the total taxes.
TEST_F(Ct1Test, AdditionalMedicareWithheldHasItsOwnLineInTheTotalTaxes) {
    // Ann's third 90,000.00 takes her to 270,000.00: 70,000.00 over the threshold, 630.00 withheld.
    pay_salary(4, 1, "90000.00", make_date(9, 13, 2024), make_date(9, 18, 2024), 9);
    ASSERT_EQ(sql("SELECT SUM(AddMCWithheld) FROM PRTrans WHERE EmployeeID=1 AND Paid<>0"), "63000");
    RailroadState& m = RailroadModule();
    m.MODYEAR = 2024;
    (void)compute_ct1_figures(m);
    EXPECT_EQ(m.MODCT1ADDMCCOMP[0].value(), D("70000.00"));
    EXPECT_EQ(m.MODCT1ADDMCTAX[0].value(), D("630.00"));
    EXPECT_EQ(m.MODCT1ADDMCCOMP[1].value(), D("0.00"));
    EXPECT_EQ(m.MODCT1ADDMCTAX[1].value(), D("0.00"));
    Decimal lines;
    for (const auto& t : m.MODCT1LINETAX) lines += t;
    EXPECT_EQ(m.MODCT1LINE11.value(), lines + D("630.00"));
    // What was withheld is owed: the deposits and the taxes differ by the checks' rounding only.
    const Decimal balance = m.MODCT1LINE15.value();
    EXPECT_LT(balance < Decimal{} ? -balance : balance, D("0.10")) << balance.to_string();
}

TEST_F(Ct1Test, SetUpEditsAgreeAcrossTheListsAndAskBeforeDiscarding) {
    session.always_message("Prior Figures Missing", 1u);
    ASSERT_EQ(
        add_definition("CT-1 2024", "CT1", [](WindowDriver& d) { d.type("?PRLIM:NAMEFROM", "Ann Able"); }),
        1u);
    Decimal line14_after_day, march_after_day;
    session.next_window("EditDailyTaxCT1", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?MODDAYMONTH"), "20");
        d.type("?MODTAXAMOUNT", "100.00").press("?OK");
    });
    session.expect_message("Discard Changes?", "No");
    session.expect_message("Discard Changes?", "Yes");
    session.next_window("UpdateCT1Limits", [&](WindowDriver& d) {
        EXPECT_EQ(d.text("?MODCT1NAME"), "Ann Able");
        EXPECT_FALSE(d.visible("?TAB:MONTHS"));
        d.choose("?SHEET1", "?TAB:DAYS1").select_row("?DQ3", 20).press("?CHANGEDAY3");
        RailroadState& m = RailroadModule();
        EXPECT_EQ(m.DQ[2][19].AMOUNT.value(), D("100.00"));
        // The day's month row follows, so line 14 is the same whichever list was edited.
        EXPECT_EQ(m.MQ[0][2].AMOUNT.value(), m.MODCT1MONTHTOTAL[2].value());
        Decimal quarters;
        for (const auto& q : m.MODCT1QTOTAL) quarters += q;
        EXPECT_EQ(quarters, m.MODCT1TOTALLIABILITY.value());
        line14_after_day = m.MODCT1TOTALLIABILITY.value();
        march_after_day = m.MODCT1MONTHTOTAL[2].value();
        // Switching the depositor type asks first: No keeps the edit, Yes discards it.
        d.choose("?SHEET1", "?TAB:LINES").press("?MODCT1LINE14TYPE:RADIO2");
        EXPECT_EQ(m.MODCT1LINE14TYPE.clip(), "S");
        EXPECT_EQ(m.DQ[2][19].AMOUNT.value(), D("100.00"));
        d.press("?MODCT1LINE14TYPE:RADIO2");
        EXPECT_EQ(m.MODCT1LINE14TYPE.clip(), "M");
        EXPECT_NE(m.DQ[2][19].AMOUNT.value(), D("100.00"));
        EXPECT_TRUE(d.visible("?TAB:MONTHS"));
        d.press("?CLOSE");
    });
    session.next_window("BrowseRRLimits", [](WindowDriver& d) { d.press("?PRINT").press("?CLOSE"); });
    EXPECT_EQ(open("BrowseRRLimits"), framework::RequestCompleted);
    EXPECT_FALSE(line14_after_day.is_zero());
    EXPECT_FALSE(march_after_day.is_zero());
}

// Deposits above the taxes: Print asks how to treat the overpayment, once, and prints the return's
// pages for the depositor type.
TEST_F(Ct1Test, PrintAsksAboutAnOverpaymentAndPrintsThePagesOfTheDepositorType) {
    struct Case {
        const char* answer;
        bool monthly;
        const char* mark;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"Applied", false, "apply", {"PrintCT1", "Print945A1", "Print945A2"}},
        {"Refunded", true, "refund", {"PrintCT1", "PrintCT1_2"}},
    };
    session.always_message("Prior Figures Missing", 1u);
    session.always_message("Discard Changes?", "Yes");
    const auto id = add_definition("CT-1 2024", "CT1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ClearRailroadModule();
        previewed.clear();
        capture_previews();
        for (const std::string& p : c.pages)
            session.on_window(p, [](WindowDriver& d) {
                while (d.is_open()) d.tick();
            });
        session.expect_message("Overpayment Handling", c.answer);
        session.next_window("UpdateCT1Limits", [&](WindowDriver& d) {
            if (c.monthly) d.choose("?SHEET1", "?TAB:LINES").press("?MODCT1LINE14TYPE:RADIO2");
            // A large adjustment down leaves the deposits above the taxes.
            d.choose("?SHEET1", "?TAB:LINES").type("?MODCT1LINE12OTHER", "-90000.00");
            EXPECT_FALSE(RailroadModule().MODCT1LINE16.is_zero());
            d.press("?PRINT");
            // Marked once, the question is not asked again.
            d.press("?PRINT");
            d.press("?CLOSE");
        });
        PRLIM.LimitID = id;
        ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
        ReportFilter = std::to_string(id);
        EXPECT_EQ(open("UpdateCT1Limits"), framework::RequestCompleted);
        const RailroadState& m = RailroadModule();
        EXPECT_EQ(std::string(c.mark) == "apply" ? m.MODCT1LINE16APPLY.clip() : m.MODCT1LINE16REFUND.clip(),
                  "X");
        std::vector<std::string> titles;
        for (const auto& p : previewed) titles.push_back(p.title);
        std::vector<std::string> twice = c.pages;
        twice.insert(twice.end(), c.pages.begin(), c.pages.end());
        EXPECT_EQ(titles, twice);
    }
}

}  // namespace
}  // namespace qal::reports::compliance::railroad::testing

namespace qal::reports::compliance::railroad::testing {
namespace {

class Ct1YearTest : public RailroadTest {
  protected:
    void SetUp() override {
        post_year();
        ClearRailroadModule();
    }
};

// Without the year's federal figures the return has no rates or limits: Print refuses it, as
// BA-3 and DC-1 do, and nothing prints.
TEST_F(Ct1YearTest, WithoutTheYearsFederalFiguresTheReturnIsRefused) {
    ASSERT_EQ(sql("SELECT COUNT(*) FROM PRTAXYR WHERE YEAR=2024"), "1");
    Access_PRTAXYR().Clear();
    PRTY.YEAR = 2024;
    ASSERT_EQ(Access_PRTAXYR().TryFetch(PRTY_KEYYEAR), data::Level::Benign);
    ASSERT_EQ(Access_PRTAXYR().TryDelete(), data::Level::Benign);
    ASSERT_EQ(sql("SELECT COUNT(*) FROM PRTAXYR WHERE YEAR=2024"), "0");
    session.always_message("Prior Figures Missing", 1u);
    session.expect_message("Federal Figures Missing", 1u);
    capture_previews();
    const auto id = add_definition("CT-1 2024", "CT1");
    session.next_window("UpdateCT1Limits", [](WindowDriver& d) {
        d.press("?PRINT");
        d.press("?CLOSE");
    });
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    ReportFilter = std::to_string(id);
    EXPECT_EQ(open("UpdateCT1Limits"), framework::RequestCompleted);
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_TRUE(previewed.empty());
}

}  // namespace
}  // namespace qal::reports::compliance::railroad::testing
