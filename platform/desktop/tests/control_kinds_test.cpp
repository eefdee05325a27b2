// Each kind of control on screen, worked by real events, its value reaching the window's
// bindings as a script's would: an entry with a picture (and its refusal), a check box, an
// option's radios, a drop list, a spin, a sheet with a hidden tab, a tree's expander, and the
// default button.
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include "platform/desktop/list_model.h"
#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"

namespace qal::desktop::testing {
namespace {

using framework::ControlKind;
using K = ControlKind;

constexpr framework::ControlSpec kControls[] = {
    {K::Prompt, "?HOURS:PROMPT", "&Hours"},
    {K::Entry, "?HOURS", "", "", "@n3"},
    {K::Check, "?TAXABLE", "&Taxable"},
    {K::Option, "?PAYTYPE", "Pay Type"},
    {K::Radio, "?PAYTYPE:HOURLY", "H&ourly", "?PAYTYPE"},
    {K::Radio, "?PAYTYPE:SALARY", "&Salary", "?PAYTYPE"},
    {K::DropList, "?STATE", ""},
    {K::Spin, "?COPIES", "", "", "@n1"},
    {K::Sheet, "?SHEET"},
    {K::Tab, "?TAB1", "General", "?SHEET"},
    {K::Tab, "?TAB2", "Secret", "?SHEET"},
    {K::Tab, "?TAB3", "Totals", "?SHEET"},
    {K::Tree, "?TREE", "", "?TAB3"},
    {K::Progress, "?BAR"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
};

// Two crews; the second holds two rows once expanded.
class CrewTree final : public framework::ListFeed {
  public:
    bool open = false;
    int row_count() const override { return open ? 4 : 2; }
    std::string cell(int row, int) const override {
        static const char* shown[] = {"Crew A", "Crew B", "Labor", "Per diem"};
        return shown[row - 1];
    }
    bool marked(int) const override { return false; }
    int level(int row) const override {
        if (row == 1) return 1;
        if (row == 2) return open ? 1 : -1;
        return 2;
    }
};

class KindsWindow final : public framework::WindowManager {
  public:
    KindsWindow() : WindowManager("DesktopKindsTest") {
        window_.title = "Every Kind";
        window_.add_controls(kControls);
        control("?HOURS").bind(framework::bind(hours));
        control("?TAXABLE").bind(framework::bind(taxable));
        control("?PAYTYPE:HOURLY").radio_value = Value("H");
        control("?PAYTYPE:SALARY").radio_value = Value("S");
        control("?PAYTYPE").bind(framework::bind(pay_type));
        control("?STATE").items = {{"Ohio", Value("OH")}, {"Maryland", Value("MD")}};
        control("?STATE").bind(framework::bind(state));
        control("?COPIES").low = Value(1);
        control("?COPIES").high = Value(5);
        control("?COPIES").bind(framework::bind(copies));
        control("?TAB2").hidden = true;
        control("?TREE").feed = &tree;
        control("?TREE").columns = {{"Crew", 120}};
        control("?BAR").low = Value(0);
        control("?BAR").high = Value(100);
        control("?BAR").progress = Value(40);
        control("?OK").default_button = true;
        set_ok("?OK");
        set_cancel("?CANCEL");
    }
    int take_event() override {
        if (event() == framework::event::Expanding && field() == window_.number("?TREE")) tree.open = true;
        if (event() == framework::event::Accepted && field() == window_.number("?OK")) {
            close(framework::RequestCompleted);
            return framework::Benign;
        }
        return WindowManager::take_event();
    }
    Decimal hours{};
    long taxable = 0;
    std::string pay_type = "H";
    std::string state;
    long copies = 1;
    CrewTree tree;
};

TEST(DesktopControlKinds, EachKindTakesRealEventsIntoTheWindowsBindings) {
    AnsweringDesktop desktop;
    desktop.on_shown([&](framework::WindowManager& w, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        view.activateWindow();
        QApplication::setActiveWindow(&view);
        auto* hours = qobject_cast<QLineEdit*>(view.widget_of("?HOURS"));
        hours->setFocus();
        hours->selectAll();
        QTest::keyClicks(hours, "1234");  // more than the picture shows: refused, and Enter stays
        QTest::keyClick(hours, Qt::Key_Return);
        ASSERT_TRUE(w.is_open()) << "a refused entry does not press the default button";
        EXPECT_EQ(hours->text(), "0") << "the entry shows what the window kept";
        hours->selectAll();
        QTest::keyClicks(hours, "40");
        QTest::keyClick(hours, Qt::Key_Tab);  // leaving the entry gives the window its text
        EXPECT_EQ(w.window().focus(), w.window().number("?TAXABLE")) << "Tab goes on in the window's order";
        // a click on the box (a wide check box's middle is empty space)
        const auto on_box = [](QWidget* b) { return QPoint(6, b->height() / 2); };
        auto* taxable = view.widget_of("?TAXABLE");
        QTest::mouseClick(taxable, Qt::LeftButton, {}, on_box(taxable));
        auto* salary = view.widget_of("?PAYTYPE:SALARY");
        QTest::mouseClick(salary, Qt::LeftButton, {}, on_box(salary));
        EXPECT_FALSE(qobject_cast<QRadioButton*>(view.widget_of("?PAYTYPE:HOURLY"))->isChecked());
        auto* state = qobject_cast<QComboBox*>(view.widget_of("?STATE"));
        state->setFocus();
        QTest::keyClick(state, Qt::Key_Down);  // the first item, then the next, as the keyboard picks them
        QTest::keyClick(state, Qt::Key_Down);
        auto* copies = qobject_cast<QSpinBox*>(view.widget_of("?COPIES"));
        EXPECT_EQ(copies->maximum(), 5);
        copies->stepBy(2);
        auto* sheet = qobject_cast<QTabWidget*>(view.widget_of("?SHEET"));
        EXPECT_FALSE(sheet->isTabVisible(1)) << "a hidden tab";
        QTest::mouseClick(sheet->tabBar(), Qt::LeftButton, {}, sheet->tabBar()->tabRect(2).center());
        EXPECT_EQ(w.window().control("?SHEET").choice, 3);
        auto* tree = qobject_cast<QTableView*>(view.widget_of("?TREE"));
        ASSERT_TRUE(tree->isVisible());
        EXPECT_EQ(tree->model()->rowCount(), 2);
        const QRect crew_b = tree->visualRect(tree->model()->index(1, 0));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          QPoint(crew_b.left() + 4, crew_b.center().y()));
        EXPECT_EQ(tree->model()->rowCount(), 4) << "the expander opened Crew B";
        EXPECT_EQ(qobject_cast<QProgressBar*>(view.widget_of("?BAR"))->value(), 40);
        EXPECT_TRUE(qobject_cast<QPushButton*>(view.widget_of("?OK"))->isDefault());
        hours->setFocus();
        QTest::keyClick(hours, Qt::Key_Return);  // Enter: the default button
    });
    SessionScope scope(desktop);
    KindsWindow w;
    EXPECT_EQ(w.run(), framework::RequestCompleted);
    EXPECT_EQ(w.hours.to_string(), "40");
    EXPECT_EQ(w.taxable, 1);
    EXPECT_EQ(w.pay_type, "S");
    EXPECT_EQ(w.state, "MD");
    EXPECT_EQ(w.copies, 3);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0], "Invalid Entry: \"1234\" is not a valid entry for this field.");
}

}  // namespace
}  // namespace qal::desktop::testing
