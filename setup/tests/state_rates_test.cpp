// Workers-comp and liability rates of a state: the rate forms, the rate change by percent and
// the lists of every state's rates.
#include <cmath>

#include "setup/StateRateIncrease.h"
#include "setup/tests/state_fixture.h"

#include "platform/data/records/PRWC.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/keys.h"

namespace qal::setup::testing {
namespace {

// Tests the forms, the percent change and the lists for workers-comp and liability rates, down to
// the values stored. The rate windows work on the state in the PRS buffer, so tests load Ohio
// before opening them; a change form also needs its rate row fetched into PRSW first. The percent
// change runs in two steps, a calculation that fills the preview and an OK that writes the last
// preview, and the tests check what happens between the two. SetUp supplies the state and class
// 5403, which the forms look up for their prompts and descriptions.
class RatesTest : public StateTest {
  protected:
    void SetUp() override {
        // The trailing blanks are deliberate: the prompt is expected to read "Ohio Code", so the
        // form has to trim the name.
        add_state("OH", "Ohio   ");
        PRWC.WCID = "5403";
        PRWC.DESCRIPTION = "Carpentry";
        ASSERT_EQ(Access_PRWC().TryInsert(), data::Level::Benign);
    }
    // Fetches the row again by state and class, so the answer is what is stored and not what a
    // form left in the buffer. It overwrites PRSW, and gives "none" when there is no such row;
    // employer 5 and employee 0.75 read "5/0.75".
    static std::string wc(const std::string& state, const std::string& code) {
        PRSW.STATEID = state;
        PRSW.WCID = code;
        if (Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID) != data::Level::Benign) return "none";
        return real_to_text(PRSW.EMPLOYERRATE) + "/" + real_to_text(PRSW.EMPLOYEERATE);
    }
};

TEST_F(RatesTest, WorkersCompFormFollowsTheStatesMethodAndAccounts) {
    struct Case {
        int method;
        const char* employee_account;
        const char* shown;
        bool employee_visible;
    };
    // Method 0 shows the rate as a percentage and method 3 as a dollar amount. The employee rate
    // is visible only in the case that has an employee account.
    for (const auto& c : {Case{0, "", "4.50000%", false}, Case{3, "2100", "$4.50000", true}}) {
        // The first pass leaves a row for OH and 5403 behind; without clearing it, the second pass
        // would meet the same key again.
        Access_PRStWC().Empty();
        add_wc("OH", "5403", 4.5, 0.75);
        ASSERT_TRUE(load_state("OH"));
        // Method and account are set in the buffer only and not saved, so the form must not be
        // preceded by another load of the state.
        PRS.WCBase = static_cast<std::uint8_t>(c.method);
        PRS.WCEmployeeAcct = c.employee_account;
        session.next_window("UpdatePRStWC", [&](WindowDriver& f) {
            EXPECT_EQ(f.title(), "Change a Work Comp Rate");
            EXPECT_EQ(f.text("?STATECODEPROMPT"), "Ohio Code");
            EXPECT_EQ(f.text("?PRWC:DESCRIPTION"), "Carpentry");
            EXPECT_EQ(f.text("?PRSW:EMPLOYERRATE"), c.shown);
            EXPECT_EQ(f.visible("?PRSW:EMPLOYEERATE"), c.employee_visible);
            f.type("?PRSW:EMPLOYERRATE", "5").press("?OK");
        });
        PRSW.STATEID = "OH";
        PRSW.WCID = "5403";
        // The form changes the row held in the buffer, so the fetch has to come right before it
        // opens.
        ASSERT_EQ(Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID), data::Level::Benign);
        EXPECT_EQ(open("UpdatePRStWC", ChangeRecord), RequestCompleted);
        EXPECT_EQ(wc("OH", "5403"), "5/0.75");  // the hidden employee rate survives
    }
}

