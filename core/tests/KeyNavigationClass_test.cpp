#include "core/KeyNavigationClass.h"

#include <gtest/gtest.h>

#include <string>

#include "core/PopupEditMenu.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/session.h"

namespace qal::core {
namespace {

namespace fw = qal::framework;
namespace key = qal::framework::key;
constexpr int kLeft = 0x25, kRight = 0x27;

constexpr fw::ControlSpec kControls[] = {
    {fw::ControlKind::Entry, "?NAME"}, {fw::ControlKind::Text, "?NOTES"},   {fw::ControlKind::Entry, "?CITY"},
    {fw::ControlKind::List, "?LIST"},  {fw::ControlKind::Check, "?ACTIVE"}, {fw::ControlKind::Button, "?OK"},
    {fw::ControlKind::Text, "?MEMO"},
};

// A window that navigates as every window of the module does.
class NavWindow final : public fw::WindowManager {
  public:
    NavWindow(bool init_navigation, bool suppress, std::vector<std::pair<int, int>> pairs)
        : WindowManager("NavWindow"), init_(init_navigation), suppress_(suppress), pairs_(std::move(pairs)) {
        window_.title = "Navigation";
        window_.add_controls(kControls);
        window_.control("?MEMO").properties["SINGLE"] = Value(1);
        window_.control("?NAME").at = {10, 10, 100, 12};
        window_.control("?NAME").text = "Payroll Run";
        window_.control("?CITY").upper = true;
        window_.control("?CITY").at = {10, 40, 100, 12};
    }
    int init() override {
        const int rc = WindowManager::init();
        nav.ExcludeControl(window_.number("?OK"));
        nav.ExcludeControl(window_.number("?OK"));
        for (auto [a, b] : pairs_) nav.AddPair(a, b);
        if (init_) nav.Init(suppress_);
        window_.alerted_keys.push_back(key::MouseRight);
        return rc;
    }
    int take_event() override {
        if (nav.TakeEvent()) return fw::Notify;
        if (event() == fw::event::AlertKey && keycode() == key::MouseRight) {
            popup_result = PopupEditMenu(*this, extra);
            if (popup_result >= 0) return fw::Notify;
        }
        return WindowManager::take_event();
    }
    KeyNavigationClass nav{*this};
    std::string extra;
    int popup_result = -99;

