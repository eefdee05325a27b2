// The employee list on screen: its colours and icons drawn from the cells' looks, a click on a
// column header sorting by it, letters typed on the list finding a name, a right click showing
// the list's menu.
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>

#include "employees/tests/employee_list_fixture.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/desktop/list_model.h"
#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/memory_table.h"

namespace qal::desktop::testing {
namespace {

class EmployeeListOnScreen : public employees::testing::EmployeeListFixture {
  protected:
    std::vector<QString> column(QTableView& table, int column) {
        std::vector<QString> out;
        for (int r = 0; r < table.model()->rowCount(); ++r)
            out.push_back(table.model()->index(r, column).data().toString());
        return out;
    }
    AnsweringDesktop desktop;
};

TEST_F(EmployeeListOnScreen, ColoursIconsHeaderSortAndTypingWorkWithRealEvents) {
    add_user();
    add_employee({1, "Adams", "Al", 1});
    add_employee({2, "Baker", "Bo", 2});
    add_employee({3, "Smith", "Sue"});
    add_employee({4, "Smythe", "Sy"});
    ASSERT_TRUE(employee(1));
    PRE.ATTACHMENTS = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    bool ran = false;
    desktop.on_shown([&](framework::WindowManager& w, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        auto* table = qobject_cast<QTableView*>(view.widget_of("?BROWSE:1"));
        ASSERT_NE(table, nullptr);
        auto* model = table->model();
        ASSERT_EQ(model->rowCount(), 4);
        EXPECT_EQ(column(*table, 1)[0], "Adams, Al");
        // Baker is terminated: red text, as the list's look says
        EXPECT_EQ(model->index(1, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
        EXPECT_FALSE(model->index(0, 0).data(Qt::DecorationRole).isNull()) << "the paper clip of attachments";
        // a click on the name column's header twice: by name, descending
        auto* header = table->horizontalHeader();
        const QPoint name_header(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                                 header->height() / 2);
        EXPECT_FALSE(header->isSortIndicatorShown()) << "no arrow before a click";
        for (int i = 0; i < model->columnCount(); ++i) {  // each heading whole, and as a tip
            const QString heading = model->headerData(i, Qt::Horizontal).toString();
            EXPECT_GE(header->sectionSize(i), header->fontMetrics().horizontalAdvance(heading))
                << heading.toStdString();
            EXPECT_EQ(model->headerData(i, Qt::Horizontal, Qt::ToolTipRole).toString(), heading);
        }
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name_header);
        EXPECT_TRUE(header->isSortIndicatorShown());
        EXPECT_EQ(header->sortIndicatorSection(), 1);
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name_header);
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
        EXPECT_EQ(column(*table, 1),
                  (std::vector<QString>{"Smythe, Sy", "Smith, Sue", "Baker, Bo", "Adams, Al"}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name_header);
        EXPECT_EQ(column(*table, 1)[0], "Adams, Al");
        // letters typed on the list find the last name
        table->setFocus();
        QTest::keyClicks(table, "smy");
        const int row = w.window().control("?BROWSE:1").choice;
        ASSERT_GT(row, 0);
        EXPECT_EQ(model->index(row - 1, 1).data().toString(), "Smythe, Sy");
        EXPECT_EQ(table->currentIndex().row(), row - 1);
        // a right click on a row: the list's own menu
        const QPoint at = table->visualRect(model->index(0, 1)).center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at), {});
        QApplication::sendEvent(table->viewport(), &menu);
        EXPECT_EQ(desktop.popups.size(), 1u);
        view.act([](framework::WindowDriver& d) { d.close(); });
        ran = true;
    });
    SessionScope scope(desktop);
    open("BrowsePREmp");
    EXPECT_TRUE(ran);
}

// Typed where the window put the focus, as a person types after opening it: every key, with or
// without Shift, goes to the one locator, which shows it; Backspace edits it, Esc and a header
// sort empty it.
TEST_F(EmployeeListOnScreen, TheLocatorShowsWhatIsTypedAndIsEditedAndEmptied) {
    add_user();
    add_employee({1, "Adams", "Al"});
    add_employee({2, "Akers", "Ann"});
    add_employee({3, "Akim", "Abe"});
    add_employee({4, "Baker", "Bo"});
    bool ran = false;
    desktop.on_shown([&](framework::WindowManager& w, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        view.activateWindow();
        QApplication::setActiveWindow(&view);
        auto* table = qobject_cast<QTableView*>(view.widget_of("?BROWSE:1"));
        auto* locator = qobject_cast<QLineEdit*>(view.widget_of("?EMPLOYEELOCATOR"));
        ASSERT_TRUE(table && locator);
        const auto highlighted = [&] {
            return table->model()->index(table->currentIndex().row(), 1).data().toString();
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ShiftModifier);
        QTest::keyClicks(QApplication::focusWidget(), "kim");
        EXPECT_EQ(locator->text(), "AKIM");
        EXPECT_EQ(highlighted(), "Akim, Abe");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        EXPECT_EQ(locator->text(), "AK");
        EXPECT_EQ(highlighted(), "Akers, Ann");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(locator->text(), "");
        ASSERT_TRUE(w.is_open()) << "Esc emptied the locator; the list stays";
        QTest::keyClicks(QApplication::focusWidget(), "b");
        EXPECT_EQ(locator->text(), "B");
        auto* header = table->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2));
        EXPECT_EQ(locator->text(), "") << "a new order starts a new locator";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // nothing to empty: closes
        EXPECT_FALSE(w.is_open());
        ran = true;
    });
    SessionScope scope(desktop);
    open("BrowsePREmp");
    EXPECT_TRUE(ran);
}

