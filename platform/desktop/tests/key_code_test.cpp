// Keys reach the window in the one vocabulary scripts use: a date entry asking for the date keys
// gets them from real Qt key events (the punctuation keys and the keypad's + and -) and moves its
// date, while an entry that does not ask for them takes their characters as text.
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/siblings/field_editors.h"

namespace qal::desktop::testing {
namespace {

namespace key = framework::key;
using K = framework::ControlKind;

constexpr framework::ControlSpec kDateControls[] = {
    {K::Prompt, "?DATE:PROMPT", "Date"}, {K::Entry, "?DATE", "", "", "@d2b"},
    {K::Prompt, "?NAME:PROMPT", "Name"}, {K::Entry, "?NAME", "", "", "@s20"},
    {K::Button, "?INSERT", "&Insert"},   {K::Button, "?CLOSE", "Close"},
};

class DateWindow final : public framework::WindowManager {
  public:
    DateWindow() : WindowManager("DesktopDateKeysTest") {
        window_.title = "Date Keys";
        window_.add_controls(kDateControls);
        control("?DATE").bind(framework::bind(date));
        control("?NAME").bind(framework::bind(name));
        for (int k : {key::Semicolon, key::OpenBracket, key::CloseBracket, key::Apostrophe, key::Equals,
                      key::Minus, key::Plus, key::Shift + key::Minus, key::KeypadPlus, key::KeypadMinus})
            control("?DATE").alerted_keys.push_back(k);
        press_on_key(key::Insert, "?INSERT");  // shares its number with '-' typed as a character
        set_close_control("?CLOSE");
    }
    int take_event() override {
        if (event() == framework::event::AlertKey && field() == window_.number("?DATE")) {
            window_.update(field());
            date = siblings::edit_date(keycode(), date);
            window_.display(field());
            return framework::Benign;
        }
        if (event() == framework::event::Accepted && field() == window_.number("?INSERT")) ++inserts;
        return WindowManager::take_event();
    }
    long date = 0;
    std::string name;
    int inserts = 0;
};

TEST(DesktopKeys, DateKeysMoveTheDateTypedAndOtherEntriesTakeTheirCharacters) {
    const struct {
        Qt::Key qt;
        Qt::KeyboardModifiers mods;
        const char* shown;
    } cases[] = {
        {Qt::Key_Plus, Qt::ShiftModifier, "1/16/2025"},
        {Qt::Key_Equal, {}, "1/16/2025"},
        {Qt::Key_Minus, {}, "1/14/2025"},
        {Qt::Key_Underscore, Qt::ShiftModifier, "1/14/2025"},
        {Qt::Key_Plus, Qt::KeypadModifier, "1/16/2025"},
        {Qt::Key_Minus, Qt::KeypadModifier, "1/14/2025"},
        {Qt::Key_Semicolon, {}, "1/08/2025"},
        {Qt::Key_Apostrophe, {}, "1/22/2025"},
        {Qt::Key_BracketRight, {}, "2/15/2025"},
        {Qt::Key_BracketLeft, {}, "12/15/2024"},
    };
    AnsweringDesktop desktop;
    DateWindow w;
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        view.activateWindow();
        QApplication::setActiveWindow(&view);
        auto* date = qobject_cast<QLineEdit*>(view.widget_of("?DATE"));
        auto* name = qobject_cast<QLineEdit*>(view.widget_of("?NAME"));
        ASSERT_TRUE(date && name);
        for (const auto& c : cases) {
            QTest::mouseClick(date, Qt::LeftButton);
            date->selectAll();
            QTest::keyClicks(date, "1/15/2025");
            QTest::keyClick(date, c.qt, c.mods);
            EXPECT_EQ(date->text(), c.shown) << c.qt << " " << c.mods;
        }
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, "Smith-Jones [2];+");
        QTest::keyClick(name, Qt::Key_Tab);
        view.act([](framework::WindowDriver& d) { d.press("?CLOSE"); });
    });
    SessionScope scope(desktop);
    w.run();
    EXPECT_EQ(w.date, make_date(12, 15, 2024));
    EXPECT_EQ(w.name, "Smith-Jones [2];+");
    EXPECT_EQ(w.inserts, 0) << "'-' typed is not the Insert key";
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front();
}

// A keypad digit is a key of its own to a control that asks for it (a kinds list's shortcut), and
// a digit like any other where nothing asks for it.
class KeypadWindow final : public framework::WindowManager {
  public:
    KeypadWindow() : WindowManager("DesktopKeypadTest") {
        window_.add(K::Entry, "?KIND").picture = "@s20";
        window_.add(K::Entry, "?NAME").picture = "@s20";
        control("?KIND").alerted_keys.push_back(key::Keypad0 + 5);
        control("?NAME").bind(framework::bind(name));
    }
    int take_event() override {
        if (event() == framework::event::AlertKey) alerts.push_back(keycode());
        return WindowManager::take_event();
    }
    std::vector<int> alerts;
    std::string name;
};

TEST(DesktopKeys, KeypadDigitsAreKeysOfTheirOwnWhereAControlAsksForThem) {
    AnsweringDesktop desktop;
    KeypadWindow w;
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        view.activateWindow();
        QApplication::setActiveWindow(&view);
        auto* kind = qobject_cast<QLineEdit*>(view.widget_of("?KIND"));
        auto* typed = qobject_cast<QLineEdit*>(view.widget_of("?NAME"));
        ASSERT_TRUE(kind && typed);
        QTest::mouseClick(kind, Qt::LeftButton);
        QTest::keyClick(kind, Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(kind, Qt::Key_6, Qt::KeypadModifier);  // not asked for: typed
        EXPECT_EQ(kind->text(), "6");
        QTest::mouseClick(typed, Qt::LeftButton);
        QTest::keyClicks(typed, "A");
        QTest::keyClick(typed, Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(typed, Qt::Key_Tab);
        view.act([](framework::WindowDriver& d) { d.close(); });
    });
    SessionScope scope(desktop);
    w.run();
    EXPECT_EQ(w.alerts, std::vector<int>{key::Keypad0 + 5});
    EXPECT_EQ(w.name, "A5");
}

}  // namespace
}  // namespace qal::desktop::testing
