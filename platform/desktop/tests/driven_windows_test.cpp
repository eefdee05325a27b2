// Two windows driven by real Qt events, as a person would: rows picked with the mouse, text
// typed key by key, buttons clicked, keys pressed; then the record written is read back.
#include <QtCore/QAbstractItemModel>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "core/module_entry.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRState.h"
#include "platform/desktop/tests/on_screen.h"
#include "platform/framework/globals.h"
#include "testing/module/fresh_company.h"

namespace qal::desktop::testing {
namespace {

class DrivenWindowTest : public OnScreen<qal::testing::ModuleTest> {
  protected:
    DrivenWindowTest() {
        core::register_core_procedures();
        SETUPREADONLY = 0;
    }
};

TEST_F(DrivenWindowTest, AShiftIsAddedWithTheInsertKeyTypedAndSavedWithAClickOnOk) {
    steps["BrowsePRShift"] = [](WindowView& list) {
        auto* table = qobject_cast<QTableView*>(list.widget_of("?BROWSE:1"));
        ASSERT_NE(table, nullptr);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Insert);  // the form runs inside the key press
        EXPECT_EQ(table->model()->rowCount(), 1);
        EXPECT_EQ(table->model()->index(0, 0).data().toString(), "NIGHT");
        click(list, "?CLOSE");
    };
    steps["UpdatePRShift"] = [](WindowView& form) {
        type(form, "?PRSH:SHIFTID", "NIGHT");
        type(form, "?PRSH:DESCRIPTION", "Night Shift");
        // a right click on an entry shows the window's menu for it
        auto* description = form.widget_of("?PRSH:DESCRIPTION");
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), description->mapToGlobal(QPoint(5, 5)),
                               {});
        QApplication::sendEvent(description, &menu);
        type(form, "?PRSH:REGULARAMOUNT", "abc");  // refused with the window's own message
        EXPECT_EQ(qobject_cast<QLineEdit*>(form.widget_of("?PRSH:REGULARAMOUNT"))->text(), "");
        type(form, "?PRSH:REGULARAMOUNT", "1.50");
        EXPECT_EQ(qobject_cast<QLineEdit*>(form.widget_of("?PRSH:REGULARAMOUNT"))->text(), "1.50");
        click(form, "?OK");
    };
    EXPECT_EQ(run_on_screen("BrowsePRShift"), framework::RequestCompleted);
    ASSERT_EQ(desktop.popups.size(), 1u);
    EXPECT_NE(desktop.popups[0].find("Copy"), std::string::npos) << desktop.popups[0];
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].find("is not a valid entry for this field"), std::string::npos)
        << desktop.messages[0];
    PRSH = PRShiftRecord{};
    PRSH.ShiftID = "NIGHT";
    ASSERT_EQ(Access_PRShift().TryFetch(PRSH_KEYSHIFTID), data::Level::Benign);
    EXPECT_EQ(clip(PRSH.Description.str()), "Night Shift");
    EXPECT_EQ(PRSH.REGULARAMOUNT.to_string(), "1.5");
}

TEST_F(DrivenWindowTest, AStatePickedWithTheMouseIsChangedThroughItsForm) {
    for (const auto& [id, name] : {std::pair{"AL", "Alabama"}, std::pair{"OH", "Ohio"}}) {
        PRS = PRStateRecord{};
        PRS.StateID = id;
        PRS.StateName = name;
        ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
    }
    steps["BrowsePRState"] = [](WindowView& list) {
        auto* table = qobject_cast<QTableView*>(list.widget_of("?BROWSE:1"));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->model()->rowCount(), 2);
        EXPECT_EQ(table->model()->index(1, 1).data().toString(), "Ohio");
        click_row(list, "?BROWSE:1", 2);
        EXPECT_EQ(list.manager().window().control("?BROWSE:1").choice, 2);
        click(list, "?CHANGE");
        click(list, "?CLOSE");
    };
    steps["UpdatePRState"] = [](WindowView& form) {
        EXPECT_EQ(form.windowTitle(), "Changing a State  (Ohio)");
        type(form, "?PRS:TAXID", "31-1234567");
        click(form, "?OK");
    };
    EXPECT_EQ(run_on_screen("BrowsePRState"), framework::RequestCompleted);
    PRS = PRStateRecord{};
    PRS.StateID = "OH";
    ASSERT_EQ(Access_PRState().TryFetch(PRS_KEYSTATEID), data::Level::Benign);
    EXPECT_EQ(clip(PRS.TaxID.str()), "31-1234567");
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front();
}

}  // namespace
}  // namespace qal::desktop::testing
