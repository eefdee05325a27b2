// The employee form's lists, their buttons and its tabs, driven through the scripted session.
#include <functional>
#include <set>

#include "employees/EmployeeFormValues.h"
#include "employees/tests/emplists_form_fixture.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/view_manager.h"

namespace qal::employees::testing {
namespace {

using namespace qal::framework;

template <class Fill>
void insert(data::FileManager& file, Fill fill) {
    ASSERT_EQ(file.PrimeRecord(), data::Level::Benign);
    fill();
    ASSERT_EQ(file.TryInsert(), data::Level::Benign) << file.name();
}

// One row of each list for the employee, and one for another employee that no list may show.
void add_rows(std::uint32_t e, const std::string& tag) {
    insert(Access_PREmpTrm(), [&] {
        PRET.EMPLOYEEID = e;
        PRET.REASON = "Seasonal " + tag;
    });
    insert(Access_PRPrior(), [&] {
        PRP.EmployeeID = e;
        PRP.EarningsYear = static_cast<std::uint16_t>(e == 7 ? 2026 : 2019);
    });
    insert(Access_PREmpL(), [&] {
        PREL.EmployeeID = e;
        PREL.LocalityID = "LA" + tag;
    });
    insert(Access_EXPIRE(), [&] {
        EXP.EMPLOYEEID = e;
        EXP.Document = "Licence " + tag;
    });
    ARIC = ARInvCRecord{};
    ARIC.CommissionID = e;
    ARIC.EMPLOYEEID = e;
    ARIC.COMMISSIONAMOUNT = Decimal::from_text(e == 7 ? "12.50" : "99");
    ASSERT_EQ(Access_ARInvC().TryInsert(), data::Level::Benign);
    insert(Access_Notes(), [&] {
        NOTE.Filename = "PREmp";
        NOTE.EntityID = std::to_string(e);
        NOTE.HEADING = "Subject " + tag;
    });
    insert(Access_PREmpDep(), [&] {
        PREP.EMPLOYEEID = e;
        PREP.FirstName = "Tom";
        PREP.MiddleInitial = "J";
        PREP.LastName = "Lee" + tag;
    });
    insert(Access_PREmpHst(), [&] {
        PREH.EMPLOYEEID = e;
        PREH.Type = "Manual";
        PREH.Description = "Hired " + tag;
    });
    insert(Access_PRTrans(), [&] {
        PRTR.EmployeeID = e;
        PRTR.CheckNo = "100" + tag;
    });
    insert(Access_Images(), [&] {
        IMG.Type = "PREmp";
        IMG.NUMERICID = e;
        IMG.CAPTION = "Contract " + tag;
        IMG.IMAGETYPE = "PDF";
    });
}

struct Shown {
    int tab;
    const char* list;
    int column;
    const char* expected;
};

class EmpListsFormTest : public EmpListsFormFixture {
  protected:
    void SetUp() override {
        store_employee(8, "Other", "Person");
        store_employee(7, "Ann", "Lee");
        add_dictionary(1, "Flat Amount");
        add_dictionary(2, "Percent of Net");
        add_dictionary(3, "Percent of Gross");
        add_dictionary(4, "Percent of Gross", 1);
    }
    void TearDown() override {
        COUNTRY.clear();
        EmpListsFormFixture::TearDown();
    }
    int change(std::function<void(WindowDriver&)> body) {
        fetch_employee(7);
        return open_form(ChangeRecord, [body](WindowDriver& w) {
            body(w);
            if (w.is_open()) w.press("?CANCEL");
        });
    }
    static std::string deduction_order(std::uint32_t employee) {
        std::string out;
        data::View rows(Access_PREmpD());
        rows.Order(PRED_KEYEMPLOYEEPRIORITY);
        rows.Range({Value(static_cast<long long>(employee))});
        EXPECT_EQ(rows.Open(), data::Level::Benign);
        while (rows.Next() == data::Level::Benign)
            out += (out.empty() ? "" : " ") + std::to_string(PRED.DedNumber);
        return out;
    }
};

TEST_F(EmpListsFormTest, EachListShowsOnlyTheEmployeesRows) {
    add_rows(8, "B");
    add_rows(7, "A");
    add_deduction(8, 3);
    add_deduction(7, 1);
    add_state(8, "NV");
    add_state(7, "CA");
    const Shown lists[] = {
        {2, "?LIST:3", 3, "Seasonal A"},      {4, "?LIST:5", 2, "Ded 1"},
        {5, "?PRPRIORLIST", 1, "2026"},       {6, "?BROWSE:PREMPS", 1, "CA"},
        {6, "?BROWSE:2", 1, "LAA"},           {7, "?LIST:DOCUMENTS", 1, "Licence A"},
        {7, "?LIST:COMMISSIONS", 3, "12.50"}, {8, "?LIST:4", 4, "Subject A"},
        {8, "?LIST:2", 1, "Tom J. LeeA"},     {9, "?LIST", 6, "Hired A"},
        {9, "?PAYHISTORYLIST", 6, "100A"},    {10, "?IMAGELIST", 1, "Contract A"},
    };
    change([&](WindowDriver& w) {
        for (const auto& l : lists) {
            w.choose("?CURRENTTAB", l.tab);
            EXPECT_EQ(w.rows(l.list), 1) << l.list;
            EXPECT_EQ(column(w, l.list, l.column), l.expected) << l.list;
        }
    });
}

TEST_F(EmpListsFormTest, DeductionCellsShowRateTypeAndTheYearsFigures) {
    add_deduction(7, 3, 5);
    add_deduction(7, 1, 25);
    add_deduction(7, 4, 2);
    insert(Access_PRPriorD(), [] {
        PRPD.EmployeeID = 7;
        PRPD.DedNumber = 4;
        PRPD.EARNINGSYEAR = 2026;
        PRPD.QUARTER1USER = Decimal::from_text("1");
        PRPD.MATCHQUARTER1USER = Decimal::from_text("40.25");
        PRPD.MATCHYEARUSER = Decimal::from_text("80.50");
    });
    change([](WindowDriver& w) {
        form(w).CurrentYear = 2026;
        w.choose("?CURRENTTAB", 4);
        form(w).reset(true);
        EXPECT_EQ(column(w, "?LIST:5", 1), "Standard Deduction|Standard Deduction|Employer Accrual");
        EXPECT_EQ(column(w, "?LIST:5", 3), "5.00%|$25.00|2.00%");
        EXPECT_EQ(w.cell("?LIST:5", 3, 4), "40.25");
        EXPECT_EQ(w.cell("?LIST:5", 3, 8), "80.50");
        EXPECT_EQ(w.cell("?LIST:5", 1, 4), "");  // no figures of the year: blank
    });
}

TEST_F(EmpListsFormTest, OpeningRepairsTheOrderAndMovesKeepIt) {
    add_deduction(7, 1);
    add_deduction(7, 2);
    add_deduction(7, 3);
    change([this](WindowDriver& w) {
        EXPECT_EQ(deduction_order(7), "1 3 2");
        w.choose("?CURRENTTAB", 4);
        EXPECT_EQ(column(w, "?LIST:5", 1), "Standard Deduction|Standard Deduction|Standard Deduction");
        w.select_row("?LIST:5", 2);
        w.press("?MOVEUP");
        EXPECT_EQ(deduction_order(7), "3 1 2");
        EXPECT_EQ(w.cell("?LIST:5", 1, 2), "Ded 3");
        w.select_row("?LIST:5", 2);
        session.expect_message("Cannot Move Down Further", "OK");
        w.press("?MOVEDOWN");
        EXPECT_EQ(deduction_order(7), "3 1 2");
    });
}

TEST_F(EmpListsFormTest, ASavedDeductionTriggersTheRepairOnTheNextEvent) {
    add_deduction(7, 2);
    change([this](WindowDriver& w) {
        add_deduction(7, 1);  // the deduction form added one behind a "Percent of Net"
        DeductionsChanged = true;
        w.choose("?CURRENTTAB", 4);
        EXPECT_FALSE(DeductionsChanged);
        EXPECT_EQ(deduction_order(7), "1 2");
    });
}

// As a clerk adds them: a "Percent of Net" deduction, then another kind, each saved with OK. The
// rows are numbered as they are added, the order is repaired, the moves act on them, and the
// employee opens again.
TEST_F(EmpListsFormTest, DeductionsAddedThroughTheFormAreNumberedRepairedAndMoved) {
    add_dictionary(60, "Percent of Net");
    add_dictionary(20, "Flat Amount");
    add_dictionary(30, "Flat Amount");
    const auto add = [this](WindowDriver& w, const char* number) {
        session.next_window("UpdatePREmployeeDeduction", [number](WindowDriver& d) {
            d.type("?PRED:DEDNUMBER", number);
            d.type("?PRED:RATE", "5");
            d.press("?OK");
        });
        w.press("?INSERTDEDUCTION");
        w.choose("?CURRENTTAB", 4);
    };
    for (int round = 0; round < 2; ++round)
        change([&](WindowDriver& w) {
            w.choose("?CURRENTTAB", 4);
            if (round == 0) {
                add(w, "60");
                add(w, "20");
                add(w, "30");
                EXPECT_EQ(deduction_order(7), "20 30 60");
                EXPECT_EQ(column(w, "?LIST:5", 2), "Flat Amount|Flat Amount|Percent of Net");
                w.select_row("?LIST:5", 2);
                w.press("?MOVEUP");
                EXPECT_EQ(deduction_order(7), "30 20 60");
                w.select_row("?LIST:5", 1);
                session.expect_message("Cannot Move To Bottom", "OK");
                w.press("?MOVEBOTTOM");
                return;
            }
            EXPECT_EQ(deduction_order(7), "30 20 60");
        });
    std::set<std::uint32_t> priorities;
    data::View rows(Access_PREmpD());
    ASSERT_EQ(rows.Open(), data::Level::Benign);
    while (rows.Next() == data::Level::Benign) priorities.insert(PRED.PRIORITY);
    EXPECT_EQ(priorities.size(), 3u);
}

TEST_F(EmpListsFormTest, ReadOnlyUsersCannotAddDeleteOrMove) {
    add_deduction(7, 1);
    add_deduction(7, 3);
    add_state(7, "CA");
    add_state(7, "OR");
    PRREADONLY = 1;
    change([this](WindowDriver& w) {
        EXPECT_EQ(deduction_order(7), "1 3");
        w.choose("?CURRENTTAB", 4);
        w.select_row("?LIST:5", 2);
        for (const char* b : {"?INSERTDEDUCTION", "?CHANGEDEDUCTION", "?DELETEDEDUCTION", "?MOVEUP"}) {
            session.expect_message("Insufficient Access", "OK");
            w.press(b);
        }
        EXPECT_EQ(deduction_order(7), "1 3");
        w.choose("?CURRENTTAB", 6);
        session.expect_message("Insufficient Access", "OK");
        w.press("?MOVESTATEUPBUTTON");
    });
}

TEST_F(EmpListsFormTest, StateMoveButtonsFollowTheNumberOfStates) {
    add_state(7, "CA");
    change([this](WindowDriver& w) {
        w.choose("?CURRENTTAB", 6);
        EXPECT_FALSE(w.visible("?MOVESTATEUPBUTTON"));
        EXPECT_FALSE(w.visible("?MOVESTATEDOWNBUTTON"));
        add_state(7, "OR");
        form(w).reset(true);
        EXPECT_TRUE(w.visible("?MOVESTATEUPBUTTON"));
        EXPECT_TRUE(w.visible("?MOVESTATEDOWNBUTTON"));
    });
}

TEST_F(EmpListsFormTest, StatesAddedThroughTheFormMoveUpAndDown) {
    for (const char* id : {"CA", "OR"}) {
        PRS = PRStateRecord{};
        PRS.StateID = id;
        ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
    }
    change([this](WindowDriver& w) {
        w.choose("?CURRENTTAB", 6);
        for (const char* id : {"CA", "OR"}) {
            session.next_window("UpdatePREmployeeStateTax",
                                [id](WindowDriver& f) { f.type("?PRES:STATEID", id).press("?OK"); });
            w.press("?INSERT:PREMPS");
        }
        EXPECT_EQ(column(w, "?BROWSE:PREMPS", 1), "CA|OR");
        EXPECT_TRUE(w.visible("?MOVESTATEUPBUTTON"));
        w.select_row("?BROWSE:PREMPS", 2);
        w.press("?MOVESTATEUPBUTTON");
        EXPECT_EQ(column(w, "?BROWSE:PREMPS", 1), "OR|CA");
        w.select_row("?BROWSE:PREMPS", 1);
        w.press("?MOVESTATEDOWNBUTTON");
        EXPECT_EQ(column(w, "?BROWSE:PREMPS", 1), "CA|OR");
    });
}

TEST_F(EmpListsFormTest, FederalTabShowsTheHighlightedYear) {
    insert(Access_PRPrior(), [] {
        PRP.EmployeeID = 7;
        PRP.EarningsYear = 2025;
        PRP.YTDFedGrossUser = Decimal::from_text("5000");
    });
    COUNTRY = "Canada";
    change([](WindowDriver& w) {
        w.choose("?CURRENTTAB", 5);
        ASSERT_EQ(w.rows("?LIST1:2"), 15);
        EXPECT_EQ(w.cell("?LIST1:2", 10, 1), "Canada Pension Plan (CPP)");
        EXPECT_EQ(w.cell("?LIST1:2", 4, 7), "5,000.00");
    });
}

TEST_F(EmpListsFormTest, AutomaticHistoryEntriesAreNeverDeleted) {
    insert(Access_PREmpHst(), [] {
        PREH.EMPLOYEEID = 7;
        PREH.Type = "Auto";
    });
    change([this](WindowDriver& w) {
        w.choose("?CURRENTTAB", 9);
        w.select_row("?LIST", 1, 2);
        session.expect_message("Cannot Delete", "OK");
        w.press("?DELETEHISTORY");
        EXPECT_EQ(w.rows("?LIST"), 1);
    });
}

TEST_F(EmpListsFormTest, HistoryTagsLastWhileTheTabIsShownNoteTagsStay) {
    add_rows(7, "A");
    insert(Access_PREmpHst(), [] {
        PREH.EMPLOYEEID = 7;
        PREH.Type = "Manual";
    });
    change([](WindowDriver& w) {
        w.choose("?CURRENTTAB", 8);
        w.select_row("?LIST:4", 1, 2);  // a click beside the tag column does not tag
        EXPECT_EQ(TAGQUE2.records(), 0u);
        w.select_row("?LIST:4", 1, 1);
        EXPECT_EQ(TAGQUE2.records(), 1u);
        EXPECT_EQ(w.look("?LIST:4", 1, 1).icon, 3);
        w.choose("?CURRENTTAB", 9);
        w.press("?DASTAGALL");
        EXPECT_EQ(TAGQUE.records(), 2u);
        EXPECT_EQ(w.cell("?LIST", 1, 1), "*");
        w.choose("?CURRENTTAB", 8);
        EXPECT_EQ(TAGQUE.records(), 0u);
        EXPECT_EQ(TAGQUE2.records(), 1u);
        w.press("?DASUNTAGALL:2");
        EXPECT_EQ(TAGQUE2.records(), 0u);
    });
    EXPECT_EQ(TAGQUE2.records(), 0u);
}

TEST_F(EmpListsFormTest, WizardPagesOverHiddenTabsAndFinishesOnTheLast) {
    change([](WindowDriver& w) {
        w.window().control("?TAB:4").hidden = true;
        w.check("?ENTRYWIZARD", true);
        EXPECT_TRUE(w.visible("?NEXT"));
        EXPECT_EQ(w.text("?OK"), "&Finish");
        EXPECT_FALSE(w.enabled("?OK"));
        EXPECT_FALSE(w.enabled("?BACK"));
        w.press("?NEXT").press("?NEXT");
        EXPECT_EQ(form(w).WizardTab, 3);
        EXPECT_EQ(w.text("?TABTITLE"), "Rates");
        w.press("?NEXT");
        EXPECT_EQ(form(w).WizardTab, 5);
        EXPECT_EQ(w.window().control("?CURRENTTAB").choice, 5);
        w.press("?BACK");
        EXPECT_EQ(form(w).WizardTab, 3);
        for (int i = 0; i < 6; ++i) w.press("?NEXT");
        EXPECT_EQ(form(w).WizardTab, 10);
        EXPECT_TRUE(w.enabled("?OK"));
        EXPECT_FALSE(w.enabled("?NEXT"));
        w.check("?ENTRYWIZARD", false);
        EXPECT_FALSE(w.visible("?NEXT"));
        EXPECT_EQ(w.text("?OK"), "&OK");
        EXPECT_TRUE(w.enabled("?OK"));
    });
}

TEST_F(EmpListsFormTest, WizardCannotPassAHiddenLastTab) {
    change([](WindowDriver& w) {
        w.window().control("?TAB:10").hidden = true;
        w.check("?ENTRYWIZARD", true);
        for (int i = 0; i < 9; ++i) w.press("?NEXT");  // the last press finds only the hidden tab
        EXPECT_EQ(form(w).WizardTab, 9);
        EXPECT_FALSE(w.enabled("?NEXT"));
        EXPECT_FALSE(w.enabled("?OK"));
    });
}

TEST_F(EmpListsFormTest, HelpOpensAtTheTabShown) {
    change([](WindowDriver& w) {
        w.choose("?CURRENTTAB", 10);
        w.press("?HELP");
    });
    ASSERT_FALSE(session.help_topics().empty());
    EXPECT_EQ(session.help_topics().back(), "html/PR_Employees.htm#pr_history_notes_tab");
}

TEST_F(EmpListsFormTest, MaritalStatusFollowsTheChoice) {
    change([](WindowDriver& w) {
        auto& box = control_on(w, ControlKind::DropList, "?MARITALSTATUS", "?TAB:2");
        if (box.items.empty()) box.items = {{"Single", Value("Single")}, {"Married", Value("Married")}};
        w.choose("?CURRENTTAB", 2);
        w.choose("?MARITALSTATUS", "Married");
        EXPECT_EQ(PRE.MaritalStatus, 1);
        w.choose("?MARITALSTATUS", "Single");
        EXPECT_EQ(PRE.MaritalStatus, 0);
    });
}

}  // namespace
}  // namespace qal::employees::testing
