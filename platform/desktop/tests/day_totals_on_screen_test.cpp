// The timesheet form's Weekly and Bi-Weekly tabs on screen: each kind of hours' day totals stand
// in one row after their prompt ("Total Regular:", "Total Overtime:", "Total Premium:"), day after
// day left to right, a row under the other, so a clerk reads each day's hours by their kind.
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include "platform/data/records/PRTimHd.h"
#include "platform/desktop/tests/on_screen.h"
#include "timesheets/tests/timesheet_form_fixture.h"

namespace qal::desktop::testing {
namespace {

class DayTotalsOnScreen : public OnScreen<timesheets::testing::TimesheetFormFixture> {};

QRect on_window(WindowView& view, const std::string& control) {
    QWidget* w = view.widget_of(control);
    return w && w->isVisible() ? QRect(w->mapTo(&view, QPoint(0, 0)), w->size()) : QRect();
}

// Faults of one tab's rows of totals; empty when each stands after its prompt, in day order.
std::vector<std::string> row_faults(WindowView& view, int days, const std::string& suffix,
                                    const std::string& prompt_suffix) {
    std::vector<std::string> faults;
    struct Row {
        const char* prompt;
        const char* kind;
    };
    constexpr Row kRows[] = {{"?TOTALREGULARPROMPT", "REGHOURS"},
                             {"?TOTALOVERTIMEPROMPT", "OVTHOURS"},
                             {"?TOTALPREMIUMPROMPT", "PREMIUMHOURS"}};
    QRect above;
    for (const auto& r : kRows) {
        const QRect prompt = on_window(view, r.prompt + prompt_suffix);
        if (!prompt.isValid()) {
            faults.push_back(std::string(r.prompt) + " is not shown");
            continue;
        }
        if (above.isValid() && prompt.top() < above.bottom())
            faults.push_back(std::string(r.prompt) + " is not under the row above");
        QRect before = prompt;
        for (int d = 1; d <= days; ++d) {
            const std::string name = "?DAY" + std::to_string(d) + r.kind + suffix;
            const QRect total = on_window(view, name);
            if (!total.isValid() || total.left() <= before.right() || total.top() >= prompt.bottom() ||
                prompt.top() >= total.bottom())
                faults.push_back(name + " is not after " +
                                 (d == 1 ? std::string(r.prompt) : "the day before") + " on its row");
            if (total.isValid()) before = total;
        }
        above = prompt;
    }
    return faults;
}

// The sheet's tab clicked with the mouse (1-based).
void show_tab(WindowView& view, int tab) {
    auto* sheet = qobject_cast<QTabWidget*>(view.widget_of("?SHEET1"));
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->tabBar(), Qt::LeftButton, {}, sheet->tabBar()->tabRect(tab - 1).center());
    QApplication::processEvents();
    EXPECT_EQ(sheet->currentIndex(), tab - 1);
}

TEST_F(DayTotalsOnScreen, EachKindsDayTotalsStandInARowAfterTheirPrompt) {
    steps["UpdatePRTimHd"] = [](WindowView& view) {
        show_tab(view, 2);
        QApplication::processEvents();
        for (const auto& f : row_faults(view, 7, ":2", "")) ADD_FAILURE() << "Weekly: " << f;
        // the fixture's eight hours fall on the period's last day, the seventh
        auto* seventh = qobject_cast<QLabel*>(view.widget_of("?DAY7REGHOURS:2"));
        ASSERT_NE(seventh, nullptr);
        EXPECT_EQ(seventh->text().trimmed(), "8.00");
        show_tab(view, 3);
        QApplication::processEvents();
        for (const auto& f : row_faults(view, 14, "", ":2")) ADD_FAILURE() << "Bi-Weekly: " << f;
        click(view, "?CANCEL");
    };
    (void)timesheets::testing::TimesheetFormFixture::batch(1);
    PRTH.TimesheetID = timesheets::testing::kTimesheet;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    run_on_screen("UpdatePRTimHd", framework::ChangeRecord);
}

}  // namespace
}  // namespace qal::desktop::testing
