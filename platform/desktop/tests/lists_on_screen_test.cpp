// The module's lists on screen: a row dragged from one list onto another through the drop the
// Qt drag ends in, a row added by typing into its cells in place, and a tree opened and picked
// with the mouse; each checked in the records written or the row the window picked.
#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

#include <cstdlib>
#include <memory>

#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/desktop/tests/on_screen.h"
#include "platform/framework/edit_in_place.h"
#include "setup/tests/dictionary_fixture.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::desktop::testing {
namespace {

QTableView* table_of(WindowView& view, const char* list) {
    return qobject_cast<QTableView*>(view.widget_of(list));
}

// What Qt delivers when a drag of a row ends over a cell of another list of the window.
bool drop_row(WindowView& view, const char* from, int row, const char* onto, int onto_row) {
    const auto& win = view.manager().window();
    auto* target = table_of(view, onto);
    if (!target) return false;
    const QRect at = target->visualRect(target->model()->index(onto_row - 1, 1));
    std::unique_ptr<QMimeData> mime(view.row_data(win.number(from), row));
    QDragEnterEvent enter(at.center(), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target->viewport(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at.center()), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target->viewport(), &drop);
    return drop.isAccepted();
}

class BatchesOnScreen : public OnScreen<timesheets::testing::BatchFixture> {};

TEST_F(BatchesOnScreen, ATimesheetDraggedOntoAnotherBatchMovesThere) {
    add_batch({.id = 1});
    add_batch({.id = 2});
    add_timesheet(1, 1, 100);
    steps["BrowsePRBatch"] = [](WindowView& view) {
        view.act([](framework::WindowDriver& d) { d.select_row("?BROWSE:1", 1, 2); });
        ASSERT_EQ(table_of(view, "?LIST:TIMEBYEMPLOYEE")->model()->rowCount(), 1);
        EXPECT_FALSE(drop_row(view, "?LIST:TIMEBYEMPLOYEE", 1, "?LIST:TIMEBYEMPLOYEE", 1))
            << "a list that takes no rows refuses the drop";
        EXPECT_TRUE(drop_row(view, "?LIST:TIMEBYEMPLOYEE", 1, "?BROWSE:1", 2));
        EXPECT_EQ(timesheets_in(2), 1);
        EXPECT_EQ(table_of(view, "?LIST:TIMEBYEMPLOYEE")->model()->rowCount(), 0)
            << "gone from batch 1's list";
        click(view, "?CLOSE");
    };
    run_on_screen("BrowsePRBatch");
    EXPECT_EQ(timesheets_in(1), 0);
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front();
}

// The batch list moved by the keys and the wheel: the row reached is the picked row, its
// timesheets shown beside it and its row in the batch buffer a timesheet added goes into.
TEST_F(BatchesOnScreen, ABatchReachedByKeysOrTheWheelIsThePickedBatch) {
    constexpr int kBatches = 14;  // more than the list's rows
    for (int b = 1; b <= kBatches; ++b) {
        add_batch({.id = static_cast<std::uint16_t>(90 + b)});
        add_timesheet(static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(90 + b),
                      static_cast<std::uint32_t>(100 + b));
    }
    // The number of a row's cell that lies between low and high, 0 when none does.
    const auto number_in = [](QTableView* table, int row, int low, int high) {
        if (!table || row < 0 || row >= table->model()->rowCount()) return 0;
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            bool ok = false;
            const int n = table->model()->index(row, c).data().toString().trimmed().toInt(&ok);
            if (ok && n >= low && n <= high) return n;
        }
        return 0;
    };
    int picked = 0;
    steps["BrowsePRBatch"] = [&](WindowView& view) {
        auto* list = table_of(view, "?BROWSE:1");
        auto* entries = table_of(view, "?LIST:TIMEBYEMPLOYEE");
        ASSERT_NE(list, nullptr);
        const auto highlighted = [&] {
            const auto rows = list->selectionModel()->selectedRows();
            return rows.size() == 1 ? number_in(list, rows.front().row(), 91, 90 + kBatches) : 0;
        };
        const auto shown_for = [&] {  // the batch whose timesheet the entries list shows
            return entries && entries->model()->rowCount() == 1
                       ? number_in(entries, 0, 101, 100 + kBatches) - 10
                       : 0;
        };
        list->setFocus();
        const int first = highlighted();
        ASSERT_NE(first, 0);
        for (int i = 0; i < 5; ++i) QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(highlighted(), first + 5);
        EXPECT_EQ(shown_for(), highlighted());
        QTest::keyClick(list, Qt::Key_Up);
        EXPECT_EQ(highlighted(), first + 4);
        EXPECT_EQ(shown_for(), highlighted());
        // the wheel turned a notch down moves on from the highlighted row
        const int before_wheel = highlighted();
        const QPointF inside = list->viewport()->rect().center();
        QWheelEvent wheel(inside, list->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        EXPECT_GT(highlighted(), before_wheel);
        EXPECT_EQ(shown_for(), highlighted());
        picked = highlighted();
        EXPECT_EQ(PRB.BatchID, picked) << "the batch a timesheet added now goes into";
        click(view, "?CLOSE");
    };
    run_on_screen("BrowsePRBatch");
    EXPECT_EQ(picked, 96);
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front();
}

// The batch list longer than its page: a scroll bar whose slider stands where the page lies among
// all the batches; a click beside the slider pages, a drag shows the page where it is let go, and
// the batch on the highlighted row is the picked one each time, its timesheets beside it.
TEST_F(BatchesOnScreen, TheBatchListsScrollBarShowsAndMovesItsPlaceInAllTheBatches) {
    constexpr int kBatches = 35;  // 3 pages and a half
    for (int b = 1; b <= kBatches; ++b) {
        add_batch({.id = static_cast<std::uint16_t>(90 + b)});
        add_timesheet(static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(90 + b),
                      static_cast<std::uint32_t>(100 + b));
    }
    // The number between low and high a row shows (a batch, an employee), 0 when none.
    const auto number_on = [](QTableView* table, int row, int low, int high) {
        if (row < 0 || row >= table->model()->rowCount()) return 0;
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            bool ok = false;
            const int n = table->model()->index(row, c).data().toString().trimmed().toInt(&ok);
            if (ok && n >= low && n <= high) return n;
        }
        return 0;
    };
    const auto batch_on = [&](QTableView* table, int row) {
        return number_on(table, row, 91, 90 + kBatches);
    };
    std::vector<int> firsts, picked;
    steps["BrowsePRBatch"] = [&](WindowView& view) {
        auto* list = table_of(view, "?BROWSE:1");
        auto* entries = table_of(view, "?LIST:TIMEBYEMPLOYEE");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(entries, nullptr);
        auto* bar = list->findChild<QScrollBar*>("ListPager");
        ASSERT_NE(bar, nullptr);
        QApplication::processEvents();
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), kBatches - 10);  // the first row of the last page
        EXPECT_EQ(bar->pageStep(), 10);
        const auto note = [&] {
            QApplication::processEvents();
            firsts.push_back(bar->value());
            const auto rows = list->selectionModel()->selectedRows();
            picked.push_back(rows.size() == 1 ? batch_on(list, rows.front().row()) : 0);
            EXPECT_EQ(batch_on(list, 0), 91 + bar->value()) << "the first row is the one the slider says";
            EXPECT_EQ(PRB.BatchID, picked.back()) << "the batch a timesheet added goes into";
            EXPECT_EQ(entries->model()->rowCount(), 1);
            EXPECT_EQ(number_on(entries, 0, 101, 100 + kBatches), picked.back() - 90 + 100)
                << "the entries are the picked batch's";
        };
        note();
        const auto slider = [&] {
            QStyleOptionSlider o;
            o.initFrom(bar);
            o.orientation = Qt::Vertical;
            o.minimum = bar->minimum();
            o.maximum = bar->maximum();
            o.sliderPosition = o.sliderValue = bar->value();
            o.singleStep = bar->singleStep();
            o.pageStep = bar->pageStep();
            o.subControls = QStyle::SC_All;
            return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
        };
        // a click under the slider: the next page
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, slider().bottom() + 4));
        note();
        // the slider dragged to the foot: the last page
        const QPoint grip = slider().center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        for (int y = grip.y(); y <= bar->height() + 40; y += 8) {
            QMouseEvent drag(QEvent::MouseMove, QPointF(grip.x(), y), bar->mapToGlobal(QPointF(grip.x(), y)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &drag);
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grip.x(), bar->height() + 40));
        note();
        // a click over the slider: the page before
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, slider().top() - 4));
        note();
        if (const char* folder = std::getenv("QALPR_SCREENSHOTS"))
            view.grab().save(QString(folder) + "/batch_list_scroll_bar.png");
        click(view, "?CLOSE");
    };
    run_on_screen("BrowsePRBatch");
    EXPECT_EQ(firsts, (std::vector<int>{0, 10, 25, 15}));
    EXPECT_EQ(picked, (std::vector<int>{91, 101, 116, 106})) << "the highlight keeps its row";
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front();
}

