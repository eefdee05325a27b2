// The federal prior-figures form: overrides marked in green, restored one by one or all at
// once, the year to date kept the sum of the quarters, and the two figures written at OK.
#include <gtest/gtest.h>

#include "employees/tests/old_generation.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_driver.h"
#include "testing/module/fresh_company.h"

namespace qal::employees {
namespace {

using framework::WindowDriver;

class PriorFiguresTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        PRE = PREmpRecord{};
        PRE.EmployeeID = 7;
        PRE.FullName = "Ada Stone";
        PRE.UnempState = "OH";
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
        PRTY = PRTAXYRRecord{};
        PRTY.YEAR = 2025;
        PRTY.FEDUNEMPLIMIT = Decimal(7000);
        PRTY.FEDUNEMPRATE = Decimal::from_text("6.0");
        ASSERT_EQ(Access_PRTAXYR().TryInsert(), data::Level::Benign);
        PRS = PRStateRecord{};
        PRS.StateID = "OH";
        PRS.FUTACREDIT = Decimal::from_text("5.4");
        ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
    }
    void TearDown() override {
        PRREADONLY = 0;
        ModuleTest::TearDown();
    }
    // A stored year whose Q2 gross was overridden (calculated 50, in force 0).
    static void store_year() {
        PRP = PRPriorRecord{};
        ASSERT_EQ(Access_PRPrior().TryPrimeAutoInc(), data::Level::Benign);
        PRP.EmployeeID = 7;
        PRP.EarningsYear = 2025;
        PRP.Q1FedGross = PRP.Q1FedGrossUser = Decimal(100);
        PRP.Q2FedGross = Decimal(50);
        PRP.YTDFedGross = Decimal(150);
        PRP.YTDFedGrossUser = Decimal(100);
        PRP.Q1EIC = Decimal(3);
        ASSERT_EQ(Access_PRPrior().TryInsert(), data::Level::Benign);
    }
    static PRPriorRecord stored() {
        PRP = PRPriorRecord{};
        PRP.EmployeeID = 7;
        PRP.EarningsYear = 2025;
        EXPECT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), data::Level::Benign);
        return PRP;
    }
    static long colour(WindowDriver& w, const char* entry) { return w.window().control(entry).font.colour; }
    static std::string tip(WindowDriver& w, const char* entry) { return w.window().control(entry).tip; }
};

