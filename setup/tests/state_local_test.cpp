// Localities: the form with its brackets, and the locality picker.
#include "setup/tests/state_fixture.h"

#include <tuple>

#include "platform/framework/keys.h"

namespace qal::setup::testing {
namespace {

// Runs the locality form, the state form's locality list and the locality picker against real
// rows, then compares the stored brackets and log entries. The form takes its state from the PRS
// buffer, so tests load a state before they open it for a new locality. Brackets are stored as
// soon as they are entered, ahead of the locality itself, so the tests follow them through OK,
// Cancel, a changed id and a delete. In the strings from items(), a locality's bracket starts with
// "local:" and its id, and ends with the lower limit and the rate.
class LocalityTest : public StateTest {
  protected:
    void SetUp() override { add_state("OH", "Ohio"); }
};

TEST_F(LocalityTest, NewLocalityIsAddedWithItsBracketsAndLogged) {
    // This message belongs to the first press of ?INSERT, made while the id is still empty; the
    // second press, after the id is typed, starts a bracket row.
    session.expect_message("Please enter the Locality ID first.", "OK");
    session.on_window("UpdatePRLocal", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Locality");
        EXPECT_TRUE(f.checked("?PRLO:CUMULATIVE"));
        f.press("?INSERT");  // no id yet: brackets wait
        f.type("?PRLO:LOCALID", "00123").type("?PRLO:LOCALNAME", "Springfield");
        f.press("?INSERT").type("?EIP:1", "0").type("?EIP:2", "2.25").press_key(key::Enter);
        EXPECT_EQ(f.rows("?LIST"), 1);
        f.choose("?PRLO:TAXTYPE", "Other").press("?OK");
    });
    ASSERT_TRUE(load_state("OH"));
    EXPECT_EQ(open("UpdatePRLocal", InsertRecord), RequestCompleted);
    PRLO.LocalID = "00123";
    ASSERT_EQ(Access_PRLocal().TryFetch(PRLO_KEYLOCALID), data::Level::Benign);
    // The state was not typed on the form; it comes from the state loaded before opening.
    EXPECT_EQ(PRLO.StateID.clip(), "OH");
    EXPECT_EQ(PRLO.TaxBase.clip(), "G");
    EXPECT_EQ(PRLO.TAXTYPE, 0);
    // The leading zeros of the id must survive, since the id is text and brackets are found by it.
    // The 0 and 2.25 at the end are the two values typed into the row.
    EXPECT_EQ(items(), std::vector<std::string>{"local:00123/0/0/2.25"});
    EXPECT_EQ(log_actions(),
              std::vector<std::string>{"Added Locality (00123) Springfield from state of Ohio"});
}

TEST_F(LocalityTest, CancelledNewLocalityLeavesNoBrackets) {
    session.on_window("UpdatePRLocal", [](WindowDriver& f) {
        f.type("?PRLO:LOCALID", "77");
        // Enter stores this bracket although locality 77 does not exist yet, so Cancel has to
        // remove it or it would be left without an owner.
        f.press("?INSERT").type("?EIP:1", "0").type("?EIP:2", "1").press_key(key::Enter);
        f.press("?CANCEL");
    });
    ASSERT_TRUE(load_state("OH"));
    EXPECT_EQ(open("UpdatePRLocal", InsertRecord), RequestCancelled);
    EXPECT_TRUE(items().empty());
}

TEST_F(LocalityTest, BracketsFollowTheLocalityNotTheTypedId) {
    add_state("CA", "California");
    for (const auto& [id, state, rate] : {std::tuple{"CLEV", "OH", 2.0}, std::tuple{"LA1", "CA", 1.0}}) {
        PRLO = PRLocalRecord{};
        PRLO.LocalID = id;
        PRLO.StateID = state;
        ASSERT_EQ(Access_PRLocal().TryInsert(), data::Level::Benign);
        // The table id is 0 here and the locality id is given instead; that is what makes the line
        // a locality's bracket.
        add_item(0, "0", rate, 0, "0", id);
    }
    session.expect_message("Duplicate Locality ID", "OK");
    session.next_window("UpdatePRLocal", [](WindowDriver& f) {
        f.type("?PRLO:LOCALID", "LA1");  // Los Angeles: refused, its brackets stay out of reach
        EXPECT_EQ(f.text("?PRLO:LOCALID"), "CLEV");
        f.type("?PRLO:LOCALID", "CLE2");
        // CLE2 has no stored brackets of its own, so the one row shown proves that the list still
        // follows CLEV.
        EXPECT_EQ(f.rows("?LIST"), 1);
        f.press("?INSERT").type("?EIP:1", "5000").type("?EIP:2", "3").press_key(key::Enter);
        f.press("?CANCEL");
    });
    session.next_window("UpdatePRLocal",
                        [](WindowDriver& f) { f.type("?PRLO:LOCALID", "CLE2").press("?OK"); });
    // Starts from an empty record so that nothing left by the previous form is carried into the
    // next one. Fetching CLEV a second time also proves that the cancelled form did not save the
    // id CLE2.
    auto load = [] {
        PRLO = PRLocalRecord{};
        PRLO.LocalID = "CLEV";
        return Access_PRLocal().TryFetch(PRLO_KEYLOCALID) == data::Level::Benign;
    };
    ASSERT_TRUE(load());
    EXPECT_EQ(open("UpdatePRLocal", ChangeRecord), RequestCancelled);
    // a bracket is written when it is added, to the locality being edited
    EXPECT_EQ(items(),
              (std::vector<std::string>{"local:CLEV/0/0/2", "local:LA1/0/0/1", "local:CLEV/0/5000/3"}));
    ASSERT_TRUE(load());
    EXPECT_EQ(open("UpdatePRLocal", ChangeRecord), RequestCompleted);
    // OK moves both CLEV brackets to the new id, including the one added in the cancelled session;
    // LA1 keeps its own.
    EXPECT_EQ(items(),
              (std::vector<std::string>{"local:CLE2/0/0/2", "local:LA1/0/0/1", "local:CLE2/0/5000/3"}));
}

TEST_F(LocalityTest, StateFormDeletesALocalityWithItsBracketsAfterAsking) {
    PRLO = PRLocalRecord{};
    PRLO.LocalID = "CLE";
    PRLO.LocalName = "Cleveland";
    PRLO.StateID = "OH";
    ASSERT_EQ(Access_PRLocal().TryInsert(), data::Level::Benign);
    add_item(0, "0", 2.5, 0, "0", "CLE");
    add_item(7, "0", 3.0);  // a table's line is never a locality's
    session.expect_message("Confirm Delete", "Yes");
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        f.choose("?CURRENTTAB", "Local Taxes");
        EXPECT_EQ(f.cell("?LIST:2", 1, 2), "Cleveland");
        f.select_row("?LIST:2", 1).press("?DELETELOCAL");
        EXPECT_EQ(f.rows("?LIST:2"), 0);
        // The locality was already deleted when the button was pressed, so cancelling the state
        // form does not bring it back.
        f.press("?CANCEL");
    });
    ASSERT_TRUE(load_state("OH"));
    open("UpdatePRState", ChangeRecord);
    EXPECT_EQ(rows(Access_PRLocal()), 0);
    EXPECT_EQ(items(), std::vector<std::string>{"7/0/0/3"});
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Deleted Locality (CLE) Cleveland from state of Ohio"});
}

