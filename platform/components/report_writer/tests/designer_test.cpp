// The designer, driven headless: a field picked from the dictionary is added, moved, resized and
// saved, and the next run prints it there; bands and objects are added and deleted; closing with
// unsaved changes asks first.
#include <gtest/gtest.h>

#include "platform/components/report_writer/report_designer.h"
#include "platform/components/report_writer/tests/memory_host.h"
#include "platform/framework/window_registry.h"
#include "platform/runtime/files.h"
#include "testing/temp_folder.h"

namespace qal::rw::testing {
namespace {

using framework::WindowDriver;

class DesignerTest : public ::testing::Test {
  protected:
    DesignerTest() : scope(session) {
        host.REPORTNAME = "Pay List";
        host.new_report();
        host.FILENAME = (folder / "pay.rpt").string();
        host.rows = {{"CA", "Ann", money("100.10")}, {"NV", "Bob", money("7")}};
    }
    qal::testing::TempFolder folder;
    framework::ScriptedSession session;
    SessionScope scope;
    MemoryHost host;
};

TEST_F(DesignerTest, AFieldAddedMovedAndSavedPrintsWhereItWasPut) {
    session.on_window("ReportDesigner", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?REPORTTYPE"), "PayList");
        EXPECT_EQ(w.rows("?BANDS"), 3);
        EXPECT_EQ(w.selected_row("?BANDS"), 2);  // the detail band
        EXPECT_EQ(w.rows("?FIELDS"), 4);
        w.select_row("?FIELDS", w.find_row("?FIELDS", 2, "PAY:Name"));
        w.press("?ADDFIELD");
        ASSERT_EQ(w.rows("?OBJECTS"), 1);
        EXPECT_EQ(w.cell("?OBJECTS", 1, 7), "PAY:Name");
        w.type("?OBJ:X", "2500").type("?OBJ:Y", "40").type("?OBJ:W", "2000").type("?OBJ:H", "180");
        w.type("?OBJ:PICTURE", "@s99999");  // refused: the picture stays
        EXPECT_EQ(w.cell("?OBJECTS", 1, 3), "2500");
        w.press("?SAVE");
        w.press("?CLOSE");
    });
    session.expect_message("not a valid entry", BUTTON_OK);
    EXPECT_EQ(host.edit_page(), kResponseCompleted);
    EXPECT_TRUE(session.unused_expectations().empty());

    MemoryHost run;
    run.FILENAME = host.FILENAME;
    ASSERT_TRUE(run.load_report());
    const LayoutObject* o = run.layout().object("Field1");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->at, (report::Rect{2500, 40, 2000, 180}));
    EXPECT_EQ(o->picture, "@s20");
    run.rows = host.rows;
    ASSERT_EQ(run.process_data(), kResponseCompleted);
    ASSERT_EQ(run.PRINTPREVIEWQUEUE.size(), 1u);
    const auto texts = texts_of(run.PRINTPREVIEWQUEUE[0]);
    ASSERT_EQ(texts.size(), 2u);
    // Left margin 500; the detail area starts under the page header (500 + 500).
    EXPECT_EQ(texts[0].text, "Ann");
    EXPECT_EQ(texts[0].x, 500 + 2500);
    EXPECT_EQ(texts[0].y, 1000 + 40);
    EXPECT_EQ(texts[1].text, "Bob");
    EXPECT_EQ(texts[1].x, 500 + 2500);
    EXPECT_EQ(texts[1].y, 1000 + 250 + 40);
}

