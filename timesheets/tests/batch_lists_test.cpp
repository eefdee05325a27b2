// The payroll processing window's lists: batch rows in their manual order with tag marks, repeat
// marks and bold rows, entry rows with type texts, flags and names, job hour totals, stripes,
// record counts, and the start-up housekeeping of the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "core/AccessRights.h"
#include "platform/data/database.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVB.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PROther.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class BatchListsTest : public BatchFixture {};

TEST_F(BatchListsTest, BatchRowsInManualOrderWithRepeatMarksBoldRowsAndCounts) {
    add_batch({.id = 4, .sort = 30, .description = "Weekly crew", .repeating = 1});
    add_batch({.id = 9, .sort = 10, .description = "Office"});
    add_timesheet(1, 4, 100);
    GLO.RECORDCOUNTS = 1;
    GLO.LISTBOXGREENBAR = 200;
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?BROWSE:1"), 2);
        EXPECT_EQ(trimmed(w.cell("?BROWSE:1", 1, 2)), "9");
        EXPECT_EQ(trimmed(w.cell("?BROWSE:1", 1, 3)), "");
        EXPECT_EQ(trimmed(w.cell("?BROWSE:1", 1, 4)), "Office");
        EXPECT_EQ(trimmed(w.cell("?BROWSE:1", 2, 2)), "4");
        EXPECT_EQ(trimmed(w.cell("?BROWSE:1", 2, 3)), "R");
        EXPECT_EQ(w.look("?BROWSE:1", 1, 2).style, 1);  // no entries: normal weight
        EXPECT_EQ(w.look("?BROWSE:1", 2, 2).style, 2);  // entries: bold
        EXPECT_EQ(w.look("?BROWSE:1", 1, 1).icon, 1);   // untagged
        EXPECT_EQ(w.look("?BROWSE:1", 1, 4).bg, 200);   // first row striped
        EXPECT_EQ(w.look("?BROWSE:1", 2, 4).bg, -1);
        EXPECT_EQ(w.text("?LOC:RECORDCOUNTDISPLAYBATCH"), "2 Records");
        EXPECT_TRUE(w.visible("?LOC:RECORDCOUNTDISPLAYBATCH"));
        w.close();
    });
    open("BrowsePRBatch");
}

TEST_F(BatchListsTest, EntryRowsShowTypeFlagsNamesAndCounts) {
    add_batch({.id = 1, .description = "Crew"});
    add_employee(100, "Adams", "John", "Quincy", "Jr");
    add_employee(101, "Baker", "Robert", "Lee", "III", "Bob");
    add_timesheet(1, 1, 100, "T");
    add_line(1, 3);
    add_line(1, 5);
    add_timesheet(2, 1, 101, "H");
    add_timesheet(3, 2, 100, "T");  // another batch
    GLO.RECORDCOUNTS = 1;
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 2);
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 1, 4)), "Adams, John Q. Jr");
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 1, 5)), "T");
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 1, 6)), "");
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 1, 7)), "D");
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 1, 9)), "Timesheet");
        EXPECT_EQ(w.look("?LIST:TIMEBYEMPLOYEE", 1, 1).icon, 2);  // no attachments
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 2, 4)), "Baker, Bob");
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 2, 9)), "Handcheck");
        EXPECT_EQ(w.text("?LOC:RECORDCOUNTDISPLAYEMPLOYEE"), "2 Records");
        // handchecks and voids show every entry of the batch, each with its type text
        w.choose("?SHEET1", 3);
        ASSERT_EQ(w.rows("?LIST:HANDCHECKS"), 2);
        EXPECT_EQ(trimmed(w.cell("?LIST:HANDCHECKS", 1, 6)), "Timesheet");
        w.close();
    });
    open("BrowsePRBatch");
}

TEST_F(BatchListsTest, JobRowsCountPremiumWithOvertime) {
    add_batch({.id = 1});
    PRTHJ = PRTimHdJRecord{};
    ASSERT_EQ(Access_PRTimHdJ().PrimeRecord(), data::Level::Benign);
    PRTHJ.BATCHID = "1";
    PRTHJ.JobID = "J-100";
    PRTHJ.JOBTIMESHEETID = 77;
    ASSERT_EQ(Access_PRTimHdJ().TryInsert(), data::Level::Benign);
    JCH = JCHeaderRecord{};
    JCH.JOBID = "J-100";
    JCH.JOBNAME = "Bridge";
    ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    add_timesheet(1, 1, 100);
    add_line(1, 1, 77, "5", "2", "1");
    add_line(1, 1, 77, "3");
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.choose("?SHEET1", 2);
        ASSERT_EQ(w.rows("?LIST:TIMEBYJOB"), 1);
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYJOB", 1, 2)), "Bridge");
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYJOB", 1, 3)), "8.00");
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYJOB", 1, 4)), "3.00");
        w.close();
    });
    open("BrowsePRBatch");
}

