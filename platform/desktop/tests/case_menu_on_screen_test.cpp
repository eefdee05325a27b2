// An entry's case menu on screen: it opens on the click its window chose (the right button, or
// Ctrl with the left or right button), and the right button of an entry whose case menu is on a
// Ctrl click keeps Copy, Cut and Paste.
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>

#include "platform/desktop/tests/desktop_fixture.h"

namespace qal::desktop::testing {
namespace {

using Click = framework::WindowManager::CaseMenuClick;

TEST(CaseMenuOnScreen, EachEntryOpensItsCaseMenuOnTheClickItsWindowChose) {
    AnsweringDesktop desktop;
    const struct {
        const char* entry;
        Click click;
    } entries[] = {
        {"?RIGHT", Click::RightButton}, {"?CTRLLEFT", Click::CtrlLeft}, {"?CTRLRIGHT", Click::CtrlRight}};
    framework::WindowManager w("CaseMenuOnScreen");
    for (const auto& e : entries) w.window().add(framework::ControlKind::Entry, e.entry).picture = "@s20";
    for (const auto& e : entries) w.add_case_memory(e.entry, std::string("CASE") + e.entry, e.click);

    // Per entry: the menu its right click, Ctrl + right click and Ctrl + left click showed.
    std::vector<std::string> shown;
    const auto menu_shown = [&] {
        shown.push_back(desktop.popups.empty() ? "none" : desktop.popups.back());
        desktop.popups.clear();
    };
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        for (const auto& e : entries) {
            QWidget* edit = view.widget_of(e.entry);
            ASSERT_NE(edit, nullptr) << e.entry;
            for (const Qt::KeyboardModifiers keys :
                 {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
                QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5),
                                       edit->mapToGlobal(QPoint(5, 5)), keys);
                QApplication::sendEvent(edit, &menu);
                menu_shown();
            }
            QTest::mouseClick(edit, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
            menu_shown();
        }
        view.act([](framework::WindowDriver& d) { d.close(); });
    });
    SessionScope scope(desktop);
    w.run();

    const std::string cases = "DEF|CAP|UPR", edit = "Copy|Cut|Paste";
    EXPECT_EQ(shown, (std::vector<std::string>{
                         cases, cases, "none",  // the right button, with Ctrl or without
                         edit, edit, cases,     // Ctrl + left click
                         edit, cases, "none",   // Ctrl + right click
                     }));
}

}  // namespace
}  // namespace qal::desktop::testing
