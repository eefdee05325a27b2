// Unions, their wage tables and fringe lines, the copy of fringes and the global pay increase.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "setup/UnionTables.h"
#include "setup/tests/union_fixture.h"

namespace qal::setup::testing {
namespace {

using namespace framework;

TEST(FringeRateText, ShowsEachTypeAsTheTableFormLists) {
    struct Case {
        const char* type;
        double r, o, p;
        const char* text;
    } cases[] = {
        {"W", 2.5, 2.5, 2.5, "$2.5000 per Hour Worked"},
        {"W", 2.5, 2.5, 0, "$2.5000 per Regular and Overtime Hour Worked"},
        {"W", 2.5, 0, 0, "$2.5000 per Regular Hour Worked"},
        {"W", 2.5, 3.75, 0, "$2.5000 / Reg Hr Worked     $3.7500 / Ovt Hr Worked"},
        {"W", 0, 0, 1, "$1.0000 / Prem Hr Worked"},
        {"W", 0, 0, 0, ""},
        {"H", 1.25, 0, 0, "$1.2500 per Hour Paid"},
        {"F", 40, 0, 0, "$40.00 per Pay Period"},
        {"P", 10, 10, 10, "10.000% of Gross Pay"},
        {"R", 150, 0, 0, "All hours times 150.000% of Regular Rate"},
        {"X", 5, 0, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FringeRateText(c.type, c.r, c.o, c.p), c.text) << c.type << c.r;
}

TEST_F(UnionTest, FringeTreeHoldsEveryTableFollowedByItsLines) {
    add_union(1, "Carpenters");
    add_union(2, "Laborers");
    add_table(20, "2", "Laborers A");
    add_table(10, "1", "Carpenters A");
    add_fringe(1, "Health");
    add_fringe(2, "Pension");
    add_line(10, 1, "W");
    add_line(10, 2, "P");
    add_line(20, 2, "F");
    add_line(20, 1, "H");
    BuildFringeTreeQ();
    const auto tree = FringeTreeQ();
    ASSERT_EQ(tree.size(), 6u);
    EXPECT_EQ(tree[0].text, "Union 1 Table 10 - Carpenters A");
    EXPECT_EQ(tree[1].text, "    (1) Health");
    EXPECT_EQ(tree[1].type_text, "Hours Worked");
    EXPECT_EQ(tree[2].type_text, "Percent of Gross");
    EXPECT_EQ(tree[3].table_id, 20);
    EXPECT_EQ(tree[3].fringe_id, 0);
    EXPECT_EQ(tree[4].state, FringeTreeRow::Line);
    EXPECT_EQ(tree[5].rate, Decimal::from_text("1.5"));
}

TEST_F(UnionTest, UnionListRefusesWithoutTheSetUpRightAndLogsADeleteOnlyOnceDone) {
    add_user(0);
    add_union(7, "Iron Workers");
    session.expect_message("Access Denied", "OK");
    session.next_window("BrowsePRUnHd", [](WindowDriver& w) {
        w.press("?INSERT");
        w.close();
    });
    open("BrowsePRUnHd");

    Access_UserFile().TryFetch(USR_KEYUSERID);
    USR.SetupChangeRight = 1;
    ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
    GLO.LOGUSERACTIVITY = 2;
    session.expect_message("Confirm Delete", "No").expect_message("Confirm Delete", "Yes");
    session.next_window("BrowsePRUnHd", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 1);
        w.press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 0);
        w.close();
    });
    open("BrowsePRUnHd");
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Deleted Union (7) Iron Workers"});
}

TEST_F(UnionTest, PayIncreaseButtonReadsTheWageRightAfresh) {
    add_user(1, 0);
    session.expect_message("Insufficient Access Level", "OK");
    session.on_window("BrowsePRUnHd", [](WindowDriver& w) {
        w.press("?PAYINCREASES");
        w.close();
    });
    open("BrowsePRUnHd");
    ASSERT_EQ(session.message_transcript().size(), 1u);
    EXPECT_NE(session.message_transcript()[0].find(
                  "User Ada Admin is not allowed to view or modify|employee wage rate information."),
              std::string::npos)
        << session.message_transcript()[0];
}

