// The smaller parts every window has: entry menus, the toolbar and header sorts kept in the INI
// manager's file.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/save_messages.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/tests/widget_procedures.h"
#include "platform/framework/toolbar.h"
#include "platform/framework/window_position.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/procedures.h"
#include "testing/temp_folder.h"

namespace qal::framework {
namespace {

using K = ControlKind;

TEST(SaveMessages, DuplicateAndChangedByAnotherUseTheModulesWarningTableWhenInstalled) {
    testing::register_widget_procedures();
    auto data = testing::memory_widgets();
    struct Case {
        SaveOutcome outcome;
        const char* own;  // without the module's table
        std::string installed;
    };
    const Case cases[] = {
        {{SaveResult::Duplicate, "WID:KEYID"},
         "Duplicate Key: Adding this Widget record creates",
         "24 WID:KEYID"},
        {{SaveResult::ChangedByOther, "Widget"},
         "Record Changed: This Widget record was changed",
         "15 Widget"},
        {{SaveResult::NotFound, "Widget"}, "Record Deleted:", ""},
    };
    for (const auto& c : cases) {
        ScriptedSession session;
        SessionScope scope(session);
        session.always_message("", "OK");
        std::vector<std::string> warned;
        set_standard_warnings({});
        report_save_failure(c.outcome, *data->widget, WriteKind::Insert);
        ASSERT_EQ(session.message_transcript().size(), 1u);
        EXPECT_EQ(session.message_transcript()[0].rfind(c.own, 0), 0u) << session.message_transcript()[0];
        set_standard_warnings([&](int code, std::string_view name, std::string_view) {
            warned.push_back(std::to_string(code) + " " + std::string(name));
            return 1;
        });
        report_save_failure(c.outcome, *data->widget, WriteKind::Insert);
        set_standard_warnings({});
        EXPECT_EQ(warned.empty() ? "" : warned.front(), c.installed);
        EXPECT_EQ(session.message_transcript().size(), c.installed.empty() ? 2u : 1u);
    }
}

TEST(EntryMenu, CopyCutAndPasteBetweenEntriesButNotIntoReadOnlyOnes) {
    WindowManager w("UpdateNames");
    w.window().add(K::Entry, "?FIRST").text = "Smith";
    w.window().add(K::Entry, "?SECOND");
    w.window().add(K::Entry, "?LOCKED").read_only = true;
    ScriptedSession session;
    session.next_popup("Copy").next_popup("Paste").next_popup("Cut").next_popup("Paste").next_popup("Cut");
    session.on_window("UpdateNames", [](WindowDriver& d) {
        d.right_click("?FIRST").right_click("?SECOND");
        EXPECT_EQ(d.text("?SECOND"), "Smith");
        d.right_click("?SECOND");  // cut
        EXPECT_EQ(d.text("?SECOND"), "");
        d.right_click("?LOCKED");  // paste: greyed, nothing happens
        EXPECT_EQ(d.text("?LOCKED"), "");
        d.right_click("?LOCKED");  // cut: greyed
        d.close();
    });
    SessionScope scope(session);
    w.run();
    EXPECT_EQ(clipboard(), "Smith");
    EXPECT_TRUE(session.unused_expectations().empty());
}

// GETCASE as the shared module keeps it, in memory.
std::map<std::string, std::string> cases;
Value fake_get_case(std::span<const Value> args) {
    const std::string t = args[0].as_text();
    if (t.substr(0, 3) == "000") return Value(cases[t.substr(3)]);
    cases[t.substr(3)] = t.substr(0, 3);
    return Value(t.substr(0, 3));
}

TEST(EntryMenu, TextCaseIsOfferedAppliedAndRemembered) {
    ProcedureTable::instance().add({"GETCASE", ProcedureKind::Function, "(STRING)", &fake_get_case});
    cases = {{"PRLO:LocalName", "CAP"}};
    auto make = [] {
        auto w = std::make_unique<WindowManager>("UpdatePRLocal");
        w->window().add(K::Entry, "?PRLO:LOCALNAME").picture = "@s30";
        w->add_case_memory("?PRLO:LOCALNAME", "PRLO:LocalName");
        return w;
    };
    ScriptedSession session;
    session.next_popup("UPR");
    session.next_window("UpdatePRLocal", [](WindowDriver& d) {
        d.type("?PRLO:LOCALNAME", "city of portland");
        EXPECT_EQ(d.text("?PRLO:LOCALNAME"), "City Of Portland");
        d.right_click("?PRLO:LOCALNAME").type("?PRLO:LOCALNAME", "salem");
        EXPECT_EQ(d.text("?PRLO:LOCALNAME"), "SALEM");
        d.close();
    });
    SessionScope scope(session);
    make()->run();
    EXPECT_EQ(cases["PRLO:LocalName"], "UPR");
    session.next_window("UpdatePRLocal", [](WindowDriver& d) {
        EXPECT_TRUE(d.window().control("?PRLO:LOCALNAME").upper);  // applied when the window opens
        d.close();
    });
    make()->run();
    ProcedureTable::instance().remove("GETCASE");
}

// The case menu opens on the click the window chose; the right button otherwise keeps Copy, Cut
// and Paste, and a Ctrl click the window did not choose does nothing.
TEST(EntryMenu, TheCaseMenuOpensOnTheClickTheWindowChose) {
    ProcedureTable::instance().add({"GETCASE", ProcedureKind::Function, "(STRING)", &fake_get_case});
    using Click = WindowManager::CaseMenuClick;
    const std::function<void(WindowDriver&)> clicks[] = {
        [](WindowDriver& d) { d.right_click("?PRLO:LOCALNAME"); },
        [](WindowDriver& d) { d.ctrl_click("?PRLO:LOCALNAME"); },
        [](WindowDriver& d) { d.ctrl_click("?PRLO:LOCALNAME", true); },
    };
    for (const Click chosen : {Click::RightButton, Click::CtrlLeft, Click::CtrlRight}) {
        SCOPED_TRACE(static_cast<int>(chosen));
        cases.clear();
        clipboard().clear();
        WindowManager w("UpdatePRLocal");
        w.window().add(K::Entry, "?PRLO:LOCALNAME").picture = "@s30";
        w.add_case_memory("?PRLO:LOCALNAME", "PRLO:LocalName", chosen);
        ScriptedSession session;
        session.next_window("UpdatePRLocal", [&](WindowDriver& d) {
            d.type("?PRLO:LOCALNAME", "portland");
            for (int k = 0; k < 3; ++k) {
                if (k == static_cast<int>(chosen))
                    session.next_popup("UPR");
                else if (k == 0)
                    session.next_popup("Copy");  // an unscripted menu would fail the test
                clicks[k](d);
            }
            d.type("?PRLO:LOCALNAME", "salem");
            EXPECT_EQ(d.text("?PRLO:LOCALNAME"), "SALEM");
            d.close();
        });
        SessionScope scope(session);
        w.run();
        EXPECT_EQ(cases["PRLO:LocalName"], "UPR");
        EXPECT_EQ(clipboard(), chosen == Click::RightButton ? "" : "portland");
        EXPECT_TRUE(session.problems().empty());
    }
    ProcedureTable::instance().remove("GETCASE");
}

constexpr std::array<ControlSpec, 5> kToolbarWindow{{
    {K::List, "?LIST"},
    {K::Button, "?INSERT"},
    {K::Button, "?TBINSERT"},
    {K::Button, "?TBPAGEDOWN"},
    {K::Button, "?TBSELECT"},
}};
constexpr std::array<ToolbarButton, 3> kToolbar{{
    {"?TBINSERT", ToolbarAction::Insert},
    {"?TBPAGEDOWN", ToolbarAction::PageDown},
    {"?TBSELECT", ToolbarAction::Select},
}};

// The toolbar acts on its target list as the list's own buttons would, and not past them.
TEST(ToolbarDispatch, FollowsTheTargetListsButtons) {
    auto data = testing::memory_widgets();
    WindowManager w("BrowseWithToolbar");
    w.window().add_controls(kToolbarWindow);
    w.control("?LIST").page_rows = 2;
    BrowseList list(w, "?LIST", *data->widget_rows);
    list.add_fields({{"WID:Name"}});
    list.add_sort_order(SortOrder::by_key("WID:KeyID"));
    list.set_update_controls("?INSERT", "", "");
    int forms = 0;
    w.set_update(0, [&] { ++forms; });
    Toolbar toolbar(w, kToolbar);
    ScriptedSession session;
    session.on_window("BrowseWithToolbar", [&](WindowDriver& d) {
        d.press("?TBINSERT");  // no target yet
        EXPECT_EQ(forms, 0);
        toolbar.set_target(&list);
        d.press("?TBPAGEDOWN");
        EXPECT_EQ(d.cell("?LIST", 2, 1), "Delta");
        d.press("?TBINSERT");
        EXPECT_EQ(forms, 1);
        d.window().control("?INSERT").disabled = true;  // e.g. no right to add
        d.press("?TBINSERT");
        d.press("?TBSELECT");  // not opened to select
        EXPECT_EQ(forms, 1);
        EXPECT_TRUE(d.is_open());
        d.close();
    });
    SessionScope scope(session);
    w.run();
}

TEST(HeaderSortMemory, KeptInTheIniManagersFile) {
    qal::testing::TempFolder folder;
    const auto ini = (folder / "qalpr.ini").string();
    set_position_file(ini);
    testing::register_widget_procedures();
    auto data = testing::memory_widgets();
    testing::set_widget_data(data.get());
    ScriptedSession session;
    session.next_window("BrowseWidgets", [](WindowDriver& w) {
        w.header_click("?BROWSE:1", 2).header_click("?BROWSE:1", 2).close();
    });
    SessionScope scope(session);
    ProcedureTable::instance().call("BrowseWidgets");
    EXPECT_EQ(IniFile(ini).read("BrowseWidgets", "SortHeader_BROWSE:1"), "2,D");
    session.next_window("BrowseWidgets", [](WindowDriver& w) {
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Beta");  // amount descending, from the file
        w.press("?RESTORESORT").close();
    });
    ProcedureTable::instance().call("BrowseWidgets");
    EXPECT_EQ(IniFile(ini).find("BrowseWidgets", "SortHeader_BROWSE:1"), std::nullopt);
    testing::set_widget_data(nullptr);
    set_position_file({});
}

}  // namespace
}  // namespace qal::framework
