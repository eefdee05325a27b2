// The weekly line window typed as a clerk types a week: Tab goes from a day's regular hours to the
// next day's, so five 8s give forty regular hours; in the hours view a day over eight hours shows
// its total in red, and in the default colour once it is eight again.
#include <QtGui/QPalette>
#include <QtWidgets/QLabel>

#include "platform/desktop/tests/on_screen.h"
#include "timesheets/tests/line_fixture.h"

namespace qal::desktop::testing {
namespace {

class LineWindowOnScreen : public OnScreen<timesheets::testing::LineFixture> {};

QString text_colour(WindowView& view, const char* control) {
    auto* w = view.widget_of(control);
    return w ? w->palette().color(QPalette::WindowText).name() : QString();
}

std::string shown(const framework::Window& win, const std::string& control) {
    return QString::fromStdString(win.control(win.number(control)).text).trimmed().toStdString();
}

TEST_F(LineWindowOnScreen, ADayOverEightHoursShowsItsTotalInRed) {
    steps["UpdatePRTempQ"] = [](WindowView& view) {
        click(view, "?EXPAND");  // the hours the week already holds, day by day
        const QString standard = text_colour(view, "?TOTALDUPE2");
        type(view, "?QREGHOURS2", "9");
        EXPECT_EQ(view.manager().window().control("?TOTALDUPE2").text, "9.00");
        EXPECT_EQ(text_colour(view, "?TOTALDUPE2"), "#ff0000");
        EXPECT_EQ(text_colour(view, "?TOTALDUPE3"), standard);
        type(view, "?QREGHOURS2", "8");
        EXPECT_EQ(text_colour(view, "?TOTALDUPE2"), standard);
        click(view, "?CANCEL");
    };
    timesheets::TimesheetModule().LineAction = 'I';
    run_on_screen("UpdatePRTempQ");
}

TEST_F(LineWindowOnScreen, TabGoesAlongTheDaysSoFiveEightsAreFortyRegularHours) {
    steps["UpdatePRTempQ"] = [](WindowView& view) {
        auto* monday = view.widget_of("?QREGHOURS2");
        ASSERT_NE(monday, nullptr);
        monday->setFocus();
        for (int day = 0; day < 5; ++day) {
            QTest::keyClicks(QApplication::focusWidget(), "8");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const auto& win = view.manager().window();
        for (int day = 1; day <= 7; ++day) {
            const std::string n = std::to_string(day);
            EXPECT_EQ(shown(win, "?QREGHOURS" + n), day >= 2 && day <= 6 ? "8.00" : "") << day;
            EXPECT_EQ(shown(win, "?QOVTHOURS" + n), "") << day;
        }
        EXPECT_EQ(QApplication::focusWidget(), view.widget_of("?QREGHOURS7"))
            << "Saturday's regular hours next";
        EXPECT_EQ(shown(win, "?LOC:TOTALREG"), "40.00");
        click(view, "?CANCEL");
    };
    timesheets::TimesheetModule().LineAction = 'I';
    run_on_screen("UpdatePRTempQ");
}

}  // namespace
}  // namespace qal::desktop::testing