TEST_F(UnionTest, UnionFormAddsATableWithItsLineAndLogsBoth) {
    add_user(1);
    add_union(3, "Electricians");
    add_fringe(5, "Vacation", "Employee", 12);
    GLO.LOGUSERACTIVITY = 2;
    session.on_window("BrowsePRUnHd", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2).press("?CHANGE");
        w.close();
    });
    session.on_window("UpdatePRUnHd", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing a Union");
        f.press("?INSERT:2");
        EXPECT_EQ(f.rows("?BROWSE:2"), 1);
        f.press("?OK");
    });
    session.on_window("UpdatePRUnTabl", [](WindowDriver& t) {
        EXPECT_EQ(t.title(), "Adding a Union Table");
        t.type("?PRUT:TABLEID", "31").type("?PRUT:DESCRIPTION", "Inside Wiremen");
        t.press("?INSERT:2");
        EXPECT_EQ(t.cell("?BROWSE:2", 1, 5), "$2.0000 per Hour Paid");
        t.press("?OK");
        EXPECT_FALSE(t.is_open());
    });
    session.on_window("UpdatePRUnDet", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?PRUD:RATE:PROMPT"), "Rate per Hour");
        EXPECT_FALSE(d.visible("?PRUD:OVERTIMERATE"));
        d.type("?PRUD:FRINGEID", "5");  // an employee-paid fringe brings its deduction
        EXPECT_EQ(d.text("?PRUD:DEDNUMBER"), "12");
        EXPECT_EQ(d.text("?PRF:DESCRIPTION"), "Vacation");
        d.type("?PRUD:RATE", "2").press("?OK");
    });
    open("BrowsePRUnHd");
    EXPECT_EQ(lines_of(31), "5:2");
    PRUT.TABLEID = 31;
    ASSERT_EQ(Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID), data::Level::Benign);
    EXPECT_EQ(PRUT.UNIONID.clip(), "3");
    EXPECT_EQ(log_actions(),
              std::vector<std::string>{"Added Table (31) Inside Wiremen to Union (3) Electricians"});
}

TEST_F(UnionTest, FringeLineChecksRefuseInOrder) {
    add_user(1);
    APV.VendorID = 9;
    ASSERT_EQ(Access_APVENDOR().TryInsert(), data::Level::Benign);
    add_table(4, "1", "Base");
    add_fringe(1, "Health");
    add_line(4, 1);
    PRUT.TABLEID = 4;
    FillUsedFringeQ(4, 0);
    session.expect_message("Missing Deduction Number", "OK")
        .expect_message("Duplicate Fringe", "OK")
        .expect_message("Missing Batch Number", "OK");
    session.on_window("UpdatePRUnDet", [](WindowDriver& d) {
        d.press("?PRUD:PAIDBY:RADIO2").press("?OK");  // employee-paid without a deduction
        EXPECT_TRUE(d.is_open());
        d.press("?PRUD:PAIDBY:RADIO1").type("?PRUD:FRINGEID", "1").press("?OK");
        EXPECT_EQ(d.text("?PRUD:FRINGEID"), "");     // the duplicate fringe id is cleared
        d.type("?PRUD:FRINGEID", "257");             // a fringe id above 255 is kept whole
        d.type("?PRUD:VENDORID", "9").press("?OK");  // a vendor without a batch
        EXPECT_TRUE(d.is_open());
        d.type("?PRUD:VENDORID", "");
        d.press("?PRUD:TYPE:RADIO1").type("?PRUD:RATE", "2").press("?OK");
    });
    session.on_window("BrowsePRFringe", [](WindowDriver& p) { p.close(); });
    EXPECT_EQ(open("UpdatePRUnDet", InsertRecord), RequestCompleted);
    EXPECT_EQ(lines_of(4), "1:1.5|257:2");
}