TEST_F(BatchListsTest, OpeningPreparesOtherPayTypesAndEmployees) {
    add_employee(2, "Zed", "Al");
    add_employee(1, "Able", "Bo");
    add_employee(3, "Gone", "Cy", "", "", "", 2);
    add_employee(4, "Idle", "Di", "", "", "", 0);
    PRO = PROtherRecord{};
    ASSERT_EQ(Access_PROther().PrimeRecord(), data::Level::Benign);
    PRO.Description = "taxable other pay";  // another letter case is another type
    ASSERT_EQ(Access_PROther().TryInsert(), data::Level::Benign);
    add_timesheet(1, 1, 1);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        ASSERT_EQ(EmployeeNameList.records(), 3u);
        EXPECT_EQ(EmployeeNameList.at(1).EmployeeID, 0u);  // the blank row first
        EXPECT_EQ(EmployeeNameList.at(2).LastName.clip(), "Able");
        EXPECT_EQ(EmployeeNameList.at(3).LastName.clip(), "Zed");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(EmployeeNameList.records(), 0u);  // freed with the window
    EXPECT_EQ(Access_PROther().Records(), 3);
    for (const auto& [name, type, exempt] :
         {std::tuple{"Taxable Other Pay", 3, 0}, std::tuple{"Non-Taxable Other Pay", 4, 1}}) {
        PRO = PROtherRecord{};
        PRO.Description = name;
        ASSERT_EQ(Access_PROther().TryFetch(PRO_KEYDESCRIPTION), data::Level::Benign) << name;
        EXPECT_EQ(PRO.TIMESHEETTYPE, type);
        EXPECT_EQ(PRO.EXEMPTFEDTAX, exempt);
        EXPECT_EQ(PRO.EXEMPTMEDICARE, exempt);
    }
    // a second opening adds nothing
    session.next_window("BrowsePRBatch", [](WindowDriver& w) { w.close(); });
    open("BrowsePRBatch");
    EXPECT_EQ(Access_PROther().Records(), 3);
}

TEST_F(BatchListsTest, OpeningDropsOnlyCommissionsWhoseInvoiceIsGone) {
    ARI = ARINVRecord{};
    ARI.INVOICEID = 501;
    ASSERT_EQ(Access_ARINV().TryInsert(), data::Level::Benign);
    ARIB = ARINVBRecord{};
    ARIB.INVOICEID = 601;
    ASSERT_EQ(Access_ARINVB().TryInsert(), data::Level::Benign);
    // commission, invoice, posted: 2 and 4 name invoices that are gone
    for (const auto& [id, invoice, posted] : {std::tuple{1u, 501u, 1}, std::tuple{2u, 502u, 1},
                                              std::tuple{3u, 601u, 0}, std::tuple{4u, 602u, 0}}) {
        ARIC = ARInvCRecord{};
        ARIC.CommissionID = id;
        ARIC.INVOICEID = invoice;
        ARIC.INVOICEPOSTED = static_cast<std::uint8_t>(posted);
        ASSERT_EQ(Access_ARInvC().TryInsert(), data::Level::Benign);
    }
    const auto commissions = [] {
        std::vector<std::uint32_t> ids;
        for (Access_ARInvC().Set(); Access_ARInvC().Next() == data::Level::Benign;)
            ids.push_back(ARIC.CommissionID);
        return ids;
    };
    session.next_window("BrowsePRBatch", [](WindowDriver& w) { w.close(); });
    open("BrowsePRBatch");
    EXPECT_EQ(commissions(), (std::vector<std::uint32_t>{1, 3}));

    // the unposted invoices cannot be read: their commissions are not taken for gone
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((std::filesystem::path(DATAPATH) / "company.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE \"ARINVB\"", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) { w.close(); });
    open("BrowsePRBatch");
    EXPECT_EQ(commissions(), (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(BatchListsTest, TheJobTimesheetTakesOvertimeFromTheHighlightedBatch) {
    add_batch({.id = 1, .description = "Overtime"});
    PRB.ALLOWOVERTIME = 1;
    ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
    add_batch({.id = 2, .description = "Regular"});
    static std::vector<int> seen;
    seen.clear();
    TimesheetModule().ALLOWOVERTIME = 0;
    answers()["UpdatePRTimHdJob"] = [](int) {
        seen.push_back(TimesheetModule().ALLOWOVERTIME);
        return static_cast<int>(RequestCancelled);
    };
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.choose("?SHEET1", 2);
        for (int row : {1, 2, 1}) w.select_row("?BROWSE:1", row, 2).press("?ADD:TIMEBYJOB");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
    TimesheetModule().ALLOWOVERTIME = 0;
}

TEST_F(BatchListsTest, EntriesDroppedOnAnotherBatchAreHandedOnJobTimeNever) {
    add_batch({.id = 1});
    add_batch({.id = 2});
    add_timesheet(1, 1, 100);
    session.expect_message("Job timesheets cannot be moved or |copied to another batch.", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2);
        w.drag("?LIST:TIMEBYEMPLOYEE", 1, "?BROWSE:1", 1);  // onto its own batch
        w.drag("?LIST:TIMEBYEMPLOYEE", 1, "?BROWSE:1", 0);  // below the last row
        EXPECT_TRUE(calls().empty());
        w.drag("?LIST:TIMEBYEMPLOYEE", 1, "?BROWSE:1", 2);
        EXPECT_EQ(timesheets_in(2), 1);
        EXPECT_EQ(w.manager().window().control("?BROWSE:1").mouse_row, 2);
        w.choose("?SHEET1", 2);
        w.drag("?LIST:TIMEBYJOB", 1, "?BROWSE:1", 2);
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(timesheets_in(1), 0);
}

TEST_F(BatchListsTest, TabsFollowTheOpeningChoiceAndTheUsersRights) {
    add_user("ADM", true, false, true);
    MENUPASS = 3;
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        EXPECT_EQ(w.window().control("?SHEET1").choice, 4);
        EXPECT_FALSE(w.enabled("?TAB3"));
        EXPECT_TRUE(w.enabled("?TAB4"));
        w.close();
    });
    open("BrowsePRBatch");
}

TEST_F(BatchListsTest, ThePayrollAdministratorReachesHandchecksAndVoids) {
    auto& users = Access_UserFile();
    USR = UserFileRecord{};
    USR.USERID = "ADM";
    ASSERT_EQ(users.TryFetch(USR_KEYUSERID), data::Level::Benign);
    const auto id = USR.USERID;
    USR = UserFileRecord{};
    USR.USERID = id;
    core::GrantEveryPayrollRight(USR);
    ASSERT_EQ(users.TryUpdate(), data::Level::Benign);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        EXPECT_TRUE(w.enabled("?TAB3"));
        EXPECT_TRUE(w.enabled("?TAB4"));
        w.close();
    });
    open("BrowsePRBatch");
}

