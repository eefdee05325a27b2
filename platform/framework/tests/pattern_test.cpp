// The whole list-and-form pattern, end to end, through the scripted session.
#include <gtest/gtest.h>

#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/row_tags.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/tests/widget_procedures.h"
#include "platform/runtime/procedures.h"

namespace qal::framework::testing {
namespace {

// Each case runs over the files in memory and over data files on SQLite.
class PatternTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        register_widget_procedures();
        data_ = GetParam() ? sqlite_widgets() : memory_widgets();
        set_widget_data(data_.get());
        global_request() = NoRequest;
        global_response() = NoResponse;
    }
    void TearDown() override {
        EXPECT_TRUE(session.problems().empty()) << session.problems().front();
        EXPECT_TRUE(session.unused_expectations().empty()) << session.unused_expectations().front();
        set_widget_data(nullptr);
    }
    // Runs a procedure by name as the host would, with the request given.
    int open(const char* procedure, int request = NoRequest) {
        SessionScope scope(session);
        global_request() = request;
        const auto r = ProcedureTable::instance().call(procedure);
        EXPECT_FALSE(std::holds_alternative<CallError>(r));
        return global_response();
    }
    std::unique_ptr<WidgetData> data_;
    WidgetData& data() { return *data_; }
    ScriptedSession session;
};

TEST_P(PatternTest, InsertThroughTheFormShowsTheNewRowAndCount) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?RECORDCOUNT"), "3 Records");
        w.press("?INSERT");
        EXPECT_EQ(w.text("?RECORDCOUNT"), "4 Records");
        EXPECT_EQ(w.cell("?BROWSE:1", w.selected_row("?BROWSE:1"), 1), "Gamma");
        w.press("?CLOSE");
    });
    session.on_window("Adding a Widget", [](WindowDriver& f) {
        f.type("?WID:NAME", "Gamma").type("?WID:AMOUNT", "1,234.5").press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    EXPECT_EQ(open("BrowseWidgets"), RequestCompleted);
    EXPECT_EQ(widget_rows(), "Alpha 5 1|Beta 20 2|Delta 15 1|Gamma 1234.5 0");
}

TEST_P(PatternTest, AListOpensWithTheFocusOnItsListSoKeysWorkAtOnce) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) {
        EXPECT_EQ(w.window().focus(), w.window().number("?BROWSE:1"));
        w.press_key(key::Down);
        EXPECT_EQ(w.selected_row("?BROWSE:1"), 2);
        w.press_key(key::Insert).close();
    });
    session.on_window("Adding a Widget", [](WindowDriver& f) {
        EXPECT_EQ(f.window().focus(), f.window().number("?WID:NAME"));
        f.type("?WID:NAME", "Gamma").press("?OK");
    });
    open("BrowseWidgets");
    EXPECT_EQ(widget_rows(), "Alpha 5 1|Beta 20 2|Delta 15 1|Gamma 0 0");
}

TEST_P(PatternTest, ChangeWritesTheHighlightedRow) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Beta")).press("?CHANGE");
        EXPECT_EQ(w.cell("?BROWSE:1", w.selected_row("?BROWSE:1"), 2), "99.00");
        w.close();
    });
    session.on_window("UpdateWidget", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing a Widget");
        EXPECT_EQ(f.text("?WID:AMOUNT"), "20.00");
        f.type("?WID:AMOUNT", "99").press("?OK");
    });
    open("BrowseWidgets");
    EXPECT_EQ(widget_rows(), "Alpha 5 1|Beta 99 2|Delta 15 1");
}

TEST_P(PatternTest, DeleteAsksFirstAndNoKeepsTheRow) {
    session.expect_message("Are you sure you want to delete", "No")
        .expect_message("Are you sure you want to delete", "Yes");
    session.on_window("BrowseWidgets", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 3);
        w.press("?DELETE");
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Beta");
        EXPECT_EQ(w.text("?RECORDCOUNT"), "2 Records");
        w.close();
    });
    open("BrowseWidgets");
    EXPECT_EQ(widget_rows(), "Beta 20 2|Delta 15 1");
}