  private:
    bool init_, suppress_;
    std::vector<std::pair<int, int>> pairs_;
};

std::string focused(fw::WindowDriver& d) {
    const int f = d.window().focus();
    return f ? d.window().control(f).name() : "";
}

void run(NavWindow& w, fw::ScriptedSession& s, std::function<void(fw::WindowDriver&)> steps) {
    s.on_window("NavWindow", [steps](fw::WindowDriver& d) {
        steps(d);
        d.close();
    });
    SessionScope scope(s);
    w.run();
}

TEST(KeyNavigationClass, EnterAndArrowsMoveByControlKind) {
    NavWindow w(true, false, {});
    fw::ScriptedSession s;
    std::vector<std::string> path;
    run(w, s, [&](fw::WindowDriver& d) {
        d.focus("?NAME").press_key(key::Enter);
        path.push_back(focused(d));  // the notes
        d.press_key(key::Enter).press_key(key::Down);
        path.push_back(focused(d));  // a multi-line text keeps Enter and Down
        d.focus("?CITY").press_key(key::Up);
        path.push_back(focused(d));
        d.focus("?LIST").press_key(kRight);
        path.push_back(focused(d));  // the check box
        d.press_key(kLeft);
        path.push_back(focused(d));
        d.focus("?ACTIVE").press_key(key::Enter);
        path.push_back(focused(d));  // OK
        d.press_key(key::Down);
        path.push_back(focused(d));  // OK is excluded: it keeps its keys
        d.focus("?MEMO").press_key(key::Up);
        path.push_back(focused(d));  // a single-line text moves back
    });
    EXPECT_EQ(path, (std::vector<std::string>{"?NOTES", "?NOTES", "?NOTES", "?ACTIVE", "?LIST", "?OK", "?OK",
                                              "?OK"}));
    EXPECT_TRUE(w.window().control("?OK").alerted_keys.empty());
    EXPECT_FALSE(w.window().control("?NOTES").alerted(key::Up));
    EXPECT_TRUE(w.window().control("?MEMO").alerted(key::Up));
    EXPECT_FALSE(w.window().control("?LIST").alerted(key::Up));
}

TEST(KeyNavigationClass, ListSideKeysCanBeLeftToTheList) {
    NavWindow w(true, true, {});
    fw::ScriptedSession s;
    run(w, s, [](fw::WindowDriver&) {});
    const auto& list = w.window().control("?LIST");
    EXPECT_TRUE(list.alerted(key::Enter));
    EXPECT_FALSE(list.alerted(kLeft));
    EXPECT_FALSE(list.alerted(kRight));
}

TEST(KeyNavigationClass, PairsLeadTabAndShiftTab) {
    NavWindow w(true, false, {{1, 5}});
    fw::ScriptedSession s;
    std::vector<std::string> path;
    run(w, s, [&](fw::WindowDriver& d) {
        d.focus("?NAME").press_key(key::Enter);
        path.push_back(focused(d));
        d.press_key(key::ShiftTab);
        path.push_back(focused(d));
    });
    EXPECT_EQ(path, (std::vector<std::string>{"?ACTIVE", "?NAME"}));
}

TEST(KeyNavigationClass, WithoutInitNothingMoves) {
    NavWindow w(false, false, {});
    fw::ScriptedSession s;
    std::string after;
    run(w, s, [&](fw::WindowDriver& d) {
        d.focus("?NAME").press_key(key::Down);
        after = focused(d);
    });
    EXPECT_EQ(after, "?NAME");
    EXPECT_FALSE(w.nav.Initialised());
}

struct PopupCase {
    const char* what;
    const char* control;
    long mouse_y;
    long sel_start, sel_end;
    std::string clipboard;
    const char* choose;  // "" no menu expected
    std::string extra;
    int result;
    std::string text_after;
    std::string clipboard_after;
};

TEST(PopupEditMenu, CopyCutPasteOnTheFocusedEntry) {
    const std::string long_text(1030, 'x');
    const PopupCase cases[] = {
        {"nothing to offer", "?NAME", 15, 1, 0, "", "", "", -1, "Payroll Run", ""},
        {"mouse elsewhere", "?NAME", 30, 1, 5, "", "", "", -1, "Payroll Run", ""},
        {"list focused", "?LIST", 15, 1, 5, "", "", "", 0, "Payroll Run", ""},
        {"copy", "?NAME", 15, 1, 7, "", "Copy", "", 0, "Payroll Run", "Payroll"},
        {"cut the middle", "?NAME", 15, 8, 9, "", "Cut", "", 0, "Payrollun", " R"},
        {"cut everything", "?NAME", 15, 1, 11, "", "Cut", "", 0, "", "Payroll Run"},
        {"paste over a selection", "?NAME", 15, 1, 7, "Weekly", "Paste", "", 0, "Weekly Run", "Weekly"},
        {"paste at the caret", "?NAME", 15, 8, 0, "Weekly", "Paste", "", 0, "PayrollWeekly Run", "Weekly"},
        {"paste is cut at 1,024", "?NAME", 15, 1, 0, long_text, "Paste", "", 0, std::string(1024, 'x'),
         long_text},
        {"caller's item", "?NAME", 15, 1, 0, "", "Spell", "Look Up|Spell", 2, "Payroll Run", ""},
        {"menu dismissed", "?NAME", 15, 1, 3, "", "", "", -1, "Payroll Run", ""},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.what);
        NavWindow w(true, false, {});
        w.extra = c.extra;
        fw::ScriptedSession s;
        s.set_clipboard(c.clipboard);
        if (*c.choose || std::string(c.what) == "menu dismissed") s.next_popup(c.choose);
        run(w, s, [&](fw::WindowDriver& d) {
            d.focus(c.control);
            auto& name = d.window().control("?NAME");
            name.properties["SELSTART"] = Value(c.sel_start);
            name.properties["SELEND"] = Value(c.sel_end);
            d.window().properties["MOUSEX"] = Value(20);
            d.window().properties["MOUSEY"] = Value(c.mouse_y);
            d.press_key(key::MouseRight);
        });
        EXPECT_EQ(w.popup_result, c.result);
        EXPECT_EQ(w.window().control("?NAME").text, c.text_after);
        EXPECT_EQ(s.clipboard(), c.clipboard_after);
        EXPECT_TRUE(s.problems().empty());
    }
}

TEST(PopupEditMenu, PasteIntoAnUpperCaseEntryIsUpperCase) {
    NavWindow w(true, false, {});
    fw::ScriptedSession s;
    s.set_clipboard("denver");
    s.next_popup("Paste");
    run(w, s, [](fw::WindowDriver& d) {
        d.focus("?CITY");
        d.window().properties["MOUSEX"] = Value(20);
        d.window().properties["MOUSEY"] = Value(45);
        d.press_key(key::MouseRight);
    });
    EXPECT_EQ(w.window().control("?CITY").text, "DENVER");
    EXPECT_EQ(w.window().control("?CITY").properties["SELSTART"].as_int(), 6);
}

}  // namespace
}  // namespace qal::core