TEST_F(PriorFiguresTest, AddingAYearTotalsTheQuartersAndKeepsTheEmployerFigures) {
    session.on_window("UpdatePRPrior", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?PRP:EARNINGSYEAR"));
        EXPECT_FALSE(w.visible("?PRP:EARNINGSYEAR:2"));
        EXPECT_FALSE(w.visible("?RAILROADGROUP"));
        w.type("?PRP:EARNINGSYEAR", "2025")
            .type("?PRP:Q1FEDGROSSUSER", "1000")
            .type("?PRP:Q2FEDGROSSUSER", "500.25")
            .type("?PRP:YTDSOCIALSECURITYUSER", "93.02");
        EXPECT_EQ(w.text("?PRP:YTDFEDGROSSUSER"), "1,500.25");
        // Typed figures differ from their calculated zero: green, with the zero in the tip.
        EXPECT_EQ(colour(w, "?PRP:YTDFEDGROSSUSER"), 0x008000);
        EXPECT_EQ(tip(w, "?PRP:Q1FEDGROSSUSER"), "Ctrl-Click to restore value of 0.00");
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRPrior", framework::InsertRecord), framework::RequestCompleted);
    const auto r = stored();
    EXPECT_EQ(r.YTDFedGrossUser, Decimal::from_text("1500.25"));
    EXPECT_EQ(r.YTDFUTA, Decimal::from_text("9.00"));  // 0.6% of the gross, under the limit's 42.00
    EXPECT_EQ(r.YTDSocialSecurityEmplr, Decimal::from_text("93.02"));
}

// "Add Year" of a year the employee has: refused, nothing written.
TEST_F(PriorFiguresTest, AYearAddedAgainIsRefused) {
    store_year();
    session.expect_message("Prior figures for 2025 already exist for this employee.", "OK");
    session.on_window("UpdatePRPrior", [](WindowDriver& w) {
        w.type("?PRP:EARNINGSYEAR", "2025").type("?PRP:Q1FEDGROSSUSER", "7").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRPrior", framework::InsertRecord), framework::RequestCancelled);
    EXPECT_EQ(Access_PRPrior().Records(), 1);
    EXPECT_EQ(stored().Q1FedGrossUser, Decimal(100));
}

// Two rows of one employee and year, as a company holds them from before: merged once when the
// company is opened, the figures summed, the W-2 entries typed by hand kept.
TEST_F(PriorFiguresTest, OpeningMergesTheRowsOfAYearTwice) {
    {
        static const employees::testing::OldGeneration<std::size(PRPrior_keys)> old(PRPrior_file,
                                                                                    "KEYEMPLOYEEYEAR");
        PRPriorRecord p;
        data::FileManager priors(old.def, &p, "PRPrior", "PRP");
        const struct {
            std::uint32_t employee;
            const char* gross;
            const char* code;
        } rows[] = {{7, "100.25", ""}, {8, "5", ""}, {7, "50", "D"}, {7, "0.50", "E"}};
        for (const auto& r : rows) {
            ASSERT_EQ(priors.PrimeRecord(), data::Level::Benign);
            p.EmployeeID = r.employee;
            p.EarningsYear = 2025;
            p.YTDFedGrossUser = Decimal::from_text(r.gross);
            p.W212aCode = r.code;
            p.W212aAmount = *r.code ? Decimal::from_text(r.gross) : Decimal{};
            ASSERT_EQ(priors.TryInsert(), data::Level::Benign);
        }
    }
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(company.folder().string()).ok());
    EXPECT_EQ(Access_PRPrior().Records(), 2);
    const auto r = stored();
    EXPECT_EQ(r.YTDFedGrossUser, Decimal::from_text("150.75"));
    EXPECT_EQ(r.W212aCode.clip(), "D");
    EXPECT_EQ(r.W212aAmount, Decimal(50));
}

// The year's rate less the unemployment state's credit, on the wages up to the limit, following
// the figures down as well as up.
TEST_F(PriorFiguresTest, FutaIsTheNetRateOnWagesUpToTheLimit) {
    struct Case {
        const char* gross;
        const char* non_futa;
        const char* state;  // the employee's unemployment state
        const char* stored_futa;
        const char* futa;
    } cases[] = {
        {"10000", "0", "OH", "0", "42.00"},    // 0.6% of the 7,000.00 limit
        {"5000", "0", "OH", "0", "30.00"},     // under the limit
        {"20000", "0", "OH", "50", "42.00"},   // a higher stored figure follows the wages down
        {"7500", "1000", "OH", "0", "39.00"},  // wages exempt from FUTA left out
        {"10000", "0", "", "0", "420.00"},     // no state, no credit
        {"0", "0", "OH", "12", "0.00"},        // no wages, no tax
    };
    store_year();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " " + c.state);
        PRE.UnempState = c.state;
        PRP = stored();
        PRP.YTDFedGrossUser = Decimal::from_text(c.gross);
        PRP.YTDNonFUTAUser = Decimal::from_text(c.non_futa);
        PRP.YTDFUTA = Decimal::from_text(c.stored_futa);
        ASSERT_EQ(Access_PRPrior().TryUpdate(), data::Level::Benign);
        session.next_window("UpdatePRPrior", [](WindowDriver& w) { w.press("?OK"); });
        PRP = stored();
        EXPECT_EQ(open("UpdatePRPrior", framework::ChangeRecord), framework::RequestCompleted);
        EXPECT_EQ(stored().YTDFUTA, Decimal::from_text(c.futa));
    }
}