TEST_F(RatesTest, UnknownClassOpensThePickerAndANewRowBelongsToTheState) {
    USR.USERID = "ADM";  // the class picker reads the user's rights
    USR.WCCodeRight = 1;
    ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    ASSERT_TRUE(load_state("OH"));
    session.on_window("UpdatePRStWC", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Insert a Work Comp Rate");
        // No class 9999 exists, so leaving the field opens the picker, and the handler below
        // answers it with 5403.
        f.type("?PRSW:WCID", "9999");
        EXPECT_EQ(f.text("?PRSW:WCID"), "5403");
        EXPECT_EQ(f.text("?PRWC:DESCRIPTION"), "Carpentry");
        f.type("?PRSW:EMPLOYERRATE", "3.25").press("?OK");
    });
    session.on_window("BrowsePRWC", [](WindowDriver& p) {
        // Stands in for choosing a row: the picker's answer is the class in the PRWC buffer
        // together with a completed request. Pumping lets the window act on the close.
        PRWC.WCID = "5403";
        p.manager().close(RequestCompleted);
        p.manager().pump();
    });
    EXPECT_EQ(open("UpdatePRStWC", InsertRecord), RequestCompleted);
    // The state was never typed, so finding the row under OH shows that the form took it from the
    // loaded state.
    EXPECT_EQ(wc("OH", "5403"), "3.25/0");
}

TEST_F(RatesTest, F2AndTheButtonOpenTheClassPickerOnTheTypedClass) {
    USR.USERID = "ADM";  // the class picker reads the user's rights
    ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    PRWC.WCID = "5551";
    PRWC.DESCRIPTION = "Roofing";
    ASSERT_EQ(Access_PRWC().TryInsert(), data::Level::Benign);
    add_wc("OH", "5403", 4.5, 0);
    ASSERT_TRUE(load_state("OH"));
    PRSW.STATEID = "OH";
    PRSW.WCID = "5403";
    ASSERT_EQ(Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID), data::Level::Benign);
    // Counts the picker's openings, so that the first call can answer with a class and the second
    // can cancel; the final check for 2 proves that both the key and the button opened it.
    int picks = 0;
    session.on_window("BrowsePRWC", [&](WindowDriver& p) {
        if (++picks == 1) {
            PRWC.WCID = "5551";
            p.manager().close(RequestCompleted);
        } else {
            p.manager().close(RequestCancelled);
        }
        p.manager().pump();
    });
    session.next_window("UpdatePRStWC", [](WindowDriver& f) {
        f.focus("?PRSW:WCID").press_key(key::F2);
        EXPECT_EQ(f.text("?PRSW:WCID"), "5551");
        EXPECT_EQ(f.text("?PRWC:DESCRIPTION"), "Roofing");
        f.press("?CALLLOOKUP");  // cancelled: the class stays
        EXPECT_EQ(f.text("?PRSW:WCID"), "5551");
        EXPECT_EQ(f.text("?PRWC:DESCRIPTION"), "Roofing");
        f.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRStWC", ChangeRecord), RequestCompleted);
    EXPECT_EQ(picks, 2);
    // The same row moves to class 5551 and keeps its rate of 4.5.
    EXPECT_EQ(wc("OH", "5551"), "4.5/0");
}

TEST_F(RatesTest, PercentChangePreviewsFromTheCurrentRatesAndWritesTheLastCalculation) {
    add_wc("OH", "5403", 2.5, 1);
    add_wc("OH", "8810", 0, 0);
    // Same class and rates as Ohio's first row, so a change that ignored the state would show
    // here.
    add_wc("PA", "5403", 2.5, 1);
    ASSERT_TRUE(load_state("OH"));
    session.on_window("IncreaseStateWC", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Modify Workers Comp Rates");
        EXPECT_EQ(w.cell("?LIST1", 1, 3), "");  // not calculated yet
        // The second calculation must start again from the stored 2.5: 2.5 plus 10 percent is
        // 2.75, while compounding would give 3.025.
        w.type("?RATE", "10").press("?CALC").press("?CALC");
        EXPECT_EQ(w.cell("?LIST1", 1, 3), "2.75000%");  // not compounded
        EXPECT_EQ(w.cell("?LIST1", 2, 2), "");          // a zero rate stays blank
        // Again worked from the stored rates: 2.5 less 10 percent is 2.25, and the employee rate
        // of 1 becomes 0.9.
        w.choose("?INCREASEDECREASE", "Decrease all rates by").press("?CALC");
        EXPECT_EQ(w.cell("?LIST1", 1, 3), "2.25000%");
        EXPECT_EQ(w.cell("?LIST1", 1, 5), "0.90000%");
        // A decrease of 150 percent is refused with a message, and the preview keeps its previous
        // figures.
        w.type("?RATE", "150").press("?CALC");  // would turn the rates negative
        EXPECT_EQ(w.cell("?LIST1", 1, 3), "2.25000%");
        w.type("?RATE", "20").press("?OK");  // not calculated again: the 10 percent stands
    });
    session.expect_message("more than 100 percent", "OK");
    open("IncreaseStateWC");
    // Had OK used the 20 percent still in the field, this would read 2/0.8.
    EXPECT_EQ(wc("OH", "5403"), "2.25/0.9");
    EXPECT_EQ(wc("OH", "8810"), "0/0");
    EXPECT_EQ(wc("PA", "5403"), "2.5/1");
}