// A typed code no file holds opens the picker, whose cancel keeps the focus on the entry; the
// payment entries' F2 presses their buttons, the deduction's does not.
TEST_F(UnionTest, FringeLineLookUpsOpenTheirPickers) {
    add_user(1);
    APV.VendorID = 9;
    ASSERT_EQ(Access_APVENDOR().TryInsert(), data::Level::Benign);
    add_table(4, "1", "Base");
    PRUT.TABLEID = 4;
    FillUsedFringeQ(4, 0);
    auto count = [this](const char* window) { return std::ranges::count(session.opened(), window); };
    session.always_message("Are you sure you want to cancel", "Yes");
    session.on_window("BrowsePRDed", [](WindowDriver& p) { p.close(); });
    session.on_window("BROWSEAPVENDOR",
                      [](WindowDriver& p) { p.select_row("?BROWSE:1", 1).press("?SELECT"); });
    session.on_window("UpdatePRUnDet", [&count](WindowDriver& d) {
        auto focused = [&d](const char* c) { return d.window().focus() == d.window().number(c); };
        d.type("?PRUD:DEDNUMBER", "7");
        EXPECT_TRUE(focused("?PRUD:DEDNUMBER"));
        EXPECT_EQ(d.text("?PRUD:DEDNUMBER"), "7");
        d.press_key(key::F2);
        d.press("?CALLLOOKUP:DEDNUMBER");
        d.type("?PRUD:VENDORID", "8");
        EXPECT_EQ(d.text("?PRUD:VENDORID"), "9");
        d.type("?PRUD:VENDORID", "").focus("?PRUD:VENDORID").press_key(key::F2);
        EXPECT_EQ(d.text("?PRUD:VENDORID"), "9");
        d.type("?PRUD:VENDORID", "9");
        EXPECT_EQ(count("BROWSEAPVENDOR"), 2);
        d.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRUnDet", InsertRecord), RequestCancelled);
    EXPECT_EQ(count("BrowsePRDed"), 2);  // the typed number and the button, never F2
}

// A new line takes a fringe's defaults when its id is typed or chosen (button or F2), not when
// the picker replaces a typed id that names no fringe; a cancelled choice changes nothing.
TEST_F(UnionTest, FringeLineTakesTheDefaultsOfATypedOrChosenFringe) {
    add_user(1);
    add_table(4, "1", "Base");
    add_fringe(5, "Vacation", "Employee", 12);
    PRUT.TABLEID = 4;
    FillUsedFringeQ(4, 0);
    int picks = 0;
    session.always_message("Are you sure you want to cancel", "Yes");
    session.on_window("BrowsePRFringe", [&picks](WindowDriver& p) {
        if (++picks == 3) {
            p.close();
            return;
        }
        p.select_row("?BROWSE:1", 1).press("?SELECT");
    });
    session.on_window("UpdatePRUnDet", [](WindowDriver& d) {
        d.type("?PRUD:FRINGEID", "9");  // names no fringe: the pick replaces it, bringing nothing
        EXPECT_EQ(d.text("?PRUD:FRINGEID"), "5");
        EXPECT_EQ(d.text("?PRF:DESCRIPTION"), "Vacation");
        EXPECT_EQ(d.text("?PRUD:DEDNUMBER"), "");
        EXPECT_EQ(PRUD.PAIDBY.clip(), "");
        d.focus("?PRUD:FRINGEID").press_key(key::F2);  // chosen: its defaults
        EXPECT_EQ(d.text("?PRUD:DEDNUMBER"), "12");
        EXPECT_EQ(PRUD.PAIDBY.clip(), "Employee");
        d.press("?PRUD:PAIDBY:RADIO1").press("?CALLLOOKUP:FRINGEID");  // cancelled
        EXPECT_EQ(PRUD.PAIDBY.clip(), "Employer");
        d.type("?PRUD:FRINGEID", "5");  // typed: its defaults again
        EXPECT_EQ(PRUD.PAIDBY.clip(), "Employee");
        d.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRUnDet", InsertRecord), RequestCancelled);
    EXPECT_EQ(picks, 3);
}

// The picker is a tree: Ctrl+Right and Ctrl+Left open and close a table, the buttons all of them.
TEST_F(UnionTest, CopyPickerOpensAndClosesItsTables) {
    add_table(1, "1", "Source");
    add_table(2, "1", "Target");
    add_line(1, 7, "H", 3);
    add_line(1, 8, "F", 40);
    add_line(2, 9, "H", 1);
    BuildFringeTreeQ();
    session.next_window("CopyFringes", [](WindowDriver& c) {
        EXPECT_EQ(c.rows("?LIST"), 2);
        c.select_row("?LIST", 1, 2).press_key(key::Ctrl + key::Right);
        EXPECT_EQ(c.rows("?LIST"), 4);
        EXPECT_EQ(c.cell("?LIST", 1, 1), "3");
        c.press_key(key::Ctrl + key::Left);
        EXPECT_EQ(c.rows("?LIST"), 2);
        EXPECT_EQ(c.cell("?LIST", 1, 1), "2");
        c.press("?EXPANDALL");
        EXPECT_EQ(c.rows("?LIST"), 5);
        EXPECT_EQ(c.cell("?LIST", 4, 1), "3");
        c.press("?CONTRACTALL");
        EXPECT_EQ(c.rows("?LIST"), 2);
        c.press("?CANCEL");
    });
    (void)ProcedureTable::instance().call("CopyFringes");
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(UnionTest, CopyReplacesTheLinesAndRefusesTheTableItself) {
    add_table(1, "1", "Source");
    add_table(2, "1", "Target");
    add_line(1, 7, "H", 3);
    add_line(1, 8, "F", 40);
    add_line(2, 9, "H", 1);
    BuildFringeTreeQ();
    session.expect_message("Copy From Existing", "OK").expect_message("Confirm Replacing", "Yes");
    session.next_window("CopyFringes", [](WindowDriver& c) {
        c.select_row("?LIST", 2, 2).press("?SELECT");  // table 2, collapsed under table 1
    });
    session.next_window("CopyFringes", [](WindowDriver& c) {
        c.select_row("?LIST", 1, 1);  // the plus icon opens table 1
        EXPECT_EQ(c.rows("?LIST"), 4);
        EXPECT_EQ(c.cell("?LIST", 1, 1), "3");
        c.select_row("?LIST", 3, 2).press("?SELECT");  // a line row picks its table
    });
    session.on_window("UpdatePRUnTabl", [](WindowDriver& t) {
        t.press("?COPYFRINGES");  // onto itself: refused
        t.press("?COPYFRINGES");
        EXPECT_EQ(t.rows("?BROWSE:2"), 2);
        t.press("?OK");
    });
    PRUT.TABLEID = 2;
    ASSERT_EQ(Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID), data::Level::Benign);
    open("UpdatePRUnTabl", ChangeRecord);
    EXPECT_EQ(lines_of(2), "7:3|8:40");
    EXPECT_EQ(lines_of(1), "7:3|8:40");
}

TEST_F(UnionTest, JobFringesModePrimesTheJobTable) {
    ReportFilter = std::string("Job Fringes") + "1001      " + "CARP      ";
    session.on_window("UpdatePRUnTabl", [](WindowDriver& t) {
        EXPECT_EQ(t.title(), "Adding Fringe Benefits");
        EXPECT_EQ(t.text("?PRUT:DESCRIPTION"), "Job 1001 Craft CARP");
        EXPECT_FALSE(t.visible("?PRUT:REGULARRATE"));
        t.type("?PRUT:TABLEID", "90").press("?OK");
    });
    EXPECT_EQ(open("UpdatePRUnTabl", InsertRecord), RequestCompleted);
    PRUT.TABLEID = 90;
    ASSERT_EQ(Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID), data::Level::Benign);
    EXPECT_EQ(PRUT.JobID.clip(), "1001");
    EXPECT_EQ(PRUT.CERTID.clip(), "CARP");
    EXPECT_TRUE(PRUT.UNIONID.empty());
}

class PayIncreaseTest : public UnionTest {
  protected:
    static void add_employee(std::uint32_t id, const char* last, double r, double o, double p,
                             bool exec = false, std::uint16_t table = 10) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.LastName = last;
        PRE.FullName = last;
        PRE.DefaultUnion = table;
        PRE.RegularRate = r;
        PRE.OvertimeRate = o;
        PRE.PremiumRate = p;
        PRE.Executive = exec ? 1 : 0;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
};

TEST_F(PayIncreaseTest, AppliesThePercentToTaggedEmployeesWithHistory) {
    add_union(1, "Carpenters");
    add_table(10, "1", "Journeyman");
    add_employee(1, "Adams", 25, 37.5, 50);
    add_employee(2, "Baker", 21.17, 0, 0);
    add_employee(3, "Chief", 80, 0, 0, true);  // executive: not for this user
    add_employee(4, "Dunn", 20, 0, 0);
    session.expect_message("Process Complete", "OK");
    session.on_window("GlobalPayIncrease", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?EMPLOYEELIST"), 3);
        w.type("?PERCENTINCREASE", "10");
        EXPECT_EQ(w.cell("?EMPLOYEELIST", 1, 7), "     27.50");
        EXPECT_EQ(w.cell("?EMPLOYEELIST", 1, 8), "     41.25");
        EXPECT_EQ(w.cell("?EMPLOYEELIST", 1, 9), "     55.00");
        w.type("?PERCENTINCREASE", "3");
        EXPECT_EQ(w.cell("?EMPLOYEELIST", 2, 7), "     21.81");
        w.select_row("?EMPLOYEELIST", 3, 1);  // untags Dunn
        w.type("?PERCENTINCREASE", "10").press("?APPLY");
        EXPECT_FALSE(w.enabled("?APPLY"));
        EXPECT_EQ(w.text("?EMPLOYEELIST:PROMPT").substr(0, 31), "Pay Increases have already been");
        EXPECT_EQ(w.cell("?EMPLOYEELIST", 1, 7), "      0.00");
        w.close();
    });
    open("GlobalPayIncrease");
    EXPECT_NE(session.message_transcript().back().find("The system changed the pay rates of 2 employees."),
              std::string::npos);
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    EXPECT_DOUBLE_EQ(PRE.OvertimeRate, 41.25);
    PRE.EmployeeID = 4;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    EXPECT_DOUBLE_EQ(PRE.RegularRate, 20);
    std::vector<std::string> memos;
    Access_PREmpHst().Set(PREH_KEYRECORDID);
    while (Access_PREmpHst().Next() == data::Level::Benign) memos.push_back(PREH.MEMO.clip());
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[0],
              "List of Changes:\r\nRegular Rate changed from 25.00 to 27.50.\r\nOvertime Rate changed from "
              "37.50 to "
              "41.25.\r\nPremium Rate changed from 50.00 to 55.00.");
    EXPECT_EQ(memos[1], "List of Changes:\r\nRegular Rate changed from 21.17 to 23.29.");
}

TEST_F(PayIncreaseTest, RefusesADecreaseBelowZeroAndNotesKeepTheSign) {
    add_union(1, "Carpenters");
    add_table(10, "1", "Journeyman");
    add_employee(1, "Adams", 20, 0, -4);
    session.expect_message("Negative Pay Rates", "OK").expect_message("Process Complete", "OK");
    session.on_window("GlobalPayIncrease", [](WindowDriver& w) {
        w.type("?PERCENTINCREASE", "-150").press("?APPLY");  // 20.00 would become -10.00
        EXPECT_TRUE(w.enabled("?APPLY"));
        w.type("?PERCENTINCREASE", "10").press("?APPLY");
        w.close();
    });
    open("GlobalPayIncrease");
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    EXPECT_DOUBLE_EQ(PRE.RegularRate, 22);
    std::vector<std::string> memos;
    Access_PREmpHst().Set(PREH_KEYRECORDID);
    while (Access_PREmpHst().Next() == data::Level::Benign) memos.push_back(PREH.MEMO.clip());
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_EQ(memos[0],
              "List of Changes:\r\nRegular Rate changed from 20.00 to 22.00.\r\nPremium Rate changed from "
              "-4.00 to -4.40.");
}

TEST_F(PayIncreaseTest, ExecutivesAreListedForUsersWhoMaySeeThem) {
    EXECPR = 1;
    add_union(1, "Carpenters");
    add_table(10, "1", "Journeyman");
    add_employee(3, "Chief", 80, 0, 0, true);
    session.expect_message("No Employees Tagged", "OK");
    session.on_window("GlobalPayIncrease", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?EMPLOYEELIST"), 1);
        w.press("?UNTAGALL").press("?APPLY").close();
    });
    open("GlobalPayIncrease");
}

}  // namespace
}  // namespace qal::setup::testing
