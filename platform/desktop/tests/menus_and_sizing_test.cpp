// A window's menus on screen with the menus inside them, their items chosen and kept enabled or
// not as the window says; and a window sized by the person hearing of its new size.
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"

namespace qal::desktop::testing {
namespace {

using framework::ControlKind;

// File: New, Export (CSV, PDF); PDF disabled until New is chosen. Sizes are noted as they come.
class MenuWindow final : public framework::WindowManager {
  public:
    MenuWindow() : WindowManager("DesktopMenuTest") {
        window_.title = "Menus";
        const int file = window_.add(ControlKind::Menu, "?FILE", "&File").number();
        window_.add(ControlKind::MenuItem, "?NEW", "&New", file);
        const int exp = window_.add(ControlKind::Menu, "?EXPORT", "&Export", file).number();
        window_.add(ControlKind::MenuItem, "?CSV", "&CSV", exp);
        window_.add(ControlKind::MenuItem, "?PDF", "&PDF", exp).disabled = true;
        window_.add(ControlKind::Button, "?CLOSE", "&Close");
        set_close_control("?CLOSE");
    }
    int take_event() override {
        if (event() == framework::event::Accepted && field()) {
            const std::string name = window_.control(field()).name();
            chosen.push_back(name);
            if (name == "?NEW") control("?PDF").disabled = false;
        }
        if (event() == framework::event::Sized) sizes.emplace_back(window_.at.w, window_.at.h);
        return WindowManager::take_event();
    }
    std::vector<std::string> chosen;
    std::vector<std::pair<int, int>> sizes;
};

QAction* item(QWidget& view, const char* name) {
    return view.findChild<QAction*>(QString::fromLatin1(name));
}

TEST(DesktopMenus, AMenuInsideAMenuIsDrawnAndItsItemsChosen) {
    AnsweringDesktop desktop;
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        auto* bar = view.findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->actions().size(), 1);
        auto* file = bar->actions()[0]->menu();
        ASSERT_NE(file, nullptr);
        EXPECT_FALSE(file->isVisible()) << "a menu shows only when opened";
        ASSERT_EQ(file->actions().size(), 2);
        auto* exp = file->actions()[1]->menu();
        ASSERT_NE(exp, nullptr) << "Export opens a menu of its own";
        EXPECT_EQ(exp->title(), "&Export");
        ASSERT_EQ(exp->actions().size(), 2);
        EXPECT_FALSE(item(view, "?PDF")->isEnabled());
        item(view, "?CSV")->trigger();
        item(view, "?NEW")->trigger();
        EXPECT_TRUE(item(view, "?PDF")->isEnabled()) << "the window enabled it";
        item(view, "?PDF")->trigger();
        view.act([](framework::WindowDriver& d) { d.press("?CLOSE"); });
    });
    SessionScope scope(desktop);
    MenuWindow w;
    w.run();
    EXPECT_EQ(w.chosen, (std::vector<std::string>{"?CSV", "?NEW", "?PDF", "?CLOSE"}));
}

TEST(DesktopSizing, AWindowSizedByThePersonHearsItsNewSizeInDialogUnits) {
    AnsweringDesktop desktop;
    std::pair<int, int> before;
    desktop.on_shown([&](framework::WindowManager& m, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        auto& w = static_cast<MenuWindow&>(m);
        before = {m.window().at.w, m.window().at.h};
        w.sizes.clear();
        view.resize(view.width() + 200, view.height() + 100);
        QApplication::processEvents();
        ASSERT_FALSE(w.sizes.empty()) << "the window heard of its new size";
        EXPECT_GT(w.sizes.back().first, before.first);
        EXPECT_GT(w.sizes.back().second, before.second);
        const auto after = w.sizes.size();
        view.resize(view.size());  // the same size again: nothing to tell
        QApplication::processEvents();
        EXPECT_EQ(w.sizes.size(), after);
        view.act([](framework::WindowDriver& d) { d.press("?CLOSE"); });
    });
    SessionScope scope(desktop);
    MenuWindow w;
    w.run();
    EXPECT_FALSE(w.sizes.empty());
}

}  // namespace
}  // namespace qal::desktop::testing