TEST_F(RatesTest, PercentChangeRefusesRowsChangedByAnotherUser) {
    add_wc("OH", "5403", 2.5, 1);
    add_wc("OH", "8810", 1, 1);
    ASSERT_TRUE(load_state("OH"));
    session.expect_message("was changed by another user", "OK");
    session.on_window("IncreaseStateWC", [](WindowDriver& w) {
        // The preview is now based on 8810 at 1, which the handler then changes to 7 behind the
        // window's back.
        w.type("?RATE", "10").press("?CALC");
        // another station changes a rate meanwhile
        PRSW.STATEID = "OH";
        PRSW.WCID = "8810";
        ASSERT_EQ(Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID), data::Level::Benign);
        PRSW.EMPLOYERRATE = 7;
        ASSERT_EQ(Access_PRStWC().TryUpdate(), data::Level::Benign);
        PRS.StateID = "OH";
        w.press("?OK");
    });
    open("IncreaseStateWC");
    // Only 8810 was changed elsewhere, yet 5403 is not written either: it stays at 2.5 and not
    // 2.75. One stale row stops the whole change.
    EXPECT_EQ(wc("OH", "5403"), "2.5/1");
    EXPECT_EQ(wc("OH", "8810"), "7/1");
}

TEST(ChangedRate, IsExactRoundedToTheShownPlacesAndNeverNegative) {
    struct Case {
        double rate;
        const char* percent;
        bool decrease;
        double expected;
    } cases[] = {
        {1.2805, "100", true, 0.0},  // not -2.2e-16
        {1.2805, "10", true, 1.15245},      {1.2805, "10", false, 1.40855},
        {0.33333, "33.333", true, 0.22222},  // rounded to five places
        {2.5, "0.00001", false, 2.5},       {0.00001, "99.99999", true, 0.0},
    };
    for (const auto& c : cases) {
        const double got = ChangedRate(c.rate, Decimal::from_text(c.percent), c.decrease);
        // Compared exactly and not within a tolerance, because a tiny remainder such as -2.2e-16
        // is just what has to be caught.
        EXPECT_EQ(got, c.expected) << c.rate << " " << c.percent;
        // Negative zero compares equal to 0.0, so the check above would let it pass; only the sign
        // bit tells them apart.
        EXPECT_FALSE(std::signbit(got)) << c.rate << " " << c.percent;
    }
}

TEST_F(RatesTest, DecreaseByAllWritesZeroNotATinyNegative) {
    // With 1.2805, taking off 100 percent in plain floating point can leave a tiny negative, so
    // this value follows the case through the window to the stored row.
    add_wc("OH", "5403", 1.2805, 0.3);
    ASSERT_TRUE(load_state("OH"));
    session.on_window("IncreaseStateWC", [](WindowDriver& w) {
        w.choose("?INCREASEDECREASE", "Decrease all rates by").type("?RATE", "100").press("?CALC");
        EXPECT_EQ(w.cell("?LIST1", 1, 3), "");  // zero shows blank
        w.press("?OK");
    });
    open("IncreaseStateWC");
    PRSW.STATEID = "OH";
    PRSW.WCID = "5403";
    ASSERT_EQ(Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID), data::Level::Benign);
    EXPECT_EQ(PRSW.EMPLOYERRATE, 0.0);
    EXPECT_FALSE(std::signbit(PRSW.EMPLOYERRATE));
    EXPECT_EQ(PRSW.EMPLOYEERATE, 0.0);
}

