// The single-day line's hours typed as a clerk sees them: the box under "Overtime" on the row of
// "Hours" takes the overtime hours, the one under it on the row of "Rate" the overtime rate,
// whatever order the window made its boxes in; the line written holds each where it was typed.
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/UserFile.h"
#include "platform/desktop/tests/on_screen.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/tests/line_fixture.h"

namespace qal::desktop::testing {
namespace {

class SingleDayOnScreen : public OnScreen<timesheets::testing::LineFixture> {};

QRect on_view(WindowView& view, QWidget* w) {
    return QRect(w->mapTo(&view, QPoint(0, 0)), w->size());
}

// The box on the row of the prompt and under the heading, found by where they are drawn.
QLineEdit* cell(WindowView& view, const char* row_prompt, const char* heading) {
    QWidget* row = view.widget_of(row_prompt);
    QWidget* column = view.widget_of(heading);
    if (!row || !column || !row->isVisible() || !column->isVisible()) return nullptr;
    const QRect r = on_view(view, row), h = on_view(view, column);
    QLineEdit* found = nullptr;
    for (auto* e : view.findChildren<QLineEdit*>()) {
        if (!e->isVisible()) continue;
        const QRect at = on_view(view, e);
        const bool on_row = at.top() < r.center().y() && r.center().y() < at.bottom();
        const bool under =
            at.top() >= h.bottom() && at.left() <= h.center().x() && h.center().x() <= at.right();
        if (on_row && under) {
            if (found) return nullptr;  // two boxes in one cell
            found = e;
        }
    }
    return found;
}

void type_in(QLineEdit* e, const QString& text) {
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
}

TEST_F(SingleDayOnScreen, HoursAndRatesGoToTheColumnTheyAreTypedUnder) {
    timesheets::TimesheetModule().ALLOWOVERTIME = 2;
    TRACKPREMIUM = 1;
    steps["UpdatePRTimDetDaily"] = [](WindowView& view) {
        for (const char* heading : {"?REGULARHEADING", "?OVERTIMEHEADING", "?PREMIUMHEADING"}) {
            auto* label = qobject_cast<QLabel*>(view.widget_of(heading));
            ASSERT_NE(label, nullptr) << heading;
            EXPECT_EQ(label->buddy(), nullptr) << heading << " is a heading, no box's prompt";
        }
        view.act([](framework::WindowDriver& d) {
            d.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "10000000");
        });
        ASSERT_NO_FATAL_FAILURE(type_in(cell(view, "?HOURS:PROMPT", "?OVERTIMEHEADING"), "2"));
        ASSERT_NO_FATAL_FAILURE(type_in(cell(view, "?HOURS:PROMPT", "?REGULARHEADING"), "8"));
        ASSERT_NO_FATAL_FAILURE(type_in(cell(view, "?HOURS:PROMPT", "?PREMIUMHEADING"), "1.25"));
        ASSERT_NO_FATAL_FAILURE(type_in(cell(view, "?RATE:PROMPT", "?OVERTIMEHEADING"), "31.5"));
        click(view, "?OK");
    };
    ASSERT_EQ(run_on_screen("UpdatePRTimDetDaily", framework::InsertRecord), framework::RequestCompleted);
    auto& f = Access_PRTimDet();
    f.Set();
    ASSERT_EQ(f.Next(), data::Level::Benign);
    EXPECT_EQ(PRTD.REGHOURS.value(), Decimal::from_text("8"));
    EXPECT_EQ(PRTD.OVTHOURS.value(), Decimal::from_text("2"));
    EXPECT_EQ(PRTD.PREMIUMHOURS.value(), Decimal::from_text("1.25"));
    EXPECT_EQ(PRTD.REGEARNINGS.value(), Decimal::from_text("160.00"));     // 8 x 20.00
    EXPECT_EQ(PRTD.OVTEARNINGS.value(), Decimal::from_text("63.00"));      // 2 x 31.50
    EXPECT_EQ(PRTD.PREMIUMEARNINGS.value(), Decimal::from_text("50.00"));  // 1.25 x 40.00
    EXPECT_NE(f.Next(), data::Level::Benign) << "one line";
    TRACKPREMIUM = 0;
}

// Without the right to see rates the row of rates goes, its prompt with it.
TEST_F(SingleDayOnScreen, TheRowOfRatesGoesWithItsPromptForWhoMayNotSeeRates) {
    USR = UserFileRecord{};
    USR.USERID = "ADM";
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), data::Level::Benign);
    USR.ViewWageRatesRight = 0;
    ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
    steps["UpdatePRTimDetDaily"] = [](WindowView& view) {
        EXPECT_TRUE(view.widget_of("?HOURS:PROMPT")->isVisible());
        EXPECT_FALSE(view.widget_of("?RATE:PROMPT")->isVisible());
        EXPECT_FALSE(view.widget_of("?PRTD:REGRATE")->isVisible());
        click(view, "?CANCEL");
    };
    EXPECT_EQ(run_on_screen("UpdatePRTimDetDaily", framework::InsertRecord), framework::RequestCancelled);
}

}  // namespace
}  // namespace qal::desktop::testing