TEST_F(PriorFiguresTest, AYearWithoutItsTaxTableIsReportedAndLeavesFutaAlone) {
    store_year();
    PRP = stored();
    PRP.EarningsYear = 2019;  // no table for that year
    PRP.YTDFedGrossUser = Decimal(10000);
    PRP.YTDFUTA = Decimal(17);
    ASSERT_EQ(Access_PRPrior().TryUpdate(), data::Level::Benign);
    session.expect_message("There is no federal tax table for 2019", "&OK");
    session.next_window("UpdatePRPrior", [](WindowDriver& w) { w.press("?OK"); });
    EXPECT_EQ(open("UpdatePRPrior", framework::ChangeRecord), framework::RequestCompleted);
    PRP = PRPriorRecord{};
    PRP.EmployeeID = 7;
    PRP.EarningsYear = 2019;
    ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), data::Level::Benign);
    EXPECT_EQ(PRP.YTDFUTA, Decimal(17));
}

TEST_F(PriorFiguresTest, MarkingAndCtrlClickRestore) {
    store_year();
    session.on_window("UpdatePRPrior", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?PRP:EARNINGSYEAR:2"));
        EXPECT_EQ(colour(w, "?PRP:Q1FEDGROSSUSER"), -1);
        EXPECT_EQ(tip(w, "?PRP:Q1FEDGROSSUSER"), "");
        EXPECT_EQ(colour(w, "?PRP:Q2FEDGROSSUSER"), 0x008000);
        EXPECT_EQ(tip(w, "?PRP:Q2FEDGROSSUSER"), "Ctrl-Click to restore value of 50.00");
        // Typing the calculated figure removes the green at once.
        w.type("?PRP:Q2FEDGROSSUSER", "50");
        EXPECT_EQ(colour(w, "?PRP:Q2FEDGROSSUSER"), -1);
        EXPECT_EQ(w.text("?PRP:YTDFEDGROSSUSER"), "150.00");
        w.type("?PRP:Q2FEDGROSSUSER", "0");
        EXPECT_EQ(w.text("?PRP:YTDFEDGROSSUSER"), "100.00");
        // Ctrl-Click gives the calculated figure back and re-totals the year.
        w.focus("?PRP:Q2FEDGROSSUSER").press_key(framework::key::Ctrl + framework::key::MouseLeft);
        EXPECT_EQ(w.text("?PRP:Q2FEDGROSSUSER"), "50.00");
        EXPECT_EQ(colour(w, "?PRP:Q2FEDGROSSUSER"), -1);
        EXPECT_EQ(w.text("?PRP:YTDFEDGROSSUSER"), "150.00");
        // On the year to date it takes its own calculated figure, with no re-total.
        w.type("?PRP:YTDFEDGROSSUSER", "1");
        w.focus("?PRP:YTDFEDGROSSUSER").press_key(framework::key::Ctrl + framework::key::MouseLeft);
        EXPECT_EQ(w.text("?PRP:YTDFEDGROSSUSER"), "150.00");
        w.press("?OK");
    });
    PRP = stored();
    EXPECT_EQ(open("UpdatePRPrior", framework::ChangeRecord), framework::RequestCompleted);
    EXPECT_EQ(stored().Q2FedGrossUser, Decimal(50));
}

TEST_F(PriorFiguresTest, RestoreAllAsksAndCancelKeepsTheFile) {
    store_year();
    session.expect_message("Confirm Restore of Calculated Figures", "&No")
        .expect_message("Confirm Restore of Calculated Figures", "&Yes");
    session.next_window("UpdatePRPrior", [](WindowDriver& w) {
        w.press("?RESTORE");
        EXPECT_EQ(w.text("?PRP:Q2FEDGROSSUSER"), "");
        w.press("?RESTORE");
        EXPECT_EQ(w.text("?PRP:Q2FEDGROSSUSER"), "50.00");
        EXPECT_EQ(w.text("?PRP:YTDFEDGROSSUSER"), "150.00");
        EXPECT_EQ(colour(w, "?PRP:Q2FEDGROSSUSER"), -1);
        w.press("?CANCEL");
    });
    PRP = stored();
    EXPECT_EQ(open("UpdatePRPrior", framework::ChangeRecord), framework::RequestCancelled);
    EXPECT_TRUE(stored().Q2FedGrossUser.is_zero());

    // Yes and OK: the EIC overrides the form does not show stay as they were.
    session.expect_message("Confirm Restore of Calculated Figures", "&Yes");
    session.next_window("UpdatePRPrior", [](WindowDriver& w) { w.press("?RESTORE").press("?OK"); });
    PRP = stored();
    EXPECT_EQ(open("UpdatePRPrior", framework::ChangeRecord), framework::RequestCompleted);
    EXPECT_EQ(stored().Q2FedGrossUser, Decimal(50));
    EXPECT_TRUE(stored().Q1EICUser.is_zero());
}