// A list's columns show their values whole (a timesheet's type, its period end), a value still
// cut shows whole in its tip, and an icon column shows its icon without the number behind it.
TEST_F(BatchesOnScreen, ColumnsShowTheirValuesWholeAndATagColumnItsBoxOnly) {
    add_batch({.id = 1, .description = "Weekly field crews, north yard"});
    add_timesheet(1, 1, 100);
    std::vector<std::string> cut;
    int tag_cells = 0;
    steps["BrowsePRBatch"] = [&](WindowView& view) {
        view.act([](framework::WindowDriver& d) { d.select_row("?BROWSE:1", 1, 2); });
        QApplication::processEvents();
        for (const char* name : {"?BROWSE:1", "?LIST:TIMEBYEMPLOYEE"}) {
            auto* list = table_of(view, name);
            ASSERT_NE(list, nullptr);
            const auto* model = list->model();
            ASSERT_GT(model->rowCount(), 0) << name;
            const QFontMetrics fm(list->font());
            for (int c = 0; c + 1 < model->columnCount(); ++c) {  // the last takes the rest
                const QModelIndex cell = model->index(0, c);
                const QString text = cell.data().toString();
                if (!cell.data(Qt::DecorationRole).isNull()) {
                    ++tag_cells;
                    EXPECT_TRUE(text.isEmpty())
                        << name << " column " << c + 1 << " shows " << text.toStdString();
                }
                EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), text);
                if (fm.horizontalAdvance(text) + 8 > list->columnWidth(c))
                    cut.push_back(std::string(name) + " column " + std::to_string(c + 1) + ": " +
                                  text.toStdString());
            }
        }
        click(view, "?CLOSE");
    };
    run_on_screen("BrowsePRBatch");
    EXPECT_EQ(cut, std::vector<std::string>{});
    EXPECT_GT(tag_cells, 0) << "the batch list's tag boxes";
}

