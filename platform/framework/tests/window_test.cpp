// The window model, the smaller pieces and the registry of window procedures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/data/globals.h"
#include "platform/framework/calculator.h"
#include "platform/framework/event.h"
#include "platform/framework/help.h"
#include "platform/framework/keys.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/tests/widget_procedures.h"
#include "platform/framework/type_ahead.h"
#include "platform/framework/window_manager.h"
#include "platform/framework/window_position.h"
#include "platform/framework/window_registry.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"

namespace qal::framework {
namespace {

TEST(WindowAccept, TypedTextGoesThroughThePicture) {
    struct Case {
        const char* picture;
        const char* typed;
        bool accepted;
        const char* shown;
    };
    const Case cases[] = {
        {"@n-10.2", "1,234.5", true, "1,234.50"},
        {"@n-10.2", "-3", true, "-3.00"},
        {"@n10.2", "-3", false, "7.00"},
        {"@n-10.2", "12x", false, "7.00"},
        {"@n-10.2b", "0", true, ""},
        {"@d2", "2/29/2024", true, "2/29/2024"},
        {"@d2", "2/30/2024", false, "1/05/2025"},
    };
    for (const auto& c : cases) {
        Window w;
        Value v =
            std::string(c.picture).find('d') != std::string::npos ? Value(make_date(1, 5, 2025)) : Value(7);
        auto& entry = w.add(ControlKind::Entry, "?E");
        entry.picture = c.picture;
        entry.bind(bind([&] { return v; }, [&](const Value& x) { v = x; }));
        w.display();
        EXPECT_EQ(w.accept_text(entry, c.typed), c.accepted) << c.picture << " " << c.typed;
        EXPECT_EQ(entry.text, c.shown) << c.picture << " " << c.typed;
    }
}

// An entry takes UTF-8 only; anything else is refused with a message and the old value stays.
TEST(WindowAccept, TextThatIsNotUtf8IsRefused) {
    ScriptedMessages messages;
    SessionScope scope(messages);
    messages.expect("not proper UTF-8", "OK");
    Window w;
    Value v(std::string("Kept"));
    auto& entry = w.add(ControlKind::Entry, "?E");
    entry.picture = "@s20";
    entry.bind(bind([&] { return v; }, [&](const Value& x) { v = x; }));
    w.display();
    EXPECT_FALSE(w.accept_text(entry, "Abc\xC3"));
    EXPECT_EQ(v.as_text(), "Kept");
    EXPECT_EQ(entry.text, "Kept");
    EXPECT_TRUE(messages.unused().empty());
    EXPECT_TRUE(w.accept_text(entry, "M\xC3\xBCller"));
    EXPECT_EQ(v.as_text(), "M\xC3\xBCller");
}

TEST(WindowChoices, CheckOptionAndDropListWriteTheirValues) {
    Window w;
    int flag = 1;
    std::string letter = "B";
    std::string state = "CA";
    auto& check = w.add(ControlKind::Check, "?FLAG");
    check.bind(bind(flag));
    auto& option = w.add(ControlKind::Option, "?LETTER");
    option.bind(bind(letter));
    for (const char* l : {"A", "B", "C"})
        w.add(ControlKind::Radio, std::string("?R") + l, l, option.number()).radio_value = Value(l);
    auto& drop = w.add(ControlKind::DropList, "?STATE");
    drop.items = {{"California", Value("CA")}, {"Oregon", Value("OR")}};
    drop.bind(bind(state));
    w.display();
    EXPECT_TRUE(check.checked);
    EXPECT_EQ(option.choice, 2);
    EXPECT_EQ(drop.text, "California");
    check.checked = false;
    w.accept_choice(check);
    option.choice = 3;
    w.accept_choice(option);
    drop.choice = 2;
    w.accept_choice(drop);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(letter, "C");
    EXPECT_EQ(state, "OR");
}

TEST(WindowTabs, ControlsOnAnUnchosenTabAreHidden) {
    Window w;
    const int sheet = w.add(ControlKind::Sheet, "?SHEET").number();
    const int tab1 = w.add(ControlKind::Tab, "?TAB1", "One", sheet).number();
    const int tab2 = w.add(ControlKind::Tab, "?TAB2", "Two", sheet).number();
    const int a = w.add(ControlKind::Entry, "?A", "", tab1).number();
    const int b = w.add(ControlKind::Entry, "?B", "", tab2).number();
    w.control(sheet).choice = 1;
    EXPECT_FALSE(w.really_hidden(a));
    EXPECT_TRUE(w.really_hidden(b));
}

TEST(WindowTabs, ASheetShowsItsFirstTabUntilATabIsChosen) {
    Window w;
    const int sheet = w.add(ControlKind::Sheet, "?SHEET").number();
    const int tab1 = w.add(ControlKind::Tab, "?TAB1", "One", sheet).number();
    const int tab2 = w.add(ControlKind::Tab, "?TAB2", "Two", sheet).number();
    const int a = w.add(ControlKind::Button, "?A", "", tab1).number();
    const int b = w.add(ControlKind::Button, "?B", "", tab2).number();
    ASSERT_EQ(w.control(sheet).choice, 0);
    EXPECT_FALSE(w.really_hidden(a));
    EXPECT_TRUE(w.really_hidden(b));
    EXPECT_FALSE(w.usable(b));
}

TEST(WindowAncestors, ADisabledOrHiddenAncestorDisablesEveryDescendant) {
    struct Case {
        const char* ancestor;
        bool hide;  // else disable
    };
    const Case cases[] = {{"?OUTER", false}, {"?OUTER", true}, {"?BASE", false}, {"?SHEET", false},
                          {"?TAB1", false},  {"?TAB1", true},  {"?SHEET", true}};
    for (const auto& c : cases) {
        WindowManager w("Ancestors");
        auto& win = w.window();
        std::string base = "W";
        Decimal amount(3);
        const int sheet = win.add(ControlKind::Sheet, "?SHEET").number();
        const int tab = win.add(ControlKind::Tab, "?TAB1", "One", sheet).number();
        win.control(sheet).choice = 1;
        const int outer = win.add(ControlKind::Group, "?OUTER", "", tab).number();
        auto& option = win.add(ControlKind::Option, "?BASE", "", outer);
        option.bind(bind(base));
        win.add(ControlKind::Radio, "?BASE:W", "Wages", option.number()).radio_value = Value("W");
        win.add(ControlKind::Radio, "?BASE:H", "Hours", option.number()).radio_value = Value("H");
        auto& entry = win.add(ControlKind::Entry, "?AMOUNT", "", outer);
        entry.picture = "@n-10.2";
        entry.bind(bind(amount));
        win.add(ControlKind::Button, "?CLOSE");
        auto& a = win.control(c.ancestor);
        (c.hide ? a.hidden : a.disabled) = true;
        ScriptedSession session;
        SessionScope scope(session);
        session.on_window("Ancestors", [&](WindowDriver& d) {
            EXPECT_FALSE(d.enabled("?BASE:H") && d.visible("?BASE:H")) << c.ancestor;
            EXPECT_THROW(d.press("?BASE:H"), UnexpectedInteraction) << c.ancestor;
            EXPECT_THROW(d.choose("?BASE", "Hours"), UnexpectedInteraction) << c.ancestor;
            if (std::string(c.ancestor) != "?BASE") {  // the entry is beside the option, not in it
                EXPECT_THROW(d.type("?AMOUNT", "9"), UnexpectedInteraction) << c.ancestor;
                EXPECT_NE(d.window().focus(), win.number("?AMOUNT")) << c.ancestor;
            }
            d.close();
        });
        w.run();
        EXPECT_EQ(base, "W") << c.ancestor;
        EXPECT_EQ(amount, Decimal(3)) << c.ancestor;
    }
}

TEST(PopupMenuText, SeparatorsChecksAndGreyedItems) {
    PopupMenu m;
    m.add("&Copy|Cu&t|-|+Show All|~Paste");
    m.add_separator();
    m.add_item("Tag", "MultiTagTag", 1174, 5);
    ASSERT_EQ(m.items().size(), 7u);
    EXPECT_EQ(m.items()[0].name, "Copy");
    EXPECT_TRUE(m.items()[2].separator);
    EXPECT_TRUE(m.items()[3].checked);
    EXPECT_EQ(m.items()[3].name, "Show All");
    EXPECT_TRUE(m.items()[4].disabled);

    ScriptedSession session;
    SessionScope scope(session);
    WindowManager w("Popups");
    session.next_popup("MultiTagTag").next_popup("Paste");
    EXPECT_EQ(m.ask(w), "MultiTagTag");
    const auto e = w.window().next_event();
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->event, 1174);
    EXPECT_EQ(e->field, 5);
    EXPECT_EQ(m.ask(w), "");  // greyed
}

TEST(TypeAhead, RemembersEntriesButNeverPasswords) {
    forget_typed_history();
    Control name(1, ControlKind::Entry, "?NAME", "Smithers");
    Control secret(2, ControlKind::Entry, "?PASSWORD", "hunter2");
    secret.password = true;
    remember_typed("FORM?NAME", name);
    name.text = "Smith";
    remember_typed("FORM?NAME", name);
    remember_typed("FORM?PASSWORD", secret);
    EXPECT_EQ(typed_history("FORM?NAME", "smi"), (std::vector<std::string>{"Smith", "Smithers"}));
    EXPECT_TRUE(typed_history("FORM?PASSWORD", "").empty());
}

TEST(TypeAhead, NeverKeepsPersonalData) {
    forget_typed_history();
    Control ssn(1, ControlKind::Entry, "?SSN", "123-45-6789");
    ssn.personal = true;
    remember_typed("FORM?SSN", ssn);
    EXPECT_TRUE(typed_history("FORM?SSN", "").empty());
}

class KeyWindow : public WindowManager {
  public:
    KeyWindow() : WindowManager("KeyWindow") {
        window_.title = "Keys";
        auto& e = window_.add(ControlKind::Entry, "?AMOUNT");
        e.picture = "@n-10.2";
        e.bind(bind(amount));
    }
    Decimal amount = Decimal(4);
};

// Counts to five, one step per timer tick, then closes; Cancel stops it.
class CountingWindow : public WindowManager {
  public:
    CountingWindow() : WindowManager("CountingWindow") {
        window_.title = "Counting";
        window_.add(ControlKind::Button, "?CANCEL", "Cancel");
        window_.timer = 10;
    }
    int take_window_event() override {
        if (event() == event::Timer && ++count == 5) close(RequestCompleted);
        return WindowManager::take_window_event();
    }
    int take_accepted() override {
        if (field() == window_.number("?CANCEL")) close(RequestCancelled);
        return WindowManager::take_accepted();
    }
    int count = 0;
};

TEST(WindowTimer, ATimerWindowRunsToItsEndWithoutAHandCalledTick) {
    ScriptedSession session;
    SessionScope scope(session);
    CountingWindow unscripted;  // nobody needs to act on it
    EXPECT_EQ(unscripted.run(), RequestCompleted);
    EXPECT_EQ(unscripted.count, 5);
    session.next_window("CountingWindow", [](WindowDriver& d) { EXPECT_TRUE(d.is_open()); });
    CountingWindow looked_at;
    EXPECT_EQ(looked_at.run(), RequestCompleted);
    EXPECT_EQ(looked_at.count, 5);
    session.next_window("CountingWindow", [](WindowDriver& d) { d.tick().tick().press("?CANCEL"); });
    CountingWindow cancelled;
    EXPECT_EQ(cancelled.run(), RequestCancelled);
    EXPECT_EQ(cancelled.count, 2);
    EXPECT_TRUE(session.problems().empty());
}

TEST(CalculatorKey, ResultReplacesTheNumericEntry) {
    ScriptedSession session;
    SessionScope scope(session);
    session.on_calculator(Decimal::from_text("12.5"));
    session.on_calculator(std::nullopt);  // closed without a result
    session.on_window("KeyWindow", [](WindowDriver& w) {
        w.focus("?AMOUNT").press_key(key::Calculator);
        EXPECT_EQ(w.text("?AMOUNT"), "12.50");
        EXPECT_EQ(GCALCReturnField, "12.5");
        w.press_key(key::Calculator);
        EXPECT_EQ(w.text("?AMOUNT"), "12.50");
        EXPECT_EQ(GCALCReturnField, "");
        w.close();
    });
    KeyWindow w;
    w.run();
    EXPECT_EQ(w.amount, Decimal::from_text("12.5"));
}

TEST(WindowPositions, SavedAtKillAndRestoredWhenAsked) {
    qal::testing::TempFolder folder;
    set_position_file((folder / "qalpr.INI").string());
    ScriptedSession session;
    SessionScope scope(session);
    struct Case {
        bool keeps;
        Rect at;
        bool saved;
    };
    const Case cases[] = {{false, {10, 20, 300, 200}, false},  // a window that keeps no place
                          {true, {0, 0, 0, 0}, false},         // never placed
                          {true, {10, 20, 300, 200}, true}};
    for (const auto& c : cases) {
        session.next_window("KeyWindow", [&](WindowDriver& w) {
            w.window().at = c.at;
            w.close();
        });
        KeyWindow w;
        w.preserve_position = c.keeps;
        w.run();
        EXPECT_EQ(saved_window_position("KeyWindow").has_value(), c.saved) << c.keeps << " " << c.at.w;
    }
    KeyWindow again;
    again.preserve_position = true;
    session.on_window("Keys", [](WindowDriver& w) {
        EXPECT_EQ(w.window().at.x, 10);
        EXPECT_EQ(w.window().at.h, 200);
        w.close();
    });
    again.run();
    set_position_file({});
}

// Stations share a company's INI; where each user left a window is that user's own.
TEST(WindowPositions, KeptInTheUsersOwnSettingsNotTheCompanys) {
    qal::testing::TempFolder home, company;
    const char* was = std::getenv("XDG_CONFIG_HOME");
    const std::string before = was ? was : "";
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    const std::string company_ini = INIPATH;
    INIPATH = (company / "qalpr.ini").string();
    save_window_position("KeyWindow", {10, 20, 300, 200});
    EXPECT_EQ(IniFile((home / "qalpr" / "windows.ini").string()).read("KeyWindow", "Position"),
              "10,20,300,200");
    EXPECT_FALSE(file_exists(INIPATH));
    ASSERT_TRUE(saved_window_position("KeyWindow").has_value());
    EXPECT_EQ(saved_window_position("KeyWindow")->w, 300);
    INIPATH = company_ini;
    if (before.empty())
        ::unsetenv("XDG_CONFIG_HOME");
    else
        ::setenv("XDG_CONFIG_HOME", before.c_str(), 1);
}

TEST(WindowRegistry, EveryRegisteredWindowOpensAndClosesHeadless) {
    testing::register_widget_procedures();
    auto data = testing::memory_widgets();
    testing::set_widget_data(data.get());
    const auto windows = window_procedures();
    ASSERT_GE(windows.size(), 4u);
    for (const auto& entry : windows) {
        const auto run = open_headless(entry.name);
        EXPECT_EQ(run.failure, "") << entry.name;
        ASSERT_FALSE(run.windows.empty()) << entry.name;
        EXPECT_EQ(run.windows.front(), entry.name);
    }
    testing::set_widget_data(nullptr);
}

}  // namespace
}  // namespace qal::framework

