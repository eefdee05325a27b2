// The union transactions of posted paychecks: what the posting wrote for the fixture's union
// payroll, and the union transaction windows over them.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/USERLOG.h"
#include "platform/framework/keys.h"
#include "platform/framework/send_to.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/files.h"
#include "reports/compliance/union/tests/union_fixture.h"

namespace qal::reports::compliance::unions::testing {
namespace {

using data::Level;

using framework::WindowDriver;

class UnionTransactionsTest : public UnionTest {
  protected:
    // Opens the window, runs the script on it, closes it.
    void in_window(const std::function<void(WindowDriver&)>& script, int request = framework::NoRequest) {
        session.next_window("BrowsePRUnTran", [script](WindowDriver& d) {
            script(d);
            if (d.is_open()) d.press("?CLOSE");
        });
        (void)open("BrowsePRUnTran", request);
    }
    static std::uint16_t line_table(std::uint32_t trans) {
        auto& det = Access_PRDetail();
        det.Set(PRDET_KEYDETAILID);
        while (det.Next() == Level::Benign)
            if (PRDET.TransID == static_cast<std::int32_t>(trans)) return PRDET.FRTable;
        return 0xFFFF;
    }
    static int log_lines(const std::string& part) {
        int n = 0;
        auto& log = Access_USERLOG();
        log.Set();
        while (log.Next() == Level::Benign)
            if (USL.Action.str().find(part) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(UnionTransactionsTest, PostingWritesOneTransactionPerPaycheckTableAndFringeWithItsCraft) {
    struct Case {
        std::uint32_t employee;
        int week;
        std::uint16_t table, fringe;
        const char *amount, *paid_by, *craft;
    };
    const Case cases[] = {
        {1, 0, kTableJourneyman, 1, "250.00", "Employer", "CARP"},  // 40 h x 6.25
        {1, 1, kTableJourneyman, 2, "155.80", "Employer", "CARP"},  // (32 + 1.5 x 4) x 4.10
        {1, 1, kTableJourneyman, 3, "18.00", "Employee", "CARP"},   // flat
        {2, 1, kTableJourneyman, 1, "125.00", "Employer", "CARP"},  // Bob under union 101 ...
        {2, 1, kTableLaborers, 7, "15.00", "Employer", "LAB"},      // ... and 205: 2.5% of 20 x 30.00
        {3, 1, kTableLaborers, 5, "52.80", "Employee", "LAB"},      // 4% of 1,320.00 gross
        {3, 1, kTableLaborers, 2, "103.40", "Employer", "LAB"},     // (40 + 2 x 2) x 2.35
        {4, 1, kTableBridge, 7, "56.70", "Employer", "CARP"},       // 3% of 42 h x 45.00
        {4, 1, kTableBridge, 5, "113.85", "Employee", "CARP"},      // 5.5% of 2,070.00
        {4, 1, kTableJourneyman, 1, "25.00", "Employer", "CARP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.employee) + " table " + std::to_string(c.table) + " fringe " +
                     std::to_string(c.fringe));
        const std::uint32_t trans = paycheck(c.employee, c.week);
        ASSERT_NE(trans, 0u);
        int found = 0;
        auto& un = Access_PRUnTran();
        un.Set(PRUNTR_KEYRECORDID);
        while (un.Next() == Level::Benign)
            if (PRUNTR.TRANSID == trans && PRUNTR.UnionID == c.table && PRUNTR.FringeID == c.fringe) {
                ++found;
                EXPECT_EQ(PRUNTR.AMOUNT.value(), *Decimal::parse(c.amount));
                EXPECT_EQ(PRUNTR.PAIDBY.clip(), c.paid_by);
                EXPECT_EQ(PRUNTR.CertifiedCraft.clip(), c.craft);
                EXPECT_EQ(PRUNTR.EMPLOYEEID, c.employee);
            }
        EXPECT_EQ(found, 1);
    }
    // Ann's week: three fringes of one table; Eve's salary carries none.
    EXPECT_EQ(union_rows(), 29);
    EXPECT_EQ(paycheck(5, 1) != 0, true);
    EXPECT_EQ(union_amount(kTableLaborers, 3), *Decimal::parse("37.50"));  // Bob, Cy and Sam, once a paycheck
}

TEST_F(UnionTransactionsTest, PaychecksFollowTheTwoLimitsAndTheSheetFollowsThePaycheck) {
    struct Case {
        const char* name;
        bool by_employee;
        const char* employee;  // chosen in the drop list, "" for none
        bool by_date;
        const char* date;
        int rows;
    };
    const Case cases[] = {
        {"no limit", false, "", false, "06/07/24", 7},
        {"employee not chosen yet", true, "", false, "", 0},
        {"one employee", true, "Bob Baker", false, "", 1},
        {"one period end", false, "", true, "06/07/24", 1},
        {"an empty date", false, "", true, "", 0},
        {"both", true, "Ann Able", true, "06/14/24", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int rows = -1;
        in_window([&](WindowDriver& d) {
            if (*c.date) d.type("?DATELIM", c.date);
            if (*c.employee) d.choose("?EMPLIM", c.employee);
            d.check("?LIMBYEMP", c.by_employee).check("?LIMBYDATE", c.by_date);
            rows = d.rows("?BROWSE:1");
        });
        EXPECT_EQ(rows, c.rows);
    }
    // Newest period first; Ann's last week has three fringes of one table, Bob's week two tables.
    in_window([&](WindowDriver& d) {
        ASSERT_EQ(d.cell("?BROWSE:1", 1, 3), "6/14/24");
        EXPECT_EQ(d.rows("?LIST:UNION"), 3);
        EXPECT_EQ(d.cell("?LIST:UNION", 1, 2), "Carpenters Journeyman");
        EXPECT_EQ(d.rows("?LIST:DETAIL"), 1);
        d.select_row("?BROWSE:1", 3);
        EXPECT_EQ(d.rows("?LIST:UNION"), 8);
        EXPECT_EQ(d.rows("?LIST:DETAIL"), 2);
        d.select_row("?BROWSE:1", 6);  // Eve's salary: no union transaction, nothing to send
        EXPECT_EQ(d.rows("?LIST:UNION"), 0);
        EXPECT_FALSE(d.enabled("?SENDTO"));
        d.choose("?SHEET1", 2);
        EXPECT_EQ(d.cell("?LIST:DETAIL", 1, 7), "");
    });
}

TEST_F(UnionTransactionsTest, CountsShowUnderTheListsPrintOpensTheListingsAndViewingOffersNoChange) {
    GLO.RECORDCOUNTS = 1;
    in_window([](WindowDriver& d) {
        EXPECT_EQ(d.text("?PAYCHECKCOUNT"), "7 Records");
        EXPECT_EQ(d.text("?UNIONCOUNT"), "3 Records");
        d.choose("?SHEET1", 2);
        EXPECT_EQ(d.text("?DETAILCOUNT"), "1 Record");
        d.choose("?SHEET1", 1).select_row("?BROWSE:1", 6);
        EXPECT_EQ(d.text("?UNIONCOUNT"), "0 Records");
    });
    GLO.RECORDCOUNTS = 0;
    // The listings' saved definitions open from here.
    bool listings = false;
    session.next_window("BrowsePRUnTransListLimits", [&listings](WindowDriver& l) {
        listings = true;
        l.close();
    });
    in_window([](WindowDriver& d) { d.press("?PRINT"); });
    EXPECT_TRUE(listings);
    in_window(
        [](WindowDriver& d) {
            EXPECT_FALSE(d.visible("?UNIONCOUNT"));
            for (const char* c : {"?INSERT", "?CHANGE", "?DELETE"}) EXPECT_FALSE(d.visible(c)) << c;
            d.choose("?SHEET1", 2);
            EXPECT_FALSE(d.visible("?CHANGE:2"));
        },
        framework::ViewRecord);
}

TEST_F(UnionTransactionsTest, AnAddedTransactionIsThePaychecksEmployeesAndTheFormShowsItsOwnNames) {
    const std::uint32_t trans = paycheck(1, 1);
    session.next_window("UpdatePRUnTran", [](WindowDriver& f) {
        EXPECT_EQ(f.window().title, "Adding a Union Transaction  (New)");
        f.type("?PRUNTR:UNIONID", "1").type("?PRUNTR:FRINGEID", "2").type("?PRUNTR:AMOUNT", "12.34");
        EXPECT_EQ(f.text("?PRF:DESCRIPTION"), "Pension");
        f.press("?OK");
    });
    session.next_window("UpdatePRUnTran", [](WindowDriver& f) {
        EXPECT_EQ(f.window().title, "Changing a Union Transaction  (Period Ending  6/14/24)");
        // the names of the ids the transaction holds, fetched as it opens
        EXPECT_FALSE(f.text("?PRUT:DESCRIPTION").empty());
        EXPECT_FALSE(f.text("?PRF:DESCRIPTION").empty());
        f.press("?CANCEL");
    });
    in_window([&](WindowDriver& d) {
        d.press("?INSERT");
        EXPECT_EQ(d.rows("?LIST:UNION"), 4);
        d.select_row("?LIST:UNION", 1);
        d.press("?CHANGE");
    });
    int found = 0;
    auto& un = Access_PRUnTran();
    un.Set(PRUNTR_KEYRECORDID);
    while (un.Next() == Level::Benign)
        if (PRUNTR.AMOUNT.value() == *Decimal::parse("12.34")) {
            ++found;
            EXPECT_EQ(PRUNTR.TRANSID, trans);
            EXPECT_EQ(PRUNTR.EMPLOYEEID, 1u);
            EXPECT_EQ(PRUNTR.UnionID, kTableJourneyman);
            EXPECT_EQ(PRUNTR.FringeID, 2);
        }
    EXPECT_EQ(found, 1);
}

TEST_F(UnionTransactionsTest, ALinesWageTableChangesInPlaceOnlyToATableOnFileAndIsLogged) {
    GLO.LOGUSERACTIVITY = 2;
    const std::uint32_t trans = paycheck(1, 1);
    session.expect_message("Union table 9 is not on file", "Ok");
    in_window([&](WindowDriver& d) {
        d.choose("?SHEET1", 2).select_row("?LIST:DETAIL", 1);
        d.press("?CHANGE:2").type("?EIP:1", "9").press_key(framework::key::Enter);
        // refused: the row stays in edit; Esc gives it up
        d.press_key(framework::key::Esc);
        EXPECT_EQ(line_table(trans), kTableJourneyman);
        d.select_row("?LIST:DETAIL", 1);
        d.press("?CHANGE:2").type("?EIP:1", "2").press_key(framework::key::Enter);
        EXPECT_EQ(d.cell("?LIST:DETAIL", 1, 7), "Laborers");
    });
    GLO.LOGUSERACTIVITY = 0;
    EXPECT_EQ(line_table(trans), kTableLaborers);
    EXPECT_EQ(log_lines("from 1 to 2"), 1);

    // Another user rewrites the line while it is in edit: nothing is written over it.
    session.expect_message("changed or removed by another user", "Ok");
    in_window([&](WindowDriver& d) {
        d.choose("?SHEET1", 2).select_row("?LIST:DETAIL", 1);
        d.press("?CHANGE:2");
        const PRDetailRecord shown = PRDET;
        ASSERT_EQ(Access_PRDetail().TryFetch(PRDET_KEYDETAILID), Level::Benign);
        PRDET.Description = "changed elsewhere";
        ASSERT_EQ(Access_PRDetail().TryUpdate(), Level::Benign);
        PRDET = shown;
        d.type("?EIP:1", "3").press_key(framework::key::Enter);
    });
    EXPECT_EQ(line_table(trans), kTableLaborers);
}

TEST_F(UnionTransactionsTest, AReadOnlyUserLooksButAddsChangesAndDeletesNothing) {
    PRREADONLY = 1;
    const int before = union_rows();
    const std::uint32_t trans = paycheck(1, 1);
    session.always_message("has read only privileges", "Ok");
    session.next_window("UpdatePRUnTran", [](WindowDriver& f) {
        f.type("?PRUNTR:AMOUNT", "99.99").press("?OK");
        EXPECT_TRUE(f.is_open());  // refused, still open
        f.press("?CANCEL");
    });
    in_window([&](WindowDriver& d) {
        d.press("?INSERT");
        d.select_row("?LIST:UNION", 1);
        d.press("?DELETE");
        d.press("?CHANGE");
        d.choose("?SHEET1", 2).select_row("?LIST:DETAIL", 1);
        d.press("?CHANGE:2");
        EXPECT_FALSE(d.visible("?EIP:1"));
    });
    EXPECT_EQ(union_rows(), before);
    EXPECT_EQ(union_amount(kTableJourneyman, 1),
              *Decimal::parse("625.00"));  // 250 + 225 + 125 + 25: unchanged
    EXPECT_EQ(line_table(trans), kTableJourneyman);
}

TEST_F(UnionTransactionsTest, SendToWritesThePaychecksWholeFringeListUnderItsTitle) {
    APPDATAFOLDER = (company.folder() / "appdata").string();
    const std::string file = (company.folder() / "fringes.txt").string();
    session.on_file_dialog("Fringe Benefits for Employee (2) Bob Baker, Period Ending  6/14/2024", file);
    in_window([&](WindowDriver& d) {
        d.select_row("?BROWSE:1", 3);
        d.press("?SENDTO");
    });
    const auto& p = framework::send_to_parameters();
    EXPECT_EQ(p.default_file, join_path(join_path(APPDATAFOLDER, "Dornvale"), "Union Transactions"));
    EXPECT_EQ(read_lines(file).lines.size(), 9u);  // the headings and Bob's eight transactions
    APPDATAFOLDER.clear();
}

}  // namespace
}  // namespace qal::reports::compliance::unions::testing