TEST_F(RatesTest, LiabilityPercentChangeTouchesOnlyTheState) {
    add_lb("OH", "GL1", 2, 0);
    // Pennsylvania has the same craft at the same rate, so only the state keeps it out of the
    // decrease.
    add_lb("PA", "GL1", 2, 0);
    ASSERT_TRUE(load_state("OH"));
    session.on_window("IncreaseStateLB", [](WindowDriver& w) {
        EXPECT_EQ(w.window().control("?LIST1").columns[0].heading, "Liab Craft");
        // The rate is typed before the direction is chosen; both are read when ?CALC is pressed,
        // so their order does not matter.
        w.type("?RATE", "100")
            .choose("?INCREASEDECREASE", "Decrease all rates by")
            .press("?CALC")
            .press("?OK");
    });
    open("IncreaseStateLB");
    PRSL.STATEID = "OH";
    PRSL.LBID = "GL1";
    ASSERT_EQ(Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID), data::Level::Benign);
    EXPECT_EQ(PRSL.EMPLOYERRATE, 0);
    PRSL.STATEID = "PA";
    ASSERT_EQ(Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID), data::Level::Benign);
    EXPECT_EQ(PRSL.EMPLOYERRATE, 2);
}

TEST_F(RatesTest, RateListsShowEveryStateInTheirOwnOrder) {
    // No rates are seeded yet, so this first opening checks the empty list, which has nothing to
    // send.
    session.next_window("BrowsePRWCState", [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?SENDTO"));
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("BrowsePRWCState", SelectRecord), RequestCancelled);
    // Pennsylvania goes in first in both files, so an Ohio row at the top proves sorting and not
    // insertion order.
    add_wc("PA", "8810", 1, 0);
    add_wc("OH", "5403", 4.5, 0);
    add_lb("PA", "A1", 1, 0);
    // Z9 comes after A1, so Ohio on top means the liability list sorts by state and not by craft.
    // The rate 1.23456 is shown rounded to three places, as 1.235.
    add_lb("OH", "Z9", 1.23456, 0);
    session.next_window("BrowsePRWCState", [](WindowDriver& w) {
        EXPECT_TRUE(w.enabled("?SENDTO"));
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 2), "5403");  // by class code
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 4), "4.500");
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("BrowsePRWCState"), RequestCompleted);
    session.next_window("BrowsePRLBState", [](WindowDriver& w) {
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "OH");  // by state
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 4), "1.235");
        w.press("?CLOSE");
    });
    open("BrowsePRLBState");
}

TEST_F(RatesTest, AdditionalHourlyRatesAreSavedOnlyWithTheStateForm) {
    ASSERT_TRUE(load_state("OH"));
    session.next_window("UpdatePRState", [](WindowDriver& f) {
        f.choose("?CURRENTTAB", "Workers Compensation").press("?BUTTON26").press("?CANCEL");
    });
    session.next_window("UpdatePRStateAddWC", [](WindowDriver& a) {
        // The extra form has no Cancel of its own; its value waits in the state record until the
        // state form is saved or cancelled.
        EXPECT_FALSE(a.window().find("?CANCEL"));
        a.type("?PRS:ADDWCEMPLOYERRATE", "0.125").press("?OKBUTTON");
    });
    open("UpdatePRState", ChangeRecord);
    // Loads the stored record again, since the buffer could still hold the 0.125 typed before the
    // Cancel.
    ASSERT_TRUE(load_state("OH"));
    EXPECT_EQ(PRS.AddWCEmployerRate, 0);
    session.next_window("UpdatePRState", [](WindowDriver& f) {
        // The same steps as before, but ending in OK, so the stored value differs only because of
        // how the state form was closed.
        f.choose("?CURRENTTAB", "Workers Compensation").press("?BUTTON26").press("?OK");
    });
    session.next_window("UpdatePRStateAddWC", [](WindowDriver& a) {
        a.type("?PRS:ADDWCEMPLOYERRATE", "0.125").press("?OKBUTTON");
    });
    open("UpdatePRState", ChangeRecord);
    ASSERT_TRUE(load_state("OH"));
    EXPECT_EQ(PRS.AddWCEmployerRate, 0.125);
}

}  // namespace
}  // namespace qal::setup::testing
