// The script's steps for lists, trees, drags and drops, and its answers to pop-up menus,
// calendars, colour, font and printer dialogs, run against a small window.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "platform/framework/dialogs.h"
#include "platform/framework/drag_drop.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/printer_dialog.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/scripted_session.h"
#include "qalpr/host_script.h"
#include "qalpr/host_script_verbs.h"

namespace qal::host {
namespace {

using framework::ControlKind;
namespace fw = framework;

fw::QueueRow row(const char* text, int level = 0) {
    return {{Value(text)}, {}, level};
}

class VerbBoard final : public fw::WindowManager {
  public:
    VerbBoard() : WindowManager("VerbBoard") {
        window_.title = "Verbs";
        window_.add(ControlKind::Entry, "?NAME").text = "Smith";
        window_.add(ControlKind::List, "?LIST").columns = {{.heading = "Crew"}};
        window_.add(ControlKind::List, "?TREE").columns = {{.heading = "Package"}};
        window_.add(ControlKind::List, "?BIN").drop_ids = {"Crew", fw::FileDropId};
        window_.add(ControlKind::Button, "?PICKDATE");
        window_.add(ControlKind::Button, "?COLOUR");
        control("?LIST").drag_ids = {"Crew"};
        control("?LIST").alerted_keys = {fw::key::Space};
        list = std::make_unique<fw::QueueList>(*this, "?LIST");
        for (const char* c : {"Framers", "Roofers", "Tapers"}) list->add(row(c));
        tree = std::make_unique<fw::TreeList>(*this, "?TREE");
        tree->add(row("Crew A", -1));
        tree->add(row("Labor", 2));
    }
    int take_event() override {
        const auto& e = current();
        if (e.field == window_.number("?LIST") && e.event == fw::event::AlertKey &&
            e.keycode == fw::key::Space) {
            list->at(list->selected()).mark = !list->at(list->selected()).mark;
            return fw::Benign;
        }
        if (e.event == fw::event::HeaderPressed)
            seen += "header " + std::to_string(control("?LIST").mouse_down_column) + ";";
        if (e.event == fw::event::Drop && drop_id() == "Crew")
            seen += std::string(fw::drop_effect() == fw::DropEffect::Copy ? "copy " : "move ") +
                    list->cell(list->list().choice, 1) + ";";
        if (e.event == fw::event::Drop && drop_id() == fw::FileDropId)
            for (const auto& f : fw::dropped_files()) seen += "file " + f + ";";
        if (e.event == fw::event::Accepted && e.field == window_.number("?PICKDATE"))
            if (const auto d = fw::calendar("Select a Date", 0)) seen += "date " + std::to_string(*d) + ";";
        if (e.event == fw::event::Accepted && e.field == window_.number("?COLOUR"))
            if (const auto c = fw::colour_dialog("Row colour")) seen += "colour " + std::to_string(*c) + ";";
        if (e.event == fw::event::Sized)
            seen += "size " + std::to_string(window_.at.w) + "x" + std::to_string(window_.at.h) + ";";
        return WindowManager::take_event();
    }
    std::unique_ptr<fw::QueueList> list;
    std::unique_ptr<fw::TreeList> tree;
    std::string seen;
};

TEST(HostVerbs, EveryStepReachesTheWindow) {
    const char* text = R"(popup Copy
date Select = 2026-12-31
colour Row = 0x00FF00
window VerbBoard
  tag ?LIST row 2
  header ?LIST column 1
  drag ?LIST row 1 to ?BIN with Ctrl
  drag ?LIST row 3 to ?BIN row 1
  drop ?BIN = /tmp/a.pdf|/tmp/b c.txt
  expand ?TREE row 1
  right-click ?NAME
  press ?PICKDATE
  press ?COLOUR
  resize 300 200
  tick
  close
)";
    auto parsed = parse_script(text);
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    fw::ScriptedSession session;
    std::FILE* out = std::tmpfile();
    apply_script(std::get<Script>(parsed), session, out);
    SessionScope scope(session);
    VerbBoard w;
    w.run();
    std::fclose(out);
    EXPECT_TRUE(w.list->at(2).mark);
    EXPECT_FALSE(w.list->at(1).mark);
    EXPECT_EQ(w.tree->row_count(), 2);  // expanded: its line shows
    EXPECT_EQ(fw::clipboard(), "Smith");
    EXPECT_EQ(w.seen, "header 1;copy Framers;move Tapers;file /tmp/a.pdf;file /tmp/b c.txt;date " +
                          std::to_string(make_date(12, 31, 2026)) + ";colour 65280;size 300x200;");
    EXPECT_TRUE(session.unused_expectations().empty());
}

// A process window of a length the script does not know: finish runs it to its end.
class Counter final : public fw::WindowManager {
  public:
    Counter() : WindowManager("Counter") {
        window_.title = "Counting";
        window_.timer = 10;
    }
    int take_window_event() override {
        if (event() == fw::event::Timer && ++count == 7) close(fw::RequestCompleted);
        return WindowManager::take_window_event();
    }
    int count = 0;
};

TEST(HostVerbs, FinishRunsAProcessWindowToItsEnd) {
    auto parsed = parse_script("window Counter\n  tick\n  finish\n");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    fw::ScriptedSession session;
    std::FILE* out = std::tmpfile();
    apply_script(std::get<Script>(parsed), session, out);
    SessionScope scope(session);
    Counter w;
    EXPECT_EQ(w.run(), fw::RequestCompleted);
    std::fclose(out);
    EXPECT_EQ(w.count, 7);
    EXPECT_TRUE(session.problems().empty());
    EXPECT_TRUE(session.unused_expectations().empty());
}

// A list whose highlighted row ends in a blank column.
class TwoColumns final : public fw::WindowManager {
  public:
    TwoColumns() : WindowManager("TwoColumns") {
        window_.title = "Two columns";
        window_.add(ControlKind::List, "?LIST").columns = {{.heading = "Crew"}, {.heading = "Foreman"}};
        list = std::make_unique<fw::QueueList>(*this, "?LIST");
        list->add({{Value("Framers"), Value("")}, {}, 0});
    }
    std::unique_ptr<fw::QueueList> list;
};

TEST(HostVerbs, ExpectMatchesARowEndingInABlankColumn) {
    auto parsed =
        parse_script("window TwoColumns\n  select ?LIST row 1\n  expect ?LIST = Framers |\n  close\n");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    fw::ScriptedSession session;
    std::FILE* out = std::tmpfile();
    apply_script(std::get<Script>(parsed), session, out);
    SessionScope scope(session);
    TwoColumns w;
    EXPECT_NO_THROW(w.run());
    std::fclose(out);
    for (const auto& p : session.problems()) ADD_FAILURE() << p;
}

TEST(HostVerbs, PrinterAnswersReachThePrinterDialog) {
    auto parsed = parse_script("printer Print = Office\nprinter Setup =\n");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed));
    fw::ScriptedSession session;
    apply_script(std::get<Script>(parsed), session, stdout);
    SessionScope scope(session);
    fw::PrinterRequest r{"Print", false, {{"Office"}}, {}};
    EXPECT_EQ(session.ask_printer(r)->printer, "Office");
    r.title = "Setup";
    EXPECT_FALSE(session.ask_printer(r));
}

