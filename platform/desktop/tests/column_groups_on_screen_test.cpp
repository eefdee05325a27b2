// A list's column groups on screen: the timesheet form's single-day list shows "Regular",
// "Overtime" and "Premium" each over its own "Hours" and "Rate", as wide as the two together, so
// a clerk reads which hours and rate a figure is.
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>

#include <cstdlib>

#include "platform/data/records/PRTimHd.h"
#include "platform/desktop/tests/on_screen.h"
#include "timesheets/tests/timesheet_form_fixture.h"

namespace qal::desktop::testing {
namespace {

class ColumnGroupsOnScreen : public OnScreen<timesheets::testing::TimesheetFormFixture> {};

// The group heading drawn over the header's columns, by its text; nullptr when none or two.
QLabel* group_heading(QHeaderView* header, const QString& text) {
    QLabel* found = nullptr;
    for (auto* l : header->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text() != text) continue;
        if (found) return nullptr;
        found = l;
    }
    return found;
}

TEST_F(ColumnGroupsOnScreen, EachKindOfHoursHeadsItsHoursAndRate) {
    steps["UpdatePRTimHd"] = [](WindowView& view) {
        auto* list = qobject_cast<QTableView*>(view.widget_of("?LIST"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible());
        auto* header = list->horizontalHeader();
        const auto heading = [&](int section) {
            return header->model()->headerData(section, Qt::Horizontal).toString();
        };
        struct Group {
            const char* text;
            int hours;  // its first column, 0-based; the rate follows
        };
        for (const Group g : {Group{"Regular", 3}, Group{"Overtime", 5}, Group{"Premium", 7}}) {
            SCOPED_TRACE(g.text);
            EXPECT_EQ(heading(g.hours), "Hours");
            EXPECT_EQ(heading(g.hours + 1), "Rate");
            QLabel* label = group_heading(header, g.text);
            ASSERT_NE(label, nullptr);
            const QRect at(label->mapTo(header, QPoint(0, 0)), label->size());
            const int left = header->sectionViewportPosition(g.hours);
            const int right = header->sectionViewportPosition(g.hours + 1) + header->sectionSize(g.hours + 1);
            EXPECT_EQ(at.left(), left) << "starts over its hours";
            EXPECT_EQ(at.right() + 1, right) << "ends over its rate";
            EXPECT_EQ(at.top(), 0) << "over the column headings";
            EXPECT_LT(at.bottom(), header->height() - header->fontMetrics().height())
                << "leaves the columns' own headings room under it";
        }
        for (const char* ungrouped : {"Distribution", "Date", "Description"})
            EXPECT_EQ(group_heading(header, ungrouped), nullptr) << ungrouped << " heads its column alone";
        EXPECT_EQ(header->findChildren<QLabel*>().size(), 3);
        if (const char* folder = std::getenv("QALPR_SCREENSHOTS"))
            view.grab().save(QString(folder) + "/column_groups.png");
        click(view, "?CANCEL");
    };
    (void)timesheets::testing::TimesheetFormFixture::batch(1);
    PRTH.TimesheetID = timesheets::testing::kTimesheet;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    run_on_screen("UpdatePRTimHd", framework::ChangeRecord);
}

}  // namespace
}  // namespace qal::desktop::testing