TEST_P(PatternTest, SelectModeAnswersThePickedRowAndCloseCancels) {
    session.next_window("BrowseWidgets", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?SELECT"));
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Delta")).press("?SELECT");
    });
    EXPECT_EQ(open("BrowseWidgets", SelectRecord), RequestCompleted);
    EXPECT_EQ(data().widget->get("WID:Name")->as_text(), "Delta");

    session.next_window("BrowseWidgets", [](WindowDriver& w) { w.press("?CLOSE"); });
    EXPECT_EQ(open("BrowseWidgets", SelectRecord), RequestCancelled);

    session.next_window("BrowseWidgets", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?SELECT"));
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("BrowseWidgets"), RequestCompleted);
}

TEST_P(PatternTest, ViewModeOpensNoForm) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?INSERT"));
        EXPECT_FALSE(w.enabled("?DELETE"));
        EXPECT_EQ(w.manager().run(1, InsertRecord), RequestCancelled);  // calls nothing
        w.focus("?BROWSE:1").press_key(key::Insert);
        w.close();
    });
    open("BrowseWidgets", ViewRecord);
    EXPECT_EQ(session.windows(), std::vector<std::string>{"BrowseWidgets"});
}

TEST_P(PatternTest, TaggingSurvivesPagingAndShowsTaggedOnly) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).focus("?BROWSE:1").press_key(key::Space);  // Alpha
        EXPECT_TRUE(w.marked("?BROWSE:1", 1));
        w.select_row("?BROWSE:1", 3).press_key(key::Space);  // Delta
        w.press_key(key::Space);                             // and off again
        EXPECT_FALSE(w.marked("?BROWSE:1", 3));
        w.press("?SHOWTAGGED");
        EXPECT_EQ(w.rows("?BROWSE:1"), 1);
        EXPECT_EQ(w.text("?RECORDCOUNT"), "1 Record");
        w.press("?SHOWTAGGED").press("?TAGALL");
        for (int r = 1; r <= 3; ++r) EXPECT_TRUE(w.marked("?BROWSE:1", r)) << r;
        w.post(RowTags::InvertEvent, "?BROWSE:1");
        EXPECT_FALSE(w.marked("?BROWSE:1", 2));
        w.close();
    });
    open("BrowseWidgets");
}

TEST_P(PatternTest, FilterLimitsRowsAndCount) {
    data().filter = "WID:Amount > 10";
    session.on_window("BrowseWidgets", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?BROWSE:1"), 2);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Beta");
        EXPECT_EQ(w.cell("?BROWSE:1", 2, 1), "Delta");
        EXPECT_EQ(w.text("?RECORDCOUNT"), "2 Records");
        w.close();
    });
    open("BrowseWidgets");
}

TEST_P(PatternTest, EntryLocatorFindsTheFirstRowAtOrAfterTheText) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) {
        w.type("?LOCATOR", "c");
        EXPECT_EQ(w.cell("?BROWSE:1", w.selected_row("?BROWSE:1"), 1), "Delta");
        w.type("?LOCATOR", "b");
        EXPECT_EQ(w.cell("?BROWSE:1", w.selected_row("?BROWSE:1"), 1), "Beta");
        w.close();
    });
    open("BrowseWidgets");
}

TEST_P(PatternTest, HeaderSortTogglesAndIsRememberedForTheList) {
    session.next_window("BrowseWidgets", [](WindowDriver& w) {
        w.header_click("?BROWSE:1", 2);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Alpha");
        EXPECT_EQ(w.cell("?BROWSE:1", 3, 1), "Beta");
        w.header_click("?BROWSE:1", 2);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Beta");
        w.header_click("?BROWSE:1", 3);  // not sortable: order stays
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Beta");
        w.close();
    });
    session.next_window("BrowseWidgets", [](WindowDriver& w) {
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Beta");  // remembered: amount descending
        w.press("?RESTORESORT");
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Alpha");
        w.close();
    });
    open("BrowseWidgets");
    open("BrowseWidgets");
}