TEST(HostVerbs, FontAnswersReachTheFontDialog) {
    auto parsed = parse_script("font Company = Courier New, 14, 0xFF, 0x12BC\nfont Employee =\n");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    fw::ScriptedSession session;
    apply_script(std::get<Script>(parsed), session, stdout);
    SessionScope scope(session);
    EXPECT_EQ(fw::font_dialog("Company name", {}),
              (fw::FontChoice{"Courier New", 14, 0xFF, 700 | fw::kFontItalic}));
    EXPECT_FALSE(fw::font_dialog("Employee lines", {}));
}

struct BadLine {
    const char* line;
    const char* error;
};

class HostVerbErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(HostVerbErrors, BadLinesSayWhatIsExpected) {
    auto parsed = parse_script(std::string("window X\n") + GetParam().line + "\n");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << GetParam().line;
    const auto& e = std::get<ScriptError>(parsed);
    EXPECT_EQ(e.line, 2);
    EXPECT_NE(e.message.find(GetParam().error), std::string::npos) << e.message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HostVerbErrors,
    ::testing::Values(BadLine{"tag ?LIST", "expected 'tag ?CONTROL row N'"},
                      BadLine{"header ?LIST row 2", "expected 'header ?CONTROL column N'"},
                      BadLine{"drag ?LIST row 1 onto ?BIN", "expected 'drag ?LIST row N to ?CONTROL"},
                      BadLine{"drag ?LIST row 1 to ?BIN with Meta", "Ctrl, Shift or Alt"},
                      BadLine{"drop ?BIN =", "at least one file"}, BadLine{"drop BIN = a", "with its '?'"},
                      BadLine{"expand ?TREE", "expected 'expand ?CONTROL row N'"},
                      BadLine{"resize 300", "expected 'resize WIDTH HEIGHT'"},
                      BadLine{"tick 2", "takes nothing"}, BadLine{"finish now", "'finish' takes nothing"},
                      BadLine{"date Select = 2026-02-30", "a date is YYYY-MM-DD"},
                      BadLine{"colour Row = green", "a colour is a number"},
                      BadLine{"font Company = Arial, 12", "a font is FACE, SIZE, COLOUR, STYLE"},
                      BadLine{"font Company = Arial, big, 0, 400", "a font is FACE, SIZE, COLOUR, STYLE"},
                      BadLine{"printer = Office", "expected 'printer PATTERN = NAME'"}));

}  // namespace
}  // namespace qal::host
