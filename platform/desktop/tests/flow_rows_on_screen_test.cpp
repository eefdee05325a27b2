// Rows of a window that gives its controls no places: a check box with a prompt of its own stands
// on its own row beside that prompt, check boxes without one share rows, and a line of values with
// lower-case prompts between them ("0.00 hours, $0.00") stays one row after its prompt. Clicked
// with the mouse, a check box of either kind changes its own field. A prompt that names its fields
// stands beside them whether the model made them before or after it.
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>

#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/binding.h"

namespace qal::desktop::testing {
namespace {

using K = framework::ControlKind;

constexpr framework::ControlSpec kFlowControls[] = {
    {K::Prompt, "?OWN:PROMPT", "Paid by the piece:"},
    {K::Check, "?OWN", "Yes"},
    {K::Check, "?FIRST", "First"},
    {K::Check, "?SECOND", "Second"},
    {K::Check, "?THIRD", "Third"},
    {K::Check, "?FOURTH", "Fourth"},
    {K::Prompt, "?TOTALHOURS:PROMPT", "Total Regular (RH):"},
    {K::String, "?TOTALHOURS", "", "", "@n-7.2"},
    {K::Prompt, "?HOURS:PROMPT", "hours,"},
    {K::String, "?TOTALEARNINGS", "", "", "@n$-11.2"},
    {K::Button, "?CLOSE", "&Close"},
};

QRect on_window(WindowView& view, const char* control) {
    QWidget* w = view.widget_of(control);
    return w && w->isVisible() ? QRect(w->mapTo(&view, QPoint(0, 0)), w->size()) : QRect();
}
bool same_row(const QRect& a, const QRect& b) {
    return a.isValid() && b.isValid() && a.top() < b.bottom() && b.top() < a.bottom();
}

TEST(FlowRowsOnScreen, ACheckBoxWithItsOwnPromptHasARowAndALineOfValuesStaysOneRow) {
    AnsweringDesktop desktop;
    framework::WindowManager w("FlowRowsOnScreen");
    w.window().title = "Flow rows";
    w.window().add_controls(kFlowControls);
    w.set_close_control("?CLOSE");
    int own = 0, first = 0;
    w.control("?OWN").bind(framework::bind(own));
    w.control("?FIRST").bind(framework::bind(first));
    w.control("?TOTALHOURS").text = "0.00";
    w.control("?TOTALEARNINGS").text = "$0.00";
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        QApplication::processEvents();
        const QRect prompt = on_window(view, "?OWN:PROMPT"), box = on_window(view, "?OWN");
        EXPECT_TRUE(same_row(prompt, box)) << "the check box beside its own prompt";
        EXPECT_LT(prompt.right(), box.left());
        const QRect first_box = on_window(view, "?FIRST"), second = on_window(view, "?SECOND"),
                    third = on_window(view, "?THIRD"), fourth = on_window(view, "?FOURTH");
        EXPECT_GE(first_box.top(), box.bottom())
            << "nothing else on the row of a check box with its own prompt";
        EXPECT_TRUE(same_row(first_box, second) && same_row(second, third)) << "three to a row";
        EXPECT_GE(fourth.top(), third.bottom()) << "the fourth on the next row";

        const char* line[] = {"?TOTALHOURS:PROMPT", "?TOTALHOURS", "?HOURS:PROMPT", "?TOTALEARNINGS"};
        for (int i = 1; i < 4; ++i) {
            const QRect before = on_window(view, line[i - 1]), after = on_window(view, line[i]);
            EXPECT_TRUE(same_row(before, after)) << line[i] << " on the row of " << line[i - 1];
            EXPECT_LT(before.left(), after.left()) << line[i] << " after " << line[i - 1];
        }
        EXPECT_GE(on_window(view, "?TOTALHOURS:PROMPT").top(), fourth.bottom());

        // the person's clicks reach each box's own field
        auto* own_box = qobject_cast<QCheckBox*>(view.widget_of("?OWN"));
        auto* first_check = qobject_cast<QCheckBox*>(view.widget_of("?FIRST"));
        ASSERT_NE(own_box, nullptr);
        ASSERT_NE(first_check, nullptr);
        QTest::mouseClick(own_box, Qt::LeftButton, {}, QPoint(4, own_box->height() / 2));
        QTest::mouseClick(first_check, Qt::LeftButton, {}, QPoint(4, first_check->height() / 2));
        QTest::mouseClick(first_check, Qt::LeftButton, {}, QPoint(4, first_check->height() / 2));
        view.act([](framework::WindowDriver& d) { d.window().update(); });
        view.act([](framework::WindowDriver& d) { d.close(); });
    });
    SessionScope scope(desktop);
    w.run();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(first, 0);
}

