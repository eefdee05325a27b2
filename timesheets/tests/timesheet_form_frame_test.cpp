// The timesheet form's keyboard navigation, its resizing and the person's own font.
#include <gtest/gtest.h>

#include "platform/data/records/Notes.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/send_to.h"
#include "platform/framework/user_font.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/tests/timesheet_form_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class TimesheetFormFrameTest : public TimesheetFormFixture {
  protected:
    void TearDown() override {
        AnyFont() = AnyFontSettings{};
        TimesheetFormFixture::TearDown();
    }
};

std::string focused(WindowDriver& w) {
    const int f = w.window().focus();
    return f ? w.window().control(f).name() : std::string();
}

TEST_F(TimesheetFormFrameTest, EnterAndArrowsMoveBetweenEntriesAndEnterOnOkSaves) {
    const int answer = open_form(InsertRecord, [](WindowDriver& w) {
        w.focus("?ENTEREDEMPLOYEE");
        w.press_key(key::Down);
        const std::string next = focused(w);
        EXPECT_NE(next, "?ENTEREDEMPLOYEE");
        EXPECT_FALSE(next.empty());
        w.press_key(key::Up);
        EXPECT_EQ(focused(w), "?ENTEREDEMPLOYEE");
        // OK is left to the window: its keys are not claimed by the navigation
        EXPECT_FALSE(w.window().control("?OK").alerted(key::Enter));
        EXPECT_FALSE(w.window().control("?OK").alerted(key::Down));
        EXPECT_TRUE(w.window().control("?CANCEL").alerted(key::Down));
        w.press("?CANCEL");
    });
    EXPECT_EQ(answer, RequestCancelled);

    const int saved = open_form(ChangeRecord, [](WindowDriver& w) {
        w.focus("?OK");
        w.press_key(key::Enter);  // presses OK
    });
    EXPECT_EQ(saved, RequestCompleted);
}

TEST_F(TimesheetFormFrameTest, ResizingAnchorsTheButtonsAndTotalsAndLeavesThePreviewAlone) {
    open_form(ChangeRecord, [](WindowDriver& w) {
        const Rect design = w.window().at;
        const Rect image = w.window().control("?IMAGE").at;
        const Rect employee = w.window().control("?ENTEREDEMPLOYEE").at;
        const Rect ok = w.window().control("?OK").at;
        const Rect total = w.window().control("?GTGROSSPAY").at;
        w.resize(design.w + 100, design.h + 60);
        EXPECT_EQ(BatchWindowHeight, design.h + 60);
        auto& win = w.window();
        EXPECT_EQ(win.control("?OK").at.x, ok.x + 100);
        EXPECT_EQ(win.control("?OK").at.y, ok.y + 60);
        EXPECT_EQ(win.control("?OK").at.w, ok.w);
        EXPECT_EQ(win.control("?GTGROSSPAY").at.x, total.x);
        EXPECT_EQ(win.control("?GTGROSSPAY").at.y, total.y + 60);
        EXPECT_EQ(win.control("?ENTEREDEMPLOYEE").at.x, employee.x);
        EXPECT_EQ(win.control("?ENTEREDEMPLOYEE").at.y, employee.y);
        const Rect overtime = win.control("?ALLOWOVERTIME").at;
        EXPECT_EQ(overtime.x, (design.w + 100 - overtime.w) / 2);
        const Rect after = win.control("?IMAGE").at;
        EXPECT_EQ(after.x, image.x);
        EXPECT_EQ(after.w, image.w);
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormFrameTest, ThePersonsFontReplacesTheDesignFontUnlessDisabled) {
    AnyFont().Fontname = "Verdana";
    AnyFont().FontSize = 10;
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.window().font.face, "Verdana");
        EXPECT_EQ(w.window().font.size, 10);
        EXPECT_EQ(w.window().control("?OK").font.face, "Verdana");
        // a caption in a weight of its own keeps it
        EXPECT_EQ(w.window().control("?TAB:1").font.weight, 700);
        w.press("?CANCEL");
    });
    AnyFont().Disable = true;
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.window().font.face, "Segoe UI");
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormFrameTest, TheNotesMenuOffersSendToFromTheStart) {
    NOTE = NotesRecord{};
    ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = std::to_string(kTimesheet);
    NOTE.HEADING = "Rain day";
    ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
    send_to_parameters() = {};
    session.next_popup("SendTo");
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", NotesTab);
        w.right_click("?LIST:4", 1);
        w.press("?CANCEL");
    });
    EXPECT_EQ(send_to_parameters().title, "Notes for Unposted Timsheets for Employee (7) Anna Smith");
    EXPECT_EQ(send_to_parameters().rows.size(), 1u);
}

TEST_F(TimesheetFormFrameTest, AHeldCloseDownWaitsUntilTheWindowMayClose) {
    const int answer = open_form(ChangeRecord, [](WindowDriver& w) {
        auto& form = w.manager();
        form.WE.CantCloseNow = 1;
        w.post(event::CloseDown);
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(form.WE.MustClose, 1);
        form.WE.CantCloseNow = 0;
        form.pump();
        EXPECT_FALSE(w.is_open());
    });
    EXPECT_EQ(answer, RequestCancelled);
}

}  // namespace
}  // namespace qal::timesheets::testing