class CraftsOnScreen : public OnScreen<setup::testing::DictionaryTest> {};

TEST_F(CraftsOnScreen, ACraftTypedIntoItsRowInPlaceIsWrittenOnEnter) {
    add_user(&UserFileRecord::BillingCraftRight);
    steps["BrowsePRBCraft"] = [](WindowView& view) {
        auto* list = table_of(view, "?BROWSE:1");
        ASSERT_NE(list, nullptr);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Insert);
        auto* code = qobject_cast<QLineEdit*>(view.widget_of(framework::EditInPlace::control_name(1)));
        ASSERT_NE(code, nullptr);
        ASSERT_TRUE(code->isVisible()) << "the row's cells open for typing";
        EXPECT_TRUE(code->hasFocus());
        QTest::keyClicks(code, "elec");
        auto* description = qobject_cast<QLineEdit*>(view.widget_of(framework::EditInPlace::control_name(2)));
        // the cells lie just under the list, each under its column
        const auto left_of = [&](QWidget* w) { return w->mapTo(&view, QPoint(0, 0)); };
        const QPoint column2 =
            list->viewport()->mapTo(&view, QPoint(list->horizontalHeader()->sectionViewportPosition(1), 0));
        EXPECT_EQ(left_of(description).x(), column2.x());
        EXPECT_GE(left_of(code).y(), left_of(list).y() + list->height());
        EXPECT_LT(left_of(code).y(), left_of(list).y() + list->height() + 20);
        description->setFocus();
        QTest::keyClicks(description, "wiring crew");
        auto* rate = qobject_cast<QLineEdit*>(view.widget_of(framework::EditInPlace::control_name(3)));
        rate->setFocus();
        QTest::keyClicks(rate, "-12.5");
        QTest::keyClick(rate, Qt::Key_Return);  // the row is written, its cells close
        EXPECT_FALSE(code->isVisible());
        ASSERT_EQ(list->model()->rowCount(), 1);
        EXPECT_EQ(list->model()->index(0, 2).data().toString().trimmed(), "-12.50");
        view.act([](framework::WindowDriver& d) { d.close(); });
    };
    run_on_screen("BrowsePRBCraft");
    PRBC = PRBCraftRecord{};
    PRBC.Craft = "ELEC";
    ASSERT_EQ(Access_PRBCraft().TryFetch(PRBC_KEYCRAFT), data::Level::Benign);
    EXPECT_EQ(PRBC.Description.clip(), "wiring crew");
    EXPECT_EQ(PRBC.BILLRATE.to_string(), "-12.5");
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front();
}

TEST_F(BatchesOnScreen, APayPackageTreeOpensAtItsExpanderAndAnItemIsPickedWithTheMouse) {
    PRPP = PRPayPakRecord{};
    ASSERT_EQ(Access_PRPayPak().PrimeRecord(), data::Level::Benign);
    PRPP.Description = "Site crew";
    ASSERT_EQ(Access_PRPayPak().TryInsert(), data::Level::Benign);
    ASSERT_EQ(Access_PRPayItm().PrimeRecord(), data::Level::Benign);
    PRPI.PAYPAKID = PRPP.RECORDID;
    PRPI.Description = "Per diem";
    PRPI.RATE = 40;
    PRPI.UNITNAME = "Day";
    ASSERT_EQ(Access_PRPayItm().TryInsert(), data::Level::Benign);
    steps["SelectPayPak"] = [](WindowView& view) {
        auto* tree = table_of(view, "?RELTREE");
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->model()->rowCount(), 2) << "the heading and the closed package";
        const QRect package = cell_rect(view, "?RELTREE", 2);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          QPoint(package.left() + 4, package.center().y()));
        ASSERT_EQ(tree->model()->rowCount(), 3) << "the expander opened the package";
        EXPECT_NE(tree->model()->index(2, 0).data().toString().indexOf("Per diem"), -1);
        click_row(view, "?RELTREE", 3);
        EXPECT_EQ(view.manager().window().control("?RELTREE").choice, 3);
        EXPECT_TRUE(tree->selectionModel()->isRowSelected(2, {}));
        click(view, "?CANCEL");
    };
    EXPECT_EQ(run_on_screen("SelectPayPak"), framework::RequestCancelled);
}

}  // namespace
}  // namespace qal::desktop::testing
