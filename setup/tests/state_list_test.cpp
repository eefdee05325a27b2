// The state list in US and Canada mode, its delete guard, and the province list.
#include "setup/tests/state_fixture.h"

namespace qal::setup::testing {
namespace {

// Drives the state list window with scripted presses and checks which rows it shows, which actions
// it refuses and what is left in the data files. SetUp seeds five codes out of order, two of them
// provinces, so both the filter and the sort show up in the row numbers. A test registers its
// window handlers and expected messages first and then calls open, which is when they run. Results
// come back through shared state: record buffers such as PRS, the globals COUNTRY and
// SETUPREADONLY, and the session's transcript.
class StateListTest : public StateTest {
  protected:
    void SetUp() override {
        add_state("OH", "Ohio");
        add_state("BC", "British Columbia");
        add_state("CM", "Odd Code");  // the code string holds "CM" only across two codes
        add_state("AB", "Alberta");
        add_state("AL", "Alabama");
    }
};

TEST_F(StateListTest, UsModeListsEveryNonProvinceByIdAndOpensTheStateForm) {
    session.on_window("BrowsePRState", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "State Setup");
        // Five codes are seeded; BC and AB drop out, and CM stays because it is not a whole
        // province code.
        ASSERT_EQ(w.rows("?BROWSE:1"), 3);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "AL");
        EXPECT_EQ(w.cell("?BROWSE:1", 2, 1), "CM");
        EXPECT_EQ(w.cell("?BROWSE:1", 3, 1), "OH");
        EXPECT_FALSE(w.visible("?SELECT"));
        w.select_row("?BROWSE:1", 3).press("?CHANGE").press("?CLOSE");
    });
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing a State  (Ohio)");
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("BrowsePRState"), RequestCompleted);
}

TEST_F(StateListTest, CanadaModeListsOnlyProvincesAndOpensTheProvinceForm) {
    COUNTRY = "Canada";
    session.on_window("BrowsePRState", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Province Setup");
        EXPECT_EQ(w.window().control("?BROWSE:1").columns[0].heading, "Province");
        // BC was seeded before AB, so these rows keep insertion order, while US mode sorts by id.
        ASSERT_EQ(w.rows("?BROWSE:1"), 2);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "BC");  // as stored
        EXPECT_EQ(w.cell("?BROWSE:1", 2, 1), "AB");
        w.select_row("?BROWSE:1", 1).press("?CHANGE").press("?CLOSE");
    });
    session.on_window("UpdatePRProvince", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing a Province  (British Columbia)");
        f.press("?CANCEL");
    });
    open("BrowsePRState");
}

TEST_F(StateListTest, DeleteIsRefusedWhileEmployeesAreTaxedInTheState) {
    PRES.StateID = "OH";
    ASSERT_EQ(Access_PREmpS().TryInsert(), data::Level::Benign);
    add_table("AL", "Single");
    // The header just added is still in PRTT, so its TABLEID ties this line to AL's table.
    add_item(PRTT.TABLEID, "0", 2);
    // OH is refused without a question; AL has no employee row and so gets as far as the
    // confirmation.
    session.expect_message("Cannot Delete", "OK").expect_message("Confirm Delete", "Yes");
    session.on_window("BrowsePRState", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "OH")).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 3);
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "AL")).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 2);
        w.press("?CLOSE");
    });
    open("BrowsePRState");
    EXPECT_EQ(session.message_transcript().front(),
              "Cannot Delete: Employees are currently set up with taxes in this state.  It cannot be deleted "
              "at this "
              "time.");
    EXPECT_FALSE(load_state("AL"));
    EXPECT_TRUE(load_state("OH"));
    EXPECT_EQ(rows(Access_PRTaxTbl()), 0);  // the state's tables and their lines went with it
    EXPECT_TRUE(items().empty());
    // One entry only: the refused delete of OH must not be logged.
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Deleted State (AL) Alabama"});
}

TEST_F(StateListTest, ReadOnlyUserMayNotAddOrDelete) {
    SETUPREADONLY = 1;
    session.always_message("Insufficient Access", "OK");
    session.on_window("BrowsePRState", [](WindowDriver& w) {
        w.press("?INSERT").select_row("?BROWSE:1", 1).press("?DELETE").press("?CLOSE");
    });
    open("BrowsePRState");
    // The insert form is not among the opened windows, so the refusal comes before the form and
    // not when it is saved.
    EXPECT_EQ(session.windows(), std::vector<std::string>{"BrowsePRState"});
    EXPECT_TRUE(load_state("AL"));
}

TEST_F(StateListTest, PickersAnswerTheChosenRowAndCloseCancels) {
    session.next_window("BrowsePRState", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?INSERT"));
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "OH")).press("?SELECT");
    });
    EXPECT_EQ(open("BrowsePRState", SelectRecord), RequestCompleted);
    EXPECT_EQ(PRS.StateID.clip(), "OH");

    session.next_window("BrowsePRProvince", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?BROWSE:1"), 2);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "AB");  // by id
        w.press("?CLOSE");
    });
    // Closing must answer differently from a pick, or the caller would take whatever the record
    // buffer holds as the choice.
    EXPECT_EQ(open("BrowsePRProvince", SelectRecord), RequestCancelled);
}

}  // namespace
}  // namespace qal::setup::testing
