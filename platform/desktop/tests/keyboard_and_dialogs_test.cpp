// The keyboard on screen (list keys, Enter, Esc), a progress window's Cancel with its question,
// and the main window's menu of windows by subsystem.
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <regex>

#include "core/module_entry.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRState.h"
#include "platform/desktop/main_window.h"
#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/globals.h"
#include "platform/framework/process_window.h"
#include "testing/module/fresh_company.h"

namespace qal::desktop::testing {
namespace {

class DesktopKeysTest : public qal::testing::ModuleTest {
  protected:
    DesktopKeysTest() {
        core::register_core_procedures();
        SETUPREADONLY = 0;
        for (const auto& [id, name] :
             {std::pair{"AL", "Alabama"}, std::pair{"MD", "Maryland"}, std::pair{"OH", "Ohio"}}) {
            PRS = PRStateRecord{};
            PRS.StateID = id;
            PRS.StateName = name;
            EXPECT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
        }
    }
    AnsweringDesktop desktop;
};

TEST_F(DesktopKeysTest, DownEnterAndEscapeWorkTheListAndItsForm) {
    std::vector<std::string> seen;
    desktop.on_shown([&](framework::WindowManager& w, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        seen.push_back(w.procedure() + " " + view.windowTitle().toStdString());
        if (w.procedure() == "BrowsePRState") {
            auto* table = qobject_cast<QTableView*>(view.widget_of("?BROWSE:1"));
            ASSERT_NE(table, nullptr);
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Down);
            EXPECT_EQ(w.window().control("?BROWSE:1").choice, 3);
            EXPECT_EQ(table->currentIndex().row(), 2) << "the view shows the model's row";
            QTest::keyClick(table, Qt::Key_Return);  // Change on the highlighted row
            QTest::keyClick(table, Qt::Key_Escape);
        } else {
            QTest::keyClick(view.widget_of("?PRS:TAXID"), Qt::Key_Escape);  // cancels the form
        }
        if (w.is_open()) {
            ADD_FAILURE() << w.procedure() << " stayed open";
            view.done(0);
        }
    });
    SessionScope scope(desktop);
    open("BrowsePRState");
    EXPECT_EQ(seen, (std::vector<std::string>{"BrowsePRState State Setup",
                                              "UpdatePRState Changing a State  (Ohio)"}));
}

TEST(DesktopProgress, CancelAsksItsQuestionAndEndsTheJobOnlyWhenConfirmed) {
    AnsweringDesktop desktop;
    desktop.answers = {BUTTON_NO, BUTTON_YES};
    int clicks = 0;
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        auto* cancel = qobject_cast<QPushButton*>(view.widget_of("?CANCEL"));
        ASSERT_NE(cancel, nullptr);
        EXPECT_NE(view.findChild<QProgressBar*>(), nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);  // "No": the job goes on
        ++clicks;
        QTest::qWait(50);                           // a few slices on the window's timer
        QTest::mouseClick(cancel, Qt::LeftButton);  // "Yes": cancelled
        ++clicks;
    });
    SessionScope scope(desktop);
    framework::ProcessWindow w("DesktopProgressTest", "Working...");
    long done = 0;
    w.work = [&](framework::ProcessWindow& p) {
        p.set_progress(++done % 100, 100);
        return true;  // never ends by itself
    };
    w.set_cancel_question("Do you wish to stop?", "Stop?");
    EXPECT_EQ(w.run_process(), framework::ProcessWindow::Outcome::Cancelled);
    EXPECT_EQ(clicks, 2);
    EXPECT_GT(done, 0);
    EXPECT_EQ(desktop.messages,
              (std::vector<std::string>{"Stop?: Do you wish to stop?", "Stop?: Do you wish to stop?"}));
}

// The group a window's item is under: the caption of the bar's menu holding it.
QString group_of(QMenuBar& bar, const char* procedure) {
    for (auto* top : bar.actions())
        if (top->menu())
            for (auto* a : top->menu()->findChildren<QAction*>())
                if (a->objectName() == procedure) return top->text();
    return {};
}

TEST_F(DesktopKeysTest, TheMainMenuListsTheWindowsByGroupAndTitleAndOpensThem) {
    QWidget owner;
    QMenuBar bar(&owner);
    fill_main_menu(bar, owner);
    QStringList titles;
    for (auto* a : bar.actions()) titles << a->text();
    EXPECT_EQ(titles,
              (QStringList{"&File", "&Set-up", "&Employees", "&Timesheets", "&Paychecks", "&Reports",
                           "&Quarterly", "&Year-end", "Co&mpliance", "Emp&loyees' Reports", "&Help"}));
    for (const auto& [procedure, group] :
         std::vector<std::pair<const char*, QString>>{{"BrowseEmpTimeOff", "&Employees"},
                                                      {"BrowsePrintPayStubs", "&Paychecks"},
                                                      {"BrowseEarningsDetailLimits", "&Reports"},
                                                      {"BrowsePRBatch", "&Timesheets"},
                                                      {"BrowsePREmp", "&Employees"},
                                                      {"BrowsePRState", "&Set-up"},
                                                      {"BrowseVacationReportLimits", "Emp&loyees' Reports"},
                                                      {"BrowsePRSummaryLimits", "&Reports"},
                                                      {"PayFederalTaxes", "&Reports"},
                                                      {"Temp940Menu", "&Quarterly"},
                                                      {"BrowseQuarterEndLimits", "&Quarterly"},
                                                      {"BrowseCertifiedLimits", "Co&mpliance"},
                                                      {"BrowseW2Limits", "&Year-end"},
                                                      {"UpdateHealthCoverageReporting", "&Year-end"}})
        EXPECT_EQ(group_of(bar, procedure), group) << procedure;
    QAction* states = nullptr;
    for (auto* a : bar.findChildren<QAction*>()) {
        if (a->objectName() == "BrowsePRState") states = a;
        if (!a->objectName().isEmpty()) {
            EXPECT_NE(a->text(), a->objectName()) << "listed by its title";
        }
    }
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(states->text(), "State Setup");
    // the main window's title: the company and who is signed in
    const std::string company = COMPANYNAME, user = UserID.str();
    COMPANYNAME = "Lakeside Builders";
    UserID = "ADM";
    EXPECT_EQ(main_title(), "Payroll - Lakeside Builders - ADM");
    COMPANYNAME = company;
    UserID = user;
    std::vector<std::string> shown;
    desktop.on_shown([&](framework::WindowManager& w, QWidget& widget) {
        shown.push_back(w.procedure());
        static_cast<WindowView&>(widget).act([](framework::WindowDriver& d) { d.press("?CLOSE"); });
    });
    SessionScope scope(desktop);
    states->trigger();
    EXPECT_EQ(shown, std::vector<std::string>{"BrowsePRState"});
    // File > Exit on Ctrl+Q; Help > About says the release
    auto* exit = bar.findChild<QAction*>("Exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    auto* about = bar.findChild<QAction*>("About");
    ASSERT_NE(about, nullptr);
    const std::size_t before = desktop.messages.size();
    about->trigger();
    ASSERT_EQ(desktop.messages.size(), before + 1);
    EXPECT_TRUE(std::regex_match(desktop.messages.back(),
                                 std::regex(R"(About Payroll: Payroll\|Release [0-9]+\.[0-9]+\.[0-9]+)")))
        << desktop.messages.back();
}

}  // namespace
}  // namespace qal::desktop::testing
