// The keys of a form on screen: Alt+O picks the radio whose caption gives it O ("&Other Pay"),
// not the OK button, whose caption gives no key; OK is pressed by F10, and its tip says so.
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/binding.h"

namespace qal::desktop::testing {
namespace {

using K = framework::ControlKind;

constexpr framework::ControlSpec kPayControls[] = {
    {K::Option, "?KIND", "Kind of Pay"},
    {K::Radio, "?KIND:RADIO1", "&Hours", "?KIND"},
    {K::Radio, "?KIND:RADIO2", "&Other Pay", "?KIND"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
};

TEST(OkKeyOnScreen, AltOPicksItsRadioAndOkTellsItsF10) {
    AnsweringDesktop desktop;
    framework::WindowManager w("OkKeyOnScreen");
    w.window().title = "Kind of pay";
    w.window().add_controls(kPayControls);
    w.control("?KIND:RADIO1").radio_value = Value(std::string("H"));
    w.control("?KIND:RADIO2").radio_value = Value(std::string("O"));
    std::string kind = "H";
    w.control("?KIND").bind(framework::bind(kind));
    w.set_ok("?OK");
    w.set_cancel("?CANCEL");
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        view.activateWindow();
        QApplication::setActiveWindow(&view);
        auto* ok = qobject_cast<QPushButton*>(view.widget_of("?OK"));
        auto* other = qobject_cast<QRadioButton*>(view.widget_of("?KIND:RADIO2"));
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(ok->toolTip().toStdString(), "F10");
        QTest::keyClick(&view, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(other->isChecked(), 3000);  // a mnemonic clicks after a moment
        EXPECT_TRUE(w.is_open()) << "Alt+O does not press OK";
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &view, Qt::Key_F10);
        QTRY_VERIFY_WITH_TIMEOUT(!w.is_open(), 3000);
        if (w.is_open()) {
            ADD_FAILURE() << "F10 did not press OK";
            view.act([](framework::WindowDriver& d) { d.close(); });
        }
    });
    SessionScope scope(desktop);
    w.run();
    EXPECT_EQ(kind, "O");
}

}  // namespace
}  // namespace qal::desktop::testing