TEST_P(PatternTest, EditInPlaceAddsChangesAndDeletesRows) {
    session.expect_message("Are you sure you want to delete", "Yes");
    session.on_window("BrowseBins", [](WindowDriver& w) {
        w.press("?INSERT").type("?EIP:1", "Shelf").press_key(key::Enter);
        EXPECT_FALSE(w.visible("?EIP:1"));
        ASSERT_EQ(w.rows("?BROWSE:1"), 3);
        EXPECT_EQ(w.cell("?BROWSE:1", 3, 1), "Shelf");
        EXPECT_EQ(w.cell("?BROWSE:1", 3, 2), "3");
        w.select_row("?BROWSE:1", 1).press("?CHANGE").type("?EIP:1", "Counter").press_key(key::Enter);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Counter");
        w.press("?INSERT").type("?EIP:1", "Dropped").press_key(key::Esc);
        EXPECT_EQ(w.rows("?BROWSE:1"), 3);
        w.select_row("?BROWSE:1", 2).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 2);
        w.close();
    });
    open("BrowseBins");
    EXPECT_EQ(bin_count(), 2u);
    ASSERT_TRUE(data().find_bin(Value(1)));
    EXPECT_EQ(data().bin->get("BIN:Name")->as_text(), "Counter");
}

TEST_P(PatternTest, EditInPlaceAddsTheFirstRowOfAnEmptyList) {
    session.always_message("Are you sure you want to delete", "Yes");
    session.on_window("BrowseBins", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?DELETE").press("?DELETE");
        ASSERT_EQ(w.rows("?BROWSE:1"), 0);
        w.press("?INSERT").type("?EIP:1", "Shelf").press_key(key::Enter);
        EXPECT_FALSE(w.visible("?EIP:1"));
        ASSERT_EQ(w.rows("?BROWSE:1"), 1);
        EXPECT_EQ(w.selected_row("?BROWSE:1"), 1);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Shelf");
        w.press("?INSERT").type("?EIP:1", "Attic").press_key(key::Enter);
        EXPECT_EQ(w.rows("?BROWSE:1"), 2);
        EXPECT_EQ(w.cell("?BROWSE:1", w.selected_row("?BROWSE:1"), 1), "Attic");
        w.close();
    });
    open("BrowseBins");
    EXPECT_EQ(bin_count(), 2u);
}

TEST_P(PatternTest, DroppingAWidgetOnABinMovesIt) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) {
        w.drag("?BROWSE:1", 1, "?BINS", 2);  // Alpha onto Back
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 3), "2");
        w.drag("?BINS", 1, "?BROWSE:1", 1);  // bins carry no drag id: nothing happens
        w.close();
    });
    open("BrowseWidgets");
    EXPECT_EQ(widget_rows(), "Alpha 5 2|Beta 20 2|Delta 15 1");
}