TEST_F(DesignerTest, BandsAndObjectsAreAddedEditedAndDeleted) {
    session.on_window("ReportDesigner", [](WindowDriver& w) {
        w.type("?REPORTNAME", "By State").type("?FILTER", "PAY:Pay > 1").type("?COPIES", "2");
        w.select_row("?FIELDS", w.find_row("?FIELDS", 2, "PAY:State"));
        w.choose("?NEWBANDKIND", "GroupFooter");
        w.press("?ADDBAND");
        EXPECT_EQ(w.rows("?BANDS"), 4);
        EXPECT_EQ(w.cell("?BANDS", 3, 1), "GroupFooter1");
        EXPECT_EQ(w.cell("?BANDS", 3, 4), "PAY:State");
        w.select_row("?FIELDS", w.find_row("?FIELDS", 2, "PAY:Pay"));
        w.press("?ADDFIELD");
        w.choose("?OBJ:TOTAL", "Sum");
        w.press("?ADDTEXT");
        w.type("?OBJ:TEXT", "State total");
        w.press("?ADDBOX");
        EXPECT_EQ(w.rows("?OBJECTS"), 3);
        w.press("?DELETEOBJECT");  // the box
        EXPECT_EQ(w.rows("?OBJECTS"), 2);
        // A band with objects asks before it goes.
        w.select_row("?BANDS", 1);
        w.press("?ADDTEXT");
        w.press("?DELETEBAND");
        EXPECT_EQ(w.rows("?BANDS"), 3);
        w.press("?SAVE");
        w.press("?CLOSE");
    });
    session.expect_message("Delete the band PageHeader", BUTTON_YES);
    EXPECT_EQ(host.edit_page(), kResponseCompleted);
    auto loaded = load_layout_file(host.FILENAME.str());
    ASSERT_TRUE(std::holds_alternative<Layout>(loaded));
    const Layout& l = std::get<Layout>(loaded);
    EXPECT_EQ(l.report_name, "By State");
    EXPECT_EQ(l.filter, "PAY:Pay > 1");
    EXPECT_EQ(l.copies, 2);
    ASSERT_EQ(l.bands.size(), 3u);
    EXPECT_EQ(l.bands[0].kind, BandKind::Detail);
    EXPECT_EQ(l.bands[1].kind, BandKind::GroupFooter);
    ASSERT_EQ(l.bands[1].objects.size(), 2u);
    EXPECT_EQ(l.bands[1].objects[0].total, TotalKind::Sum);
    EXPECT_EQ(l.bands[1].objects[1].text, "State total");
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(DesignerTest, ClosingWithUnsavedChangesAsksFirst) {
    session.on_window("ReportDesigner", [](WindowDriver& w) {
        w.press("?ADDTEXT");
        w.press("?CLOSE");  // Cancel: stays open
        EXPECT_TRUE(w.is_open());
        w.press("?CLOSE");  // No: closes without saving
    });
    session.expect_message("Save the changes to Pay List?", BUTTON_CANCEL);
    session.expect_message("Save the changes to Pay List?", BUTTON_NO);
    EXPECT_EQ(host.edit_page(), kResponseCancelled);
    EXPECT_FALSE(file_exists(host.FILENAME.str()));
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(DesignerTest, SaveAsAsksForTheFile) {
    const std::string other = (folder / "other.rpt").string();
    session.on_file_dialog("Save Report Layout", other);
    session.on_window("ReportDesigner", [](WindowDriver& w) {
        w.press("?ADDLINE");
        w.press("?SAVEAS");
        w.press("?CLOSE");
    });
    EXPECT_EQ(host.edit_page(), kResponseCompleted);
    EXPECT_EQ(host.FILENAME, other);
    EXPECT_TRUE(std::holds_alternative<Layout>(load_layout_file(other)));
}

TEST_F(DesignerTest, AFilterThatCannotBeEvaluatedIsSaidAtOnce) {
    session.on_window("ReportDesigner", [](WindowDriver& w) {
        w.type("?FILTER", "=PAY:Pay > (");
        w.type("?FILTER", "PAY:Pay > 1");
        w.press("?SAVE");
        w.press("?CLOSE");
    });
    session.expect_message("The filter cannot be evaluated", BUTTON_OK);
    EXPECT_EQ(host.edit_page(), kResponseCompleted);
    EXPECT_EQ(host.FILTER, "PAY:Pay > 1");
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_EQ(session.message_transcript().size(), 1u);
}

TEST_F(DesignerTest, EveryControlHasAPlaceInsideTheWindow) {
    ReportDesigner d(host);
    const auto& win = d.window();
    for (int n = 1; n <= win.size(); ++n) {
        const auto& c = win.control(n);
        EXPECT_GT(c.at.w, 0) << c.name();
        EXPECT_LE(c.at.x + c.at.w, win.at.w) << c.name();
        EXPECT_LE(c.at.y + c.at.h, win.at.h) << c.name();
    }
}

TEST(DesignerMarker, OneDesignerAtATime) {
    ASSERT_TRUE(claim_designer());
    EXPECT_EQ(report_writer_settings().DESKTOPTHREAD, current_thread_number());
    EXPECT_FALSE(claim_designer());
    release_designer();
    EXPECT_EQ(report_writer_settings().DESKTOPTHREAD, 0);
}

TEST(DesignerProcedure, OpensAndClosesHeadless) {
    const auto run = framework::open_headless("ReportDesigner");
    EXPECT_TRUE(run.failure.empty()) << run.failure;
}

}  // namespace
}  // namespace qal::rw::testing