// A list whose locator has no entry shows what it holds over its own foot.
class NamesList final : public framework::WindowManager {
  public:
    NamesList()
        : WindowManager("DesktopLocatorTest"),
          table_("Names", {{"NAM:ID", Value(0)}, {"NAM:Name", Value("")}},
                 {{"NAM:KeyName", "+NAM:Name", false}}) {
        window_.title = "Names";
        window_.add(framework::ControlKind::List, "?LIST").columns = {{.heading = "Name", .picture = "@s20"}};
        window_.add(framework::ControlKind::Button, "?CLOSE", "Close");
        for (const char* name : {"Adams", "Akers", "Baker"}) table_.append({Value(1), Value(name)});
        list_ = std::make_unique<framework::BrowseList>(*this, "?LIST", table_);
        list_->add_fields({{"NAM:Name"}});
        list_->add_sort_order(framework::SortOrder::by_key("NAM:KeyName"), framework::Locator::Incremental);
        set_close_control("?CLOSE");
    }

  private:
    framework::MemoryTable table_;
    std::unique_ptr<framework::BrowseList> list_;
};

TEST(DesktopLocator, AListWithoutALocatorEntryShowsWhatItsLocatorHolds) {
    AnsweringDesktop desktop;
    NamesList w;
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        view.activateWindow();
        QApplication::setActiveWindow(&view);
        auto* table = view.widget_of("?LIST");
        ASSERT_NE(table, nullptr);
        QTest::keyClicks(QApplication::focusWidget(), "ake");
        auto* shown = table->findChild<QLabel*>("?LIST:LOCATOR");
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->text(), "AKE");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(shown->isVisible());
        view.act([](framework::WindowDriver& d) { d.press("?CLOSE"); });
    });
    SessionScope scope(desktop);
    w.run();
}

// A list's cells as the model gives them to Qt: colours, tags and a tree's levels.
class LookFeed final : public framework::ListFeed {
  public:
    int row_count() const override { return 4; }
    std::string cell(int row, int column) const override {
        return "r" + std::to_string(row) + "c" + std::to_string(column);
    }
    bool marked(int row) const override { return row == 2; }
    framework::CellLook look(int row, int) const override {
        framework::CellLook l;
        if (row == 1) l.fg = 0x0000FF;  // red as 0xBBGGRR
        if (row == 3) l.bg = 0xFF0000;  // blue
        if (row == 4) l.bg = l.fg = 0;  // no colour, as a stripe the user turned off
        return l;
    }
    int level(int row) const override { return row == 1 ? 1 : row == 2 ? 2 : row == 3 ? -1 : 1; }
};

TEST(DesktopListModel, ColoursTagsAndTreeLevelsComeFromTheFeed) {
    ensure_application();
    LookFeed feed;
    framework::Control list(1, framework::ControlKind::Tree, "?TREE", "");
    list.columns = {
        {"One", 40}, {"Insurance & Other", 40, "", framework::Align::Right}, {"Tom && Jerry", 40}};
    list.feed = &feed;
    ListModel model(list);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Insurance & Other");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Tom & Jerry");
    EXPECT_FALSE(model.index(3, 0).data(Qt::BackgroundRole).isValid()) << "0 is no colour, never black";
    EXPECT_FALSE(model.index(3, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(model.index(2, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    EXPECT_TRUE(model.index(1, 0).data(Qt::FontRole).value<QFont>().bold()) << "a tagged row";
    EXPECT_EQ(model.index(0, 0).data().toString(), QString::fromUtf8("\u25BE r1c1"));  // open, a row under it
    EXPECT_EQ(model.index(1, 0).data().toString(), "    r2c1");
    EXPECT_EQ(model.index(2, 0).data().toString(), QString::fromUtf8("\u25B8 r3c1"));  // collapsed
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);
}

}  // namespace
}  // namespace qal::desktop::testing