TEST_F(PriorFiguresTest, ReadOnlyUsersAreRefusedAndCanadaRelabels) {
    store_year();
    PRREADONLY = 1;
    COUNTRY = "Canada";
    session.expect_message("Insufficient Access", "OK");
    session.on_window("UpdatePRPrior", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?SOCIALSECURITYPROMPT"), "Canada Pension Plan (CPP)");
        EXPECT_FALSE(w.visible("?PRP:Q1ADDMEDICAREUSER"));
        w.type("?PRP:Q3FEDGROSSUSER", "5").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    PRP = stored();
    open("UpdatePRPrior", framework::ChangeRecord);
    COUNTRY.clear();
    EXPECT_TRUE(stored().Q3FedGrossUser.is_zero());
}

}  // namespace
}  // namespace qal::employees

namespace qal::employees {
namespace {

class OtherPriorFormsTest : public PriorFiguresTest {};

TEST_F(OtherPriorFormsTest, StateFormPrimesFromTheStateAndAddsFloatingRowsAsFloats) {
    PRES = PREmpSRecord{};
    PRES.EmployeeID = 7;
    PRES.StateID = "OH";
    session.next_window("UpdatePRPriorS", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Record Will Be Added");
        w.type("?PRPS:EARNINGSYEAR:2", "2025")
            .type("?PRPS:Q1WCEMPLOYEEUSER", "0.1")
            .type("?PRPS:Q2WCEMPLOYEEUSER", "0.2")
            .type("?PRPS:Q1STATETAXUSER", "0.1")
            .type("?PRPS:Q2STATETAXUSER", "0.2")
            .press("?OK");
    });
    EXPECT_EQ(open("UpdatePRPriorS", framework::InsertRecord), framework::RequestCompleted);
    PRPS = PRPriorSRecord{};
    PRPS.EmployeeID = 7;
    PRPS.StateID = "OH";
    PRPS.EarningsYear = 2025;
    ASSERT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), data::Level::Benign);
    EXPECT_EQ(PRPS.YTDWCEmployeeUser, 0.1 + 0.2);  // the floating-point sum, in quarter order
    EXPECT_EQ(PRPS.YTDStateTaxUser, Decimal::from_text("0.3"));
}

TEST_F(OtherPriorFormsTest, ReadOnlyUsersCannotRestoreAll) {
    PRES = PREmpSRecord{};
    PRES.EmployeeID = 7;
    PRES.StateID = "OH";
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    session.next_window("UpdatePRPriorS", [](WindowDriver& w) { w.press("?RESTORE").press("?CANCEL"); });
    EXPECT_EQ(open("UpdatePRPriorS", framework::InsertRecord), framework::RequestCancelled);
}

TEST_F(OtherPriorFormsTest, LocalFormStartsFromThePriorYearAccumulators) {
    PREL = PREmpLRecord{};
    PREL.EmployeeID = 7;
    PREL.LocalityID = "CLE";
    PREL.PYLocalGross = Decimal::from_text("-1234.5");
    session.next_window("UpdatePRPriorL", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?PRPL:YTDLOCALGROSSUSER"), "");
        EXPECT_EQ(colour(w, "?PRPL:YTDLOCALGROSSUSER"), 0x008000);
        EXPECT_EQ(tip(w, "?PRPL:YTDLOCALGROSSUSER"), "Ctrl-Click to restore value of -1,234.50");
        w.type("?PRPL:EARNINGSYEAR:2", "2025")
            .focus("?PRPL:YTDLOCALGROSSUSER")
            .press_key(framework::key::Ctrl + framework::key::MouseLeft)
            .press("?OK");
    });
    EXPECT_EQ(open("UpdatePRPriorL", framework::InsertRecord), framework::RequestCompleted);
    PRPL = PRPriorLRecord{};
    PRPL.EmployeeID = 7;
    PRPL.LocalityID = "CLE";
    PRPL.EarningsYear = 2025;
    ASSERT_EQ(Access_PRPriorL().TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR), data::Level::Benign);
    EXPECT_EQ(PRPL.YTDLocalGrossUser, Decimal::from_text("-1234.5"));
}