// The orders models really have: a base form's entries before the derived form's prompts for them,
// a check box before its prompt, and a prompt naming a row of totals made after it.
constexpr framework::ControlSpec kLaterPrompts[] = {
    {K::Entry, "?TITLE", "", "", "@s40"},
    {K::DropList, "?USER"},
    {K::Check, "?LOCKED", "Lock"},
    {K::Prompt, "?TITLE:PROMPT", "Report Title"},
    {K::Prompt, "?USER:PROMPT", "User"},
    {K::Prompt, "?LOCKED:PROMPT", "Locked by its owner:"},
    {K::Prompt, "?TOTALREGULARPROMPT", "Total Regular:"},
    {K::Prompt, "?TOTALOVERTIMEPROMPT", "Total Overtime:"},
    {K::String, "?DAY1REGHOURS:2", "", "", "@n6.2"},
    {K::String, "?DAY2REGHOURS:2", "", "", "@n6.2"},
    {K::String, "?DAY3REGHOURS:2", "", "", "@n6.2"},
    {K::String, "?DAY1OVTHOURS:2", "", "", "@n6.2"},
    {K::String, "?DAY2OVTHOURS:2", "", "", "@n6.2"},
    {K::String, "?DAY3OVTHOURS:2", "", "", "@n6.2"},
    {K::Button, "?CLOSE", "&Close"},
};

TEST(FlowRowsOnScreen, APromptStandsBesideTheFieldsItNamesWhateverTheModelsOrder) {
    AnsweringDesktop desktop;
    framework::WindowManager w("FlowRowsOnScreen");
    w.window().title = "Later prompts";
    w.window().add_controls(kLaterPrompts);
    w.set_close_control("?CLOSE");
    w.control("?TITLE:PROMPT").properties["PromptFor"] = Value("?TITLE");
    w.control("?USER:PROMPT").properties["PromptFor"] = Value("?USER");
    w.control("?LOCKED:PROMPT").properties["PromptFor"] = Value("?LOCKED");
    w.control("?TOTALREGULARPROMPT").properties["PromptFor"] =
        Value("?DAY1REGHOURS:2 ?DAY2REGHOURS:2 ?DAY3REGHOURS:2");
    w.control("?TOTALOVERTIMEPROMPT").properties["PromptFor"] =
        Value("?DAY1OVTHOURS:2 ?DAY2OVTHOURS:2 ?DAY3OVTHOURS:2");
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        QApplication::processEvents();
        const std::pair<const char*, const char*> pairs[] = {
            {"?TITLE:PROMPT", "?TITLE"}, {"?USER:PROMPT", "?USER"}, {"?LOCKED:PROMPT", "?LOCKED"}};
        for (const auto& [prompt, field] : pairs) {
            EXPECT_TRUE(same_row(on_window(view, prompt), on_window(view, field)))
                << prompt << " beside " << field;
            EXPECT_LT(on_window(view, prompt).right(), on_window(view, field).left()) << prompt;
        }
        EXPECT_GE(on_window(view, "?USER").top(), on_window(view, "?TITLE").bottom()) << "a row each";
        for (const char* kind : {"REG", "OVT"}) {
            QRect before = on_window(view, *kind == 'R' ? "?TOTALREGULARPROMPT" : "?TOTALOVERTIMEPROMPT");
            for (int d = 1; d <= 3; ++d) {
                const std::string name = "?DAY" + std::to_string(d) + kind + "HOURS:2";
                const QRect total = on_window(view, name.c_str());
                EXPECT_TRUE(same_row(before, total)) << name;
                EXPECT_LT(before.right(), total.left()) << name;
                before = total;
            }
        }
        EXPECT_GE(on_window(view, "?TOTALOVERTIMEPROMPT").top(),
                  on_window(view, "?TOTALREGULARPROMPT").bottom());
        EXPECT_EQ(on_window(view, "?DAY2OVTHOURS:2").left(), on_window(view, "?DAY2REGHOURS:2").left())
            << "a day's totals in one column";
        view.act([](framework::WindowDriver& d) { d.close(); });
    });
    SessionScope scope(desktop);
    w.run();
}

}  // namespace
}  // namespace qal::desktop::testing
