// Deductions: the form's checks and codes, the in-use guard of the list, the rename of the
// deduction in saved "Earnings Detail" definitions.
#include "platform/data/records/CRDETAIL.h"
#include "platform/data/records/CRHeader.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/Systems.h"
#include "setup/tests/dictionary_fixture.h"

namespace qal::setup::testing {
namespace {

using namespace framework;

class DeductionTest : public DictionaryTest {
  protected:
    static void add_deduction(int number, const char* description, int accrual = 0) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
        PRD.Description = description;
        PRD.GLAccount = "2100";
        PRD.MatchGLAccount = "5100";
        PRD.TYPE = "Flat Amount";
        PRD.LIMITBASE = "Deduction";
        PRD.ACCRUAL = static_cast<std::uint8_t>(accrual);
        ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
    }
    static bool fetch(int number) {
        PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
        return Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign;
    }
    static void carry(std::uint32_t employee, int number) {
        PRED = PREmpDRecord{};
        PRED.EmployeeID = employee;
        PRED.DedNumber = static_cast<std::uint16_t>(number);
        ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
    }
    static void employee(std::uint32_t id, const char* name) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.FullName = name;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
};

TEST_F(DeductionTest, ADeductionThatEmployeesCarryIsNotDeleted) {
    add_deduction(7, "Union Dues");
    employee(30, "Carla Reyes");
    employee(10, "Abe Moss");
    carry(30, 7);
    carry(10, 7);
    carry(20, 7);  // no such employee
    carry(10, 8);
    GLO.LOGUSERACTIVITY = 2;
    GLO.LISTBOXGREENBAR = 9;
    session.on_window("BrowsePRDed", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 1);
        w.close();
    });
    session.on_window("Cannot Delete Deduction", [](WindowDriver& d) {
        ASSERT_EQ(d.rows("?LIST1"), 3);
        EXPECT_EQ(d.cell("?LIST1", 1, 2), "Abe Moss");
        EXPECT_EQ(d.cell("?LIST1", 2, 2), "Employee Not Found");
        EXPECT_EQ(d.cell("?LIST1", 3, 2), "Carla Reyes");
        for (int column : {1, 2}) {  // odd entries on the green bar, even ones plain
            EXPECT_EQ(d.look("?LIST1", 1, column).bg, 9);
            EXPECT_EQ(d.look("?LIST1", 2, column).bg, -1);
        }
        d.press("?OK");
    });
    open("BrowsePRDed");
    EXPECT_TRUE(fetch(7));
    EXPECT_TRUE(log_actions().empty());
}

TEST_F(DeductionTest, AFreeDeductionIsDeletedAfterTheQuestionAndLogged) {
    add_deduction(5, "Uniforms");
    GLO.LOGUSERACTIVITY = 2;
    session.expect_message("Are you sure you want to delete", "&Yes");
    session.on_window("BrowsePRDed", [](WindowDriver& w) {
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 2), "Standard Deduction");
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 5), "2100");
        w.select_row("?BROWSE:1", 1).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 0);
        EXPECT_FALSE(w.enabled("?SENDTO"));
        w.close();
    });
    open("BrowsePRDed");
    EXPECT_FALSE(fetch(5));
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Deleted Deduction (5) Uniforms"});
}

TEST_F(DeductionTest, OkChecksInOrderAndCodesAreStored) {
    add_accounts({"2200", "5200"});
    add_vendor_and_batch(12, 3);
    GLO.LOGUSERACTIVITY = 2;
    session.expect_message("Missing Batch Number", "OK")
        .expect_message("Confirm No Batching of Employer Portion", "&Fix")
        .expect_message("Confirm No Batching of Employer Portion", "&Continue");
    session.on_window("BrowsePRDed", [](WindowDriver& w) { w.press("?INSERT").close(); });
    session.on_window("Adding a Standard Deduction  (New)", [](WindowDriver& f) {
        EXPECT_EQ(f.text("?PRD:TYPE"), "Flat Amount");
        f.press("?OK");  // number 0: nothing happens
        ASSERT_TRUE(f.is_open());
        f.type("?PRD:DEDNUMBER", "401").type("?PRD:DESCRIPTION", "Retirement").type("?PRD:GLACCOUNT", "2200");
        f.type("?PRD:VENDORID", "12").press("?OK");
        EXPECT_EQ(f.window().focus(), f.window().number("?PRD:APBATCHID"));
        f.type("?PRD:APBATCHID", "3").check("?PRD:EMPLOYERMATCH", true).type("?PRD:MATCHGLACCOUNT", "5200");
        f.choose("?BOX12DESCRIPTION", "D  401(k)")
            .choose("?BOX12EMPLOYERDESCRIPTION", "Box 14 - Description:");
        EXPECT_TRUE(f.visible("?PRD:BOX14EMPLOYERDESCRIPTION"));
        f.choose("?LOC:MATCHLIMITBASE", "Dollar Amount").check("?LOC:BASEDONYTD", true);
        f.choose("?PRD:LIMITBASE", "Gross Wage");
        EXPECT_FALSE(f.enabled("?PRD:REDUCELIMIT"));
        f.press("?OK");  // Fix
        ASSERT_TRUE(f.is_open());
        f.press("?OK");  // Continue
        EXPECT_FALSE(f.is_open());
    });
    open("BrowsePRDed");
    ASSERT_TRUE(fetch(401));
    EXPECT_EQ(PRD.BOX12CODE.clip(), "D");
    EXPECT_EQ(PRD.BOX12EMPLOYERCODE.clip(), "14");
    EXPECT_EQ(PRD.MATCHLIMITCODE, 3);
    EXPECT_EQ(PRD.LIMITBASE.clip(), "Gross");
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Added Deduction (401) Retirement"});
}