// What another station adds while the window is open shows once the lists read again: the first
// timesheet of an empty batch (bold), its other pay flag, and a line added to a timesheet shown.
TEST_F(BatchListsTest, WhatAnotherStationAddsShowsWhenTheListsReadAgain) {
    add_batch({.id = 1});
    add_batch({.id = 2});
    add_employee(100, "Adams", "John");
    add_employee(101, "Baker", "Bob");
    add_timesheet(1, 1, 100);
    add_line(1, 1);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 1);
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 1, 6)), "");
        EXPECT_EQ(w.look("?BROWSE:1", 2, 2).style, 1);
        std::thread other([] {
            add_timesheet(2, 2, 101);
            (void)add_line(2, 3);
            (void)add_line(1, 4);
            data::close_thread_connection();
        });
        other.join();
        w.press("?DASUNTAGALL");  // the batch list reads its page again
        EXPECT_EQ(w.look("?BROWSE:1", 2, 2).style, 2);
        w.select_row("?BROWSE:1", 2);
        ASSERT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 1);
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 1, 4)), "Baker, Bob");
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 1, 5)), "T");
        w.select_row("?BROWSE:1", 1);
        ASSERT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 1);
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 1, 5)), "");
        EXPECT_EQ(trimmed(w.cell("?LIST:TIMEBYEMPLOYEE", 1, 6)), "N");
        w.close();
    });
    open("BrowsePRBatch");
}

// The lists of tabs not in front read when their tab is chosen: what they show then is the batch
// highlighted then, whichever batch was highlighted while they were out of sight.
TEST_F(BatchListsTest, AListOutOfSightShowsTheBatchHighlightedWhenItsTabIsChosen) {
    add_batch({.id = 1});
    add_batch({.id = 2});
    add_employee(100, "Adams", "John");
    add_employee(101, "Baker", "Bob");
    add_timesheet(1, 1, 100, "H");
    add_timesheet(2, 2, 101, "V");
    add_timesheet(3, 2, 100, "H");
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.choose("?SHEET1", 3);
        ASSERT_EQ(w.rows("?LIST:HANDCHECKS"), 1);
        w.choose("?SHEET1", 1);
        w.select_row("?BROWSE:1", 2);
        EXPECT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 2);
        for (const auto& [tab, list] : {std::pair{3, "?LIST:HANDCHECKS"}, std::pair{4, "?LIST:VOIDS"}}) {
            w.choose("?SHEET1", tab);
            ASSERT_EQ(w.rows(list), 2) << list;
            EXPECT_EQ(trimmed(w.cell(list, 1, 3)), "Baker, Bob") << list;
        }
        w.select_row("?BROWSE:1", 1);
        ASSERT_EQ(w.rows("?LIST:VOIDS"), 1);
        EXPECT_EQ(trimmed(w.cell("?LIST:VOIDS", 1, 5)), "Handcheck");
        w.close();
    });
    open("BrowsePRBatch");
}

}  // namespace
}  // namespace qal::timesheets::testing