namespace qal::framework {
namespace {

// An interactive session (as a desktop renderer would be): F1 opens the topic in the help folder
// through the program launcher.
class DesktopStub final : public UiSession {
  public:
    void run_window(WindowManager& w) override { WindowDriver(w).press_key(key::F1).close(); }
    std::optional<std::string> ask_file(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<Day> ask_date(const DateRequest&) override { return std::nullopt; }
    std::string ask_popup(const PopupMenu&) override { return {}; }
    unsigned answer_message(const MessageRequest&) override { return 0; }
};

TEST(Help, F1OpensTheTopicThroughTheLauncherInAnInteractiveSession) {
    std::vector<std::string> opened;
    LauncherScope launcher([&](const LaunchRequest& r) {
        opened.insert(opened.end(), r.argv.begin(), r.argv.end());
        return LaunchResult{};
    });
    const std::string saved = HELPNAME;
    HELPNAME = "/opt/help/qalpr.chm";
    WindowManager w("BrowsePRBatch");
    w.set_help_topic("html/PR_Batches.htm#adding");
    DesktopStub desktop;
    SessionScope scope(desktop);
    w.run();
    HELPNAME = saved;
    EXPECT_EQ(opened, std::vector<std::string>{"file:///opt/help/html/PR_Batches.htm#adding"});
    EXPECT_EQ(help_document("/opt/help", "https://example.com/x.htm"), "https://example.com/x.htm");
}

}  // namespace
}  // namespace qal::framework