TEST_P(PatternTest, BadInputIsRefusedAndTheFieldKeepsItsValue) {
    session.expect_message("is not a valid entry", "OK");
    session.on_window("BrowseWidgets",
                      [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?CHANGE").close(); });
    session.on_window("UpdateWidget", [](WindowDriver& f) {
        f.type("?WID:AMOUNT", "12x");
        EXPECT_EQ(f.text("?WID:AMOUNT"), "5.00");
        f.press("?OK");
    });
    open("BrowseWidgets");
    EXPECT_EQ(widget_rows(), "Alpha 5 1|Beta 20 2|Delta 15 1");
}

TEST_P(PatternTest, RequiredFieldStopsTheFinalPass) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) { w.press("?INSERT").close(); });
    session.on_window("UpdateWidget", [](WindowDriver& f) {
        f.type("?WID:AMOUNT", "3").press("?OK");
        ASSERT_TRUE(f.is_open());
        EXPECT_EQ(f.window().focus(), f.window().number("?WID:NAME"));
        f.type("?WID:NAME", "Epsilon").press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    open("BrowseWidgets");
    EXPECT_EQ(session.beeps(), 1);
    EXPECT_EQ(widget_rows(), "Alpha 5 1|Beta 20 2|Delta 15 1|Epsilon 3 0");
}

TEST_P(PatternTest, LookupWithNoRowOpensThePickerAndTakesItsChoice) {
    session.on_window("BrowseWidgets",
                      [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?CHANGE").close(); });
    session.on_window("SelectBin", [](WindowDriver& p) {
        p.select_row("?BROWSE:1", p.find_row("?BROWSE:1", 1, "Back")).press("?SELECT");
    });
    session.on_window("UpdateWidget", [](WindowDriver& f) {
        f.type("?WID:BIN", "2");  // a bin that exists: no picker
        f.type("?WID:BIN", "99");
        EXPECT_EQ(f.text("?WID:BIN"), "2");
        f.press("?OK");
    });
    open("BrowseWidgets");
    EXPECT_EQ(session.windows(), (std::vector<std::string>{"BrowseWidgets", "UpdateWidget", "SelectBin"}));
    EXPECT_EQ(widget_rows(), "Alpha 5 2|Beta 20 2|Delta 15 1");
}

TEST_P(PatternTest, CancelConfirmationOnlyWhenChanged) {
    data().confirm_cancel = true;
    session.expect_message("Are you sure you want to cancel", "No")
        .expect_message("Are you sure you want to cancel", "Yes");
    session.on_window("BrowseWidgets", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?CHANGE").press("?CHANGE").close();
    });
    session.next_window("UpdateWidget", [](WindowDriver& f) {
        f.press("?CANCEL");  // unchanged: no question
        EXPECT_FALSE(f.is_open());
    });
    session.next_window("UpdateWidget", [](WindowDriver& f) {
        f.type("?WID:NAME", "Aleph").press("?CANCEL");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    open("BrowseWidgets");
    EXPECT_EQ(widget_rows(), "Alpha 5 1|Beta 20 2|Delta 15 1");
}

TEST_P(PatternTest, DittoKeyRecallsTheLastSavedValue) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) { w.press("?INSERT").press("?INSERT").close(); });
    session.next_window("UpdateWidget", [](WindowDriver& f) {
        f.type("?WID:NAME", "First").type("?WID:AMOUNT", "7.25").press("?OK");
    });
    session.next_window("UpdateWidget", [](WindowDriver& f) {
        f.type("?WID:NAME", "Second").focus("?WID:AMOUNT").press_key(key::CtrlApostrophe);
        EXPECT_EQ(f.text("?WID:AMOUNT"), "7.25");
        f.press("?OK");
    });
    open("BrowseWidgets");
    EXPECT_EQ(widget_rows(), "Alpha 5 1|Beta 20 2|Delta 15 1|First 7.25 0|Second 7.25 0");
}

TEST_P(PatternTest, UnexpectedWindowFailsWithItsTitle) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) { w.press("?INSERT"); });
    try {
        open("BrowseWidgets");
        FAIL() << "no exception";
    } catch (const UnexpectedInteraction& e) {
        EXPECT_NE(std::string(e.what()).find("UpdateWidget"), std::string::npos) << e.what();
    }
}

TEST_P(PatternTest, WindowLeftOpenIsClosedAndReported) {
    session.on_window("BrowseWidgets", [](WindowDriver&) {});
    EXPECT_EQ(open("BrowseWidgets"), RequestCancelled);
    ASSERT_EQ(session.problems().size(), 1u);
    EXPECT_NE(session.problems()[0].find("Widgets"), std::string::npos);
    const_cast<std::vector<std::string>&>(session.problems()).clear();
}

TEST_P(PatternTest, HelpButtonRecordsTheTopic) {
    session.on_window("BrowseWidgets", [](WindowDriver& w) { w.press("?HELP").press_key(key::F1).close(); });
    open("BrowseWidgets");
    EXPECT_EQ(session.help_topics(), (std::vector<std::string>{"html/Widgets.htm", "html/Widgets.htm"}));
}

INSTANTIATE_TEST_SUITE_P(Files, PatternTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "Sqlite" : "Memory";
                         });

}  // namespace
}  // namespace qal::framework::testing
