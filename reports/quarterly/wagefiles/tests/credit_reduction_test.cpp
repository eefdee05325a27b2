// The credit-reduction rates from the state records, and the row window: the reduction follows
// typed wages, OK alone puts the row back (its icon with it), Cancel and a read-only user leave it.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/PRState.h"
#include "platform/framework/window_driver.h"
#include "reports/quarterly/wagefiles/CreditReductionQ.h"
#include "testing/module/fresh_company.h"

namespace qal::quarterly {
namespace {

using framework::WindowDriver;

// Each test starts with two stored state records and the list built from them. The helpers and the
// window share the one CreditReductionQ(), so what a case puts back stays for the next.
class CreditReductionTest : public qal::testing::ModuleTest {
  protected:
    CreditReductionTest() {
        for (const auto& [id, credit] : {std::pair{"CA", "5.4"}, std::pair{"NY", "4.5"}}) {
            (void)Access_PRState().PrimeRecord();
            PRS.StateID = id;
            PRS.FUTACREDIT = Decimal::from_text(credit);
            EXPECT_EQ(Access_PRState().Insert(), data::Level::Benign);
        }
        // Runs after both inserts, since the rates are worked out from the stored credits.
        BuildCreditReductionRates();
    }
    // PRREADONLY is a global, so a value of 1 left behind would reach the next test.
    ~CreditReductionTest() override { PRREADONLY = 0; }

    // Finds a state's row by its clipped code; position, when given, receives the one-based place,
    // so index 0 gives 1.
    static CreditReductionRow& row(const char* state, std::size_t* position = nullptr) {
        auto& q = CreditReductionQ();
        for (std::size_t i = 0; i < q.rows.size(); ++i)
            if (q.rows[i].RQSTATEID.clip() == state) {
                if (position) *position = i + 1;
                return q.rows[i];
            }
        ADD_FAILURE() << state;
        // A reference must be returned even when no row matches; the failure is already recorded
        // by then.
        return q.buffer;
    }
    // Makes the state's row the list's current one, as the set-up does before the window.
    static void current(const char* state) {
        std::size_t p = 0;
        // The buffer gets a copy, so row() shows an edit only once the window has put it back.
        // This call also fills p for the next line.
        CreditReductionQ().buffer = row(state, &p);
        CreditReductionQ().position = p;
    }
};

TEST_F(CreditReductionTest, RatesComeFromTheStatesCreditAndVirginIslandsHasItsOwn) {
    EXPECT_EQ(CreditReductionQ().rows.size(), 53u);  // 50 states, DC, PR and VI
    // New York's credit of 4.5 is 0.9 percent short of California's 5.4, hence 0.009; California
    // itself has no shortfall.
    EXPECT_EQ(row("NY").RQREDUCTIONRATE.to_string(3), "0.009");
    EXPECT_EQ(row("CA").RQREDUCTIONRATE.to_string(3), "0.000");
    EXPECT_EQ(row("WY").RQREDUCTIONRATE.to_string(3), "0.000");
    EXPECT_EQ(row("VI").RQREDUCTIONRATE.to_string(3), "0.021");
    // By name Alabama would lead; AK in front fits an order by state code.
    EXPECT_EQ(CreditReductionQ().rows.front().RQSTATEID.clip(), "AK");
}

TEST_F(CreditReductionTest, TheRowWindowPutsBackOnlyWhatOkAccepts) {
    struct Case {
        const char* name;
        const char* state;
        bool read_only;
        std::function<void(WindowDriver&)> act;
        const char* wages;
        const char* amount;
        int icon;
    };
    // The order matters: the second to fourth cases expect the 12345.67 that the first one typed,
    // and the last two of those the tag set by the second.
    const Case cases[] = {
        {"typed wages give the reduction", "NY", false,
         [](WindowDriver& w) {
             EXPECT_EQ(w.text("?STATENAME"), "New York");
             EXPECT_EQ(w.text("?RQREDUCTIONRATE"), "x 0.009");
             w.type("?RQTAXABLEWAGES", "12345.67");
             // 12345.67 x 0.009 = 111.11103, shown to the cent.
             EXPECT_EQ(w.text("?RQREDUCTIONAMOUNT"), "111.11");
             w.press("?OK");
         },
         "12345.67", "111.11", 1},
        {"the tag alone keeps wages and reduction", "NY", false,
         [](WindowDriver& w) {
             w.check("?RQTAGGED", true);
             w.press("?OK");
         },
         "12345.67", "111.11", 2},
        {"Cancel keeps the row", "NY", false,
         [](WindowDriver& w) {
             w.type("?RQTAXABLEWAGES", "1");
             w.press("?CANCEL");
         },
         "12345.67", "111.11", 2},
        {"a read-only user is refused", "NY", true,
         [](WindowDriver& w) {
             w.type("?RQTAXABLEWAGES", "2");
             w.press("?OK");
             // The refused OK leaves the window open, so Cancel has to close it.
             w.press("?CANCEL");
         },
         "12345.67", "111.11", 2},
        {"the Virgin Islands have no name here", "VI", false,
         [](WindowDriver& w) {
             EXPECT_EQ(w.text("?STATENAME"), "");
             // 1000 x 0.021 = 21.00, and this row was never tagged, so its icon is 1.
             w.type("?RQTAXABLEWAGES", "1000");
             w.press("?OK");
         },
         "1000.00", "21.00", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        current(c.state);
        PRREADONLY = c.read_only ? 1 : 0;
        // Message and window steps are queued before open(), which runs the window through them.
        if (c.read_only) session.expect_message("read only privileges", "OK");
        session.next_window("UpdateCreditReductionQ", c.act);
        open("UpdateCreditReductionQ");
        EXPECT_EQ(row(c.state).RQTAXABLEWAGES.to_string(2), c.wages);
        EXPECT_EQ(row(c.state).RQREDUCTIONAMOUNT.to_string(2), c.amount);
        EXPECT_EQ(row(c.state).RQTAGGEDICON, c.icon);
    }
}

}  // namespace
}  // namespace qal::quarterly
