// A window that gives every control its place and size (dialog units) is drawn that way, whole
// on a 1366x768 screen; a window that gives none flows from its controls' order.
#include <QtWidgets/QLayout>

#include "core/module_entry.h"
#include "platform/desktop/tests/on_screen.h"
#include "platform/framework/globals.h"
#include "testing/module/fresh_company.h"

namespace qal::desktop::testing {
namespace {

class PlacedControlsTest : public OnScreen<qal::testing::ModuleTest> {
  protected:
    PlacedControlsTest() { core::register_core_procedures(); }
    static QRect on_window(WindowView& view, const char* control) {
        auto* w = view.widget_of(control);
        return w ? QRect(w->mapTo(&view, QPoint(0, 0)), w->size()) : QRect();
    }
};

TEST_F(PlacedControlsTest, TheCalendarsDayBoxesStandInTheirGridReadableOnALaptopScreen) {
    steps["TimeCalendar"] = [](WindowView& view) {
        const QRect sunday = on_window(view, "?LIST1"), monday = on_window(view, "?LIST2"),
                    next_sunday = on_window(view, "?LIST8");
        ASSERT_TRUE(sunday.isValid());
        EXPECT_EQ(monday.top(), sunday.top()) << "a week is a row";
        EXPECT_GT(monday.left(), sunday.right()) << "days side by side, apart";
        EXPECT_EQ(next_sunday.left(), sunday.left());
        EXPECT_GT(next_sunday.top(), sunday.bottom()) << "the next week below";
        EXPECT_EQ(monday.width(), sunday.width()) << "every box the size the window gives";
        EXPECT_LT(on_window(view, "?PROMPT1:1").bottom(), sunday.top() + 2) << "the day names over the boxes";
        const QRect last = on_window(view, "?LIST42");
        EXPECT_LE(last.right(), 1366);
        EXPECT_LE(last.bottom(), 768);
        EXPECT_LE(view.width(), 1366);
        EXPECT_LE(view.height(), 768);
        auto* grid = view.widget_of("?LIST42")->parentWidget();
        EXPECT_GE(grid->width(), last.right() - grid->mapTo(&view, QPoint(0, 0)).x())
            << "the grid whole, scrolled to at worst";
        view.act([](framework::WindowDriver& d) { d.close(); });
    };
    run_on_screen("TimeCalendar");
}

TEST_F(PlacedControlsTest, AWindowThatGivesNoPlacesFlowsInRows) {
    steps["BrowsePRShift"] = [](WindowView& view) {
        auto* list = view.widget_of("?BROWSE:1");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->parentWidget()->layout(), nullptr);
        EXPECT_GE(list->parentWidget()->layout()->indexOf(list), 0) << "laid out, not placed";
        EXPECT_GT(on_window(view, "?CLOSE").top(), on_window(view, "?BROWSE:1").bottom())
            << "buttons in a bar below";
        view.act([](framework::WindowDriver& d) { d.close(); });
    };
    run_on_screen("BrowsePRShift");
}

}  // namespace
}  // namespace qal::desktop::testing