TEST_F(OtherPriorFormsTest, DeductionFormTotalsEachColumnAndHandsTheYearBack) {
    PRED = PREmpDRecord{};
    PRED.EmployeeID = 7;
    PRED.DedNumber = 10;
    session.next_window("UpdatePRPriorD", [](WindowDriver& w) {
        w.type("?PRPD:EARNINGSYEAR:2", "2025")
            .type("?PRPD:QUARTER1USER", "10")
            .type("?PRPD:MATCHQUARTER2USER", "4")
            .type("?PRPD:JAN", "3");
        EXPECT_EQ(w.text("?PRPD:YEARUSER"), "10.00");
        EXPECT_EQ(w.text("?PRPD:MATCHYEARUSER"), "4.00");
        EXPECT_EQ(colour(w, "?PRPD:JAN"), -1);
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRPriorD", framework::InsertRecord), framework::RequestCompleted);
    EXPECT_EQ(PRED.YTDDEDUCTED, Decimal(10));  // the year to date the user sees
    PRPD = PRPriorDRecord{};
    PRPD.EmployeeID = 7;
    PRPD.DedNumber = 10;
    PRPD.EARNINGSYEAR = 2025;
    ASSERT_EQ(Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR), data::Level::Benign);
    EXPECT_EQ(PRPD.YEARUSER, Decimal(10));
    EXPECT_EQ(PRPD.JAN, Decimal(3));

    // A view hands nothing back to the caller's deduction.
    PRED.YTDDEDUCTED = Decimal(99);
    session.next_window("UpdatePRPriorD", [](WindowDriver& w) { w.press("?OK"); });
    open("UpdatePRPriorD", framework::ViewRecord);
    EXPECT_EQ(PRED.YTDDEDUCTED, Decimal(99));
}

TEST_F(OtherPriorFormsTest, DeleteRequestsAreRefused) {
    // The error manager's standard warning, when one is installed.
    session.always_message("Record Insert Error", "OK");
    for (const char* form : {"UpdatePRPrior", "UpdatePRPriorS", "UpdatePRPriorL", "UpdatePRPriorD"}) {
        SCOPED_TRACE(form);
        EXPECT_EQ(open(form, framework::DeleteRecord), framework::RequestCancelled);
    }
}

}  // namespace
}  // namespace qal::employees

namespace qal::employees {
namespace {

TEST_F(PriorFiguresTest, FiguresTooWideAreRefusedAndTheWidestSumExactly) {
    session.expect_message("not a valid entry", "OK");
    session.next_window("UpdatePRPrior", [](WindowDriver& w) {
        w.type("?PRP:EARNINGSYEAR", "2025");
        w.type("?PRP:Q1FEDGROSSUSER", "9999999999999.99");  // wider than the entry shows
        EXPECT_EQ(w.text("?PRP:Q1FEDGROSSUSER"), "");
        for (const char* q :
             {"?PRP:Q1FEDGROSSUSER", "?PRP:Q2FEDGROSSUSER", "?PRP:Q3FEDGROSSUSER", "?PRP:Q4FEDGROSSUSER"})
            w.type(q, "999999999999.99");
        // The sum is kept exactly; the entry's picture is too narrow to show it.
        EXPECT_EQ(w.text("?PRP:YTDFEDGROSSUSER"), std::string(19, '#'));
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRPrior", framework::InsertRecord), framework::RequestCompleted);
    EXPECT_EQ(stored().YTDFedGrossUser, Decimal::from_text("3999999999999.96"));
}

}  // namespace
}  // namespace qal::employees