TEST_F(DeductionTest, AnAccrualNeedsItsOwnAccountAndDirectDepositTakesWagesPayable) {
    SYS = SystemsRecord{};
    SYS.WAGESPAYABLE = "2500";
    ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    add_accounts({"5300"});
    add_deduction(9, "Bank", 0);
    PRD.DIRECTDEPOSIT = 1;
    ASSERT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
    add_deduction(12, "Health", 1);
    PRD.MatchGLAccount = "";
    ASSERT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
    session.expect_message("Missing GL Account", "OK");
    session.on_window("BrowsePRDed", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?CHANGE").select_row("?BROWSE:1", 2).press("?CHANGE").close();
    });
    session.next_window("UpdatePRDed", [](WindowDriver& f) {
        EXPECT_EQ(f.text("?PRD:GLACCOUNT"), "2500");
        EXPECT_FALSE(f.enabled("?PRD:GLACCOUNT"));
        f.press("?OK");
    });
    session.next_window("UpdatePRDed", [](WindowDriver& f) {
        EXPECT_TRUE(f.visible("?PRD:MATCHGLACCOUNT:2"));
        f.press("?OK");
        EXPECT_EQ(f.window().focus(), f.window().number("?PRD:MATCHGLACCOUNT:2"));
        f.type("?PRD:MATCHGLACCOUNT:2", "5300").press("?OK");
    });
    open("BrowsePRDed");
    ASSERT_TRUE(fetch(9));
    EXPECT_EQ(PRD.GLAccount.clip(), "2500");
    ASSERT_TRUE(fetch(12));
    EXPECT_EQ(PRD.MatchGLAccount.clip(), "5300");
}

TEST_F(DeductionTest, ARenamedDeductionIsRenamedInEarningsDetailDefinitions) {
    add_deduction(7, "Union Dues");
    const auto header = [](std::uint32_t id, const char* report, const std::string& text) {
        CRH = CRHeaderRecord{};
        CRH.ReportID = id;
        CRH.ReportName = report;
        CRH.ReportText = text;
        ASSERT_EQ(Access_CRHeader().TryInsert(), data::Level::Benign);
    };
    header(1, "Earnings Detail", "{Union Dues} + {union dues} - {Union Dues}");
    header(2, "Payroll Summary", "{Union Dues}");
    header(3, "Earnings Detail", std::string(1990, 'x') + "{Union Dues}");
    const auto line = [](std::uint32_t id, const char* caption, const char* expression) {
        CRD = CRDETAILRecord{};
        CRD.HeaderID = id;
        CRD.LineCaption = caption;
        CRD.LineExpression = expression;
        ASSERT_EQ(Access_CRDETAIL().TryInsert(), data::Level::Benign);
    };
    line(1, "Union Dues", "{Union Dues}*2");
    line(1, "Union Dues Total", "{Pension}");
    line(2, "Union Dues", "{Union Dues}");
    session.on_window("BrowsePRDed",
                      [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?CHANGE").close(); });
    session.on_window("UpdatePRDed",
                      [](WindowDriver& f) { f.type("?PRD:DESCRIPTION", "Union Dues Local 9").press("?OK"); });
    open("BrowsePRDed");
    std::vector<std::string> texts, lines;
    Access_CRHeader().Set();
    while (Access_CRHeader().Next() == data::Level::Benign) texts.push_back(CRH.ReportText.clip());
    Access_CRDETAIL().Set();
    while (Access_CRDETAIL().Next() == data::Level::Benign)
        lines.push_back(CRD.LineCaption.clip() + "=" + CRD.LineExpression.clip());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "{Union Dues Local 9} + {union dues} - {Union Dues Local 9}");
    EXPECT_EQ(texts[1], "{Union Dues}");
    EXPECT_EQ(texts[2].size(), 2000u);
    EXPECT_EQ(lines, (std::vector<std::string>{"Union Dues Local 9={Union Dues Local 9}*2",
                                               "Union Dues Total={Pension}", "Union Dues={Union Dues}"}));
}

TEST_F(DeductionTest, W2CodesReadBackAsWritten) {
    for (const char* code : {"", "J", "K", "AA", "14"}) {
        add_deduction(1, "Code");
        PRD.BOX12CODE = code;
        ASSERT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
        session.next_window("UpdatePRDed", [](WindowDriver& f) { f.press("?OK"); });
        ASSERT_TRUE(fetch(1));
        EXPECT_EQ(open("UpdatePRDed", ChangeRecord), RequestCompleted) << code;
        ASSERT_TRUE(fetch(1));
        EXPECT_EQ(PRD.BOX12CODE.clip(), code);
        ASSERT_EQ(Access_PRDed().TryDelete(), data::Level::Benign);
    }
}

}  // namespace
}  // namespace qal::setup::testing

namespace qal::setup::testing {
namespace {

TEST_F(DeductionTest, RenumberingADeductionEmployeesCarryIsRefused) {
    add_deduction(10, "Union Dues");
    employee(30, "Carla Reyes");
    carry(30, 10);
    session.expect_message("Referenced From Another File", "OK");
    session.on_window("UpdatePRDed", [](WindowDriver& f) {
        f.type("?PRD:DEDNUMBER", "11").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    ASSERT_TRUE(fetch(10));
    open("UpdatePRDed", ChangeRecord);
    EXPECT_TRUE(fetch(10));
    EXPECT_FALSE(fetch(11));
    PRED = PREmpDRecord{};
    Access_PREmpD().Set();
    ASSERT_EQ(Access_PREmpD().Next(), data::Level::Benign);
    EXPECT_EQ(PRED.DedNumber, 10);
}

}  // namespace
}  // namespace qal::setup::testing