TEST_F(LocalityTest, OregonLocalityNamesTheTransitTax) {
    add_state("OR", "Oregon");
    session.on_window("UpdatePRLocal", [](WindowDriver& f) {
        EXPECT_EQ(f.text("?PRLO:W2BOX14"), "Transit Tax, report in Box 14 on Form W-2");
        f.press("?CANCEL");
    });
    ASSERT_TRUE(load_state("OR"));
    open("UpdatePRLocal", InsertRecord);
}

TEST_F(LocalityTest, PickerListsEveryStateAndIgnoresAFilterText) {
    for (auto [id, state] : {std::pair{"B1", "OH"}, std::pair{"A1", "PA"}}) {
        PRLO = PRLocalRecord{};
        PRLO.LocalID = id;
        PRLO.StateID = state;
        ASSERT_EQ(Access_PRLocal().TryInsert(), data::Level::Benign);
    }
    // ReportFilter is a shared variable, so the picker could pick this text up; both rows and
    // their order by id must come out as if it were empty.
    ReportFilter = "PRLO:StateID='OH' OR '1'='1'";
    session.next_window("BrowsePRLocal", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?BROWSE:1"), 2);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "A1");
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 3), "PA");
        // Row 2 is B1, although it was inserted first, because the picker sorts by id.
        w.select_row("?BROWSE:1", 2).press("?SELECT:2");
    });
    EXPECT_EQ(open("BrowsePRLocal", SelectRecord), RequestCompleted);
    EXPECT_EQ(PRLO.LocalID.clip(), "B1");
    session.next_window("BrowsePRLocal", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?SELECT:2"));
        w.press("?CLOSE");
    });
    // Opened without SelectRecord there is nothing to choose, so closing counts as completed and
    // not as cancelled.
    EXPECT_EQ(open("BrowsePRLocal"), RequestCompleted);
    ReportFilter = "";
}

}  // namespace
}  // namespace qal::setup::testing
