// The batch and entry commands of the payroll processing window and the batch form: rights and
// refusals, the in-use question and mark, repeat insert, deletes with what goes along, and a
// batch added, changed (its entries following a new number) and protected.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/SystemPassword.h"

#include "platform/data/database.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PostLog.h"
#include "platform/data/records/USERLOG.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class BatchCommandsTest : public BatchFixture {};

TEST_F(BatchCommandsTest, AddingATimesheetNeedsABatchAndHoldsItWhileTheFormIsOpen) {
    session.expect_message("You cannot enter timesheets unless a valid", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?ADD:TIMEBYEMPLOYEE");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_TRUE(calls().empty());

    add_batch({.id = 3, .reinsert = 1});
    // the form saves a new timesheet and asks for another once
    answers()["UpdatePRTimHd"] = [](int request) {
        EXPECT_EQ(request, InsertRecord);
        EXPECT_EQ(DECIMALVARIABLE, Decimal::from_text("0.5"));
        if (calls().size() == 2) DECIMALVARIABLE = Decimal(0);
        return static_cast<int>(RequestCompleted);
    };
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?ADD:TIMEBYEMPLOYEE");
        EXPECT_EQ(DECIMALVARIABLE, Decimal(0));
        EXPECT_EQ(batch(3)->INUSE.clip(), "");  // released at the next event
        w.close();
    });
    open("BrowsePRBatch");
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].batch_in_use, "ADM");
}

TEST_F(BatchCommandsTest, TheRepeatedAddStaysInTheHighlightedBatch) {
    add_batch({.id = 1, .description = "First"});
    add_batch({.id = 2, .description = "Second"});
    static std::vector<std::uint32_t> batches;
    batches.clear();
    // the form saves a new timesheet (the batch list is to be refreshed) and asks for another once
    answers()["UpdatePRTimHd"] = [](int) {
        batches.push_back(PRB.BatchID);
        RefreshBatchList = 1;
        DECIMALVARIABLE = batches.size() == 1 ? Decimal::from_text("0.5") : Decimal(0);
        return static_cast<int>(RequestCompleted);
    };
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 2, 2).press("?ADD:TIMEBYEMPLOYEE");
        EXPECT_EQ(w.selected_row("?BROWSE:1"), 2);
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(batches, (std::vector<std::uint32_t>{2, 2}));
}

// Eleven batches fill more than the list's first page: the batch just added is off it once the
// list reloads from the top, and every entry the repeated Add opens still goes into that batch.
TEST_F(BatchCommandsTest, TheRepeatedAddStaysInANewBatchOffTheFirstPage) {
    for (std::uint16_t id = 1; id <= 11; ++id) add_batch({.id = id, .description = "Posted"});
    static std::vector<std::uint32_t> batches;
    batches.clear();
    answers()["UpdatePRTimHd"] = [](int) {
        batches.push_back(PRB.BatchID);
        RefreshBatchList = 1;
        DECIMALVARIABLE = batches.size() < 3 ? Decimal::from_text("0.5") : Decimal(0);
        return static_cast<int>(RequestCompleted);
    };
    session.next_window("UpdatePRBatch", [](WindowDriver& w) {
        w.type("?PRB:DESCRIPTION", "Two");
        w.press("?OK");
    });
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?ADD:BATCH");
        const int row = w.selected_row("?BROWSE:1");
        ASSERT_GT(row, 0);
        EXPECT_EQ(trimmed(w.cell("?BROWSE:1", row, 2)), "12");
        w.press("?ADD:TIMEBYEMPLOYEE");
        const int after = w.selected_row("?BROWSE:1");
        ASSERT_GT(after, 0);
        EXPECT_EQ(trimmed(w.cell("?BROWSE:1", after, 2)), "12");  // the highlight stays on it
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(batches, (std::vector<std::uint32_t>{12, 12, 12}));
}

// A new batch's number is taken when it is saved: one another station added while the form was
// open moves this batch to the next free number with a word, a number typed and still free is
// kept, and each batch is placed after the others whichever station saved first.
TEST_F(BatchCommandsTest, ANumberAnotherStationTookWhileTheFormWasOpenMovesToTheNextFree) {
    add_batch({.id = 1, .description = "Old"});
    add_batch({.id = 2, .description = "Old"});
    const struct {
        const char* typed;     // "" keeps the number proposed
        std::uint16_t theirs;  // the batch another station adds meanwhile
        std::uint16_t saved_as;
        const char* said;  // "" for no message
    } cases[] = {
        {"", 3, 4, "Batch 3 was added by another station; this batch is saved as 4."},
        {"40", 40, 41, "Batch 40 was added by another station; this batch is saved as 41."},
        {"60", 50, 60, ""},
    };
    for (const auto& c : cases) {
        if (*c.said) session.expect_message(c.said, "OK");
        session.next_window("UpdatePRBatch", [&](WindowDriver& w) {
            if (*c.typed) w.type("?PRB:BATCHID", c.typed);
            w.type("?PRB:DESCRIPTION", "Mine");
            std::thread other([&] {
                add_batch({.id = c.theirs,
                           .sort = static_cast<std::uint32_t>(c.theirs + 100),
                           .description = "Theirs"});
                data::close_thread_connection();
            });
            other.join();
            w.press("?OK");
        });
        session.next_window("BrowsePRBatch", [](WindowDriver& w) {
            w.press("?ADD:BATCH");
            w.close();
        });
        open("BrowsePRBatch");
        const auto mine = batch(c.saved_as);
        ASSERT_TRUE(mine) << c.saved_as;
        EXPECT_EQ(mine->Description.clip(), "Mine") << c.saved_as;
        EXPECT_EQ(mine->SortID, c.theirs + 101u) << c.saved_as;
        const auto theirs = batch(c.theirs);
        ASSERT_TRUE(theirs) << c.theirs;
        EXPECT_EQ(theirs->Description.clip(), "Theirs") << c.theirs;
    }
}

TEST_F(BatchCommandsTest, ASecondStationIsAskedBeforeEnteringAHeldBatch) {
    add_batch({.id = 1, .in_use = "BOB"});
    sign_in_elsewhere("BOB");
    session.expect_message("in use |by user BOB", "&Cancel");
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?ADD:TIMEBYEMPLOYEE");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(batch(1)->INUSE.clip(), "BOB");
    // the handcheck commands ask even when that user has signed out
    Access_NetUser().Empty();
    session.expect_message("This batch is flagged as being in use by|another user.", "&Proceed");
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.choose("?SHEET1", 3).press("?ADD:HANDCHECK");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(called(), (std::vector<std::string>{"UpdatePRHCheckHd"}));
}

TEST_F(BatchCommandsTest, RefusalsOfReadOnlyExecutiveAndWageRates) {
    add_batch({.id = 1});
    add_employee(7, "Boss", "Big", "", "", "", 1, 1);
    add_timesheet(1, 1, 7);
    PRREADONLY = 1;
    GLO.AUDIBLEBEEPS = 1;
    session.expect_message("has read only privileges", 1u);
    session.expect_message("is not authorized to change this |executive timesheet", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?DELETE:TIMEBYEMPLOYEE");
        w.select_row("?LIST:TIMEBYEMPLOYEE", 1).press("?CHANGE:TIMEBYEMPLOYEE");
        w.close();
    });
    open("BrowsePRBatch");
    PRREADONLY = 0;
    add_user("ADM", false);
    session.expect_message("is not authorized to view employee wage rates.", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.choose("?SHEET1", 3).press("?ADD:HANDCHECK");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_TRUE(calls().empty());
    EXPECT_GE(session.beeps(), 2);
}

TEST_F(BatchCommandsTest, DeletingATimesheetTakesItsLinesNotesAndCommissionLinks) {
    add_batch({.id = 1});
    add_employee(7, "Able", "Ann");
    add_timesheet(4, 1, 7);
    const std::uint32_t line = add_line(4, 3);
    PRTD.DetailID = line;
    ASSERT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
    PRTD.COMMISSION = 1;
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
    ARIC = ARInvCRecord{};
    ARIC.CommissionID = 1;
    ARIC.TIMHDID = 4;
    ARIC.TimDetID = line;
    ARIC.AMOUNTTOPAY = Decimal::from_text("12.50");
    ARIC.INVOICEPOSTED = 1;
    ARIC.INVOICEID = 55;
    ASSERT_EQ(Access_ARInvC().TryInsert(), data::Level::Benign);
    ARI = ARINVRecord{};
    ARI.INVOICEID = 55;
    ASSERT_EQ(Access_ARINV().TryInsert(), data::Level::Benign);
    NOTE = NotesRecord{};
    ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = "4";
    ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
    GLO.LOGUSERACTIVITY = 2;
    session.expect_message("Are you sure you want to delete the highlighted record?", "&No");
    session.expect_message("Are you sure you want to delete the highlighted record?", "&Yes");
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?LIST:TIMEBYEMPLOYEE", 1).press("?DELETE:TIMEBYEMPLOYEE");
        EXPECT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 1);
        w.select_row("?LIST:TIMEBYEMPLOYEE", 1).press("?DELETE:TIMEBYEMPLOYEE");
        EXPECT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 0);
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(Access_PRTimHd().Records(), 0);
    EXPECT_EQ(Access_PRTimDet().Records(), 0);
    EXPECT_EQ(Access_Notes().Records(), 0);
    Access_ARInvC().Set();
    ASSERT_EQ(Access_ARInvC().Next(), data::Level::Benign);  // the commission stays, unlinked
    EXPECT_EQ(ARIC.TIMHDID, 0u);
    EXPECT_EQ(ARIC.TimDetID, 0u);
    EXPECT_TRUE(ARIC.AMOUNTTOPAY.is_zero());
    Access_USERLOG().Set();
    ASSERT_EQ(Access_USERLOG().Next(), data::Level::Benign);
    EXPECT_EQ(
        USL.Action.clip().rfind("Deleted Timesheet for Employee (7) Ann Able in batch 1, Period Ending ", 0),
        0u);
}

TEST_F(BatchCommandsTest, AHandcheckWithAPrintedInstantCheckLeavesAPermanentLineWhenDeleted) {
    add_batch({.id = 1});
    add_employee(7, "Able", "Ann", "Beth");
    add_timesheet(4, 1, 7, "H", 1);
    PRTH.NETPAY = Decimal::from_text("1234.50");
    PRTH.CheckNo = "1042";
    PRTH.CHECKDATE = make_date(12, 4, 2026);
    ASSERT_EQ(Access_PRTimHd().TryUpdate(), data::Level::Benign);
    session.expect_message("'Instant Check' has been printed for this handcheck.", "&Yes");
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2).choose("?SHEET1", 3);
        w.select_row("?LIST:HANDCHECKS", 1).press("?DELETE:HANDCHECK");
        EXPECT_EQ(w.rows("?LIST:HANDCHECKS"), 0);
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(Access_PRTimHd().Records(), 0);
    auto& log = Access_PostLog();
    log.Set();
    ASSERT_EQ(log.Next(), data::Level::Benign);
    // the payee, the amount and the user all within the description's width
    EXPECT_EQ(PLOG.Description.clip(),
              "Instant check 1042 deleted unposted: (7) Ann B. Able $1,234.50 by ADM");
    EXPECT_EQ(PLOG.Type.clip(), "D");
    EXPECT_EQ(PLOG.UserID.clip(), "ADM");
    EXPECT_EQ(PLOG.Amount.value(), Decimal::from_text("1234.50"));
    EXPECT_EQ(PLOG.Date, today());
    EXPECT_NE(log.Next(), data::Level::Benign);  // one line
}

// A handcheck or a void deleted from its list takes its notes along: a later entry given the same
// id starts without them.
TEST_F(BatchCommandsTest, DeletingAHandcheckOrAVoidTakesItsNotes) {
    struct Case {
        const char* type;
        int tab;
        const char* list;
        const char* remove;
    };
    const Case cases[] = {{"H", 3, "?LIST:HANDCHECKS", "?DELETE:HANDCHECK"},
                          {"V", 4, "?LIST:VOIDS", "?DELETE:VOID"}};
    add_batch({.id = 1});
    add_employee(7, "Able", "Ann");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        add_timesheet(11, 1, 7, c.type);
        NOTE = NotesRecord{};
        ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
        NOTE.Filename = "PRTimHd";
        NOTE.EntityID = "11";
        ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
        session.expect_message("Are you sure you want to delete the highlighted record?", "&Yes");
        session.next_window("BrowsePRBatch", [&c](WindowDriver& w) {
            w.select_row("?BROWSE:1", 1, 2).choose("?SHEET1", c.tab);
            w.select_row(c.list, 1).press(c.remove);
            EXPECT_EQ(w.rows(c.list), 0);
            w.close();
        });
        open("BrowsePRBatch");
        EXPECT_EQ(Access_PRTimHd().Records(), 0);
        EXPECT_EQ(Access_Notes().Records(), 0);
    }
}

TEST_F(BatchCommandsTest, DeletingABatchAsksWhatGoes) {
    struct Case {
        const char* answer;
        bool batch_stays;
        long timesheets_left;
    };
    for (const Case c : {Case{"&Cancel", true, 2}, Case{"&Timesheets", true, 0}, Case{"&Batch", false, 0}}) {
        Access_PRBatch().Empty();
        Access_PRTimHd().Empty();
        add_batch({.id = 5, .description = "Crew"});
        add_timesheet(1, 5, 7);
        add_timesheet(2, 5, 8, "H");
        session.expect_message("Do you wish to delete just the records", std::string(c.answer));
        session.next_window("BrowsePRBatch", [](WindowDriver& w) {
            w.select_row("?BROWSE:1", 1, 2).press("?DELETE:BATCH");
            w.close();
        });
        open("BrowsePRBatch");
        EXPECT_EQ(batch(5).has_value(), c.batch_stays) << c.answer;
        EXPECT_EQ(timesheets_in(5), c.timesheets_left) << c.answer;
        if (c.batch_stays) {
            EXPECT_EQ(batch(5)->INUSE.clip(), "") << c.answer;
        }
    }
    // an empty batch: the plain question
    add_batch({.id = 5, .description = "Crew"});
    session.expect_message("Are you sure you want to delete the highlighted batch?", "&Yes");
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2).press("?DELETE:BATCH");
        EXPECT_EQ(w.rows("?BROWSE:1"), 0);
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_FALSE(batch(5).has_value());
}

TEST_F(BatchCommandsTest, BatchDeleteRefusals) {
    add_batch({.id = 1, .owner = "BOB", .secure = 1});
    add_batch({.id = 2});
    add_timesheet(1, 2, 7, "H", 1);
    session.expect_message("This batch can only be deleted by user BOB.", 1u);
    session.expect_message("'Instant Check' has been printed.", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2).press("?DELETE:BATCH");
        w.select_row("?BROWSE:1", 2, 2).press("?DELETE:BATCH");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_TRUE(batch(1).has_value());
    EXPECT_EQ(batch(2)->INUSE.clip(), "");  // refused before the batch is marked
    EXPECT_EQ(timesheets_in(2), 1);
}

TEST_F(BatchCommandsTest, TheBatchFormAddsABatchWithItsDefaults) {
    add_batch({.id = 4, .sort = 9});
    session.next_window("UpdatePRBatch", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Adding a Timesheet Batch");
        EXPECT_EQ(w.text("?PRB:BATCHID"), "5");
        w.type("?PRB:DESCRIPTION", "Night crew");
        w.choose("?LOC:SECURE", "Hide from other users");
        w.choose("?SORTBY", "Distribution");
        w.press("?OK");
    });
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?ADD:BATCH");
        EXPECT_EQ(w.rows("?BROWSE:1"), 2);
        w.close();
    });
    open("BrowsePRBatch");
    const auto b = batch(5);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Description.clip(), "Night crew");
    EXPECT_EQ(b->UserID.clip(), "ADM");
    EXPECT_EQ(b->Secure, 2);
    EXPECT_EQ(b->SORTBY, 1);
    EXPECT_EQ(b->SortID, 10u);
    EXPECT_EQ(b->DEFAULTTIMESHEETTYPE.clip(), "D");
    EXPECT_EQ(b->ALLOWOVERTIME, 1);
    EXPECT_EQ(b->REINSERT, 1);
    EXPECT_EQ(b->FILTERCOSTCODES, 1);
}

TEST_F(BatchCommandsTest, ANewNumberTakesTheEntriesAlongUnlessItIsTaken) {
    add_batch({.id = 12, .sort = 1});
    add_batch({.id = 20, .sort = 2});
    add_timesheet(1, 12, 7);
    PRTHJ = PRTimHdJRecord{};
    ASSERT_EQ(Access_PRTimHdJ().PrimeRecord(), data::Level::Benign);
    PRTHJ.BATCHID = "12";
    ASSERT_EQ(Access_PRTimHdJ().TryInsert(), data::Level::Benign);
    // the number is fixed in the form once entries exist; the test frees it behind the form
    session.next_window("UpdatePRBatch", [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?PRB:BATCHID"));
        w.window().control("?PRB:BATCHID").disabled = false;
        w.type("?PRB:BATCHID", "13").press("?OK");
    });
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2).press("?CHANGE:BATCH");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_TRUE(batch(13).has_value());
    EXPECT_EQ(timesheets_in(13), 1);
    Access_PRTimHdJ().Set();
    ASSERT_EQ(Access_PRTimHdJ().Next(), data::Level::Benign);
    EXPECT_EQ(PRTHJ.BATCHID.clip(), "13");

    // onto a number another batch has: refused, and the entries stay
    session.always_message("duplicate", 1u);
    session.next_window("UpdatePRBatch", [](WindowDriver& w) {
        w.window().control("?PRB:BATCHID").disabled = false;
        w.type("?PRB:BATCHID", "20").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2).press("?CHANGE:BATCH");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(timesheets_in(13), 1);
    EXPECT_EQ(timesheets_in(20), 0);
}

TEST_F(BatchCommandsTest, AProtectedBatchOpensOnlyWithTheSystemPassword) {
    add_batch({.id = 1, .owner = "BOB", .secure = 1});
    ASSERT_TRUE(core::system_password::Set("open sesame"));
    session.expect_message("Please enter the correct System Password.", 1u);
    session.next_window("UpdatePRBatch", [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?PRB:DESCRIPTION"));
        EXPECT_TRUE(w.visible("?OVERRIDEBUTTON"));
        w.press("?OVERRIDEBUTTON").type("?ENTEREDPASSWORD", "wrong");  // Enter presses Go
        EXPECT_FALSE(w.enabled("?PRB:DESCRIPTION"));
        w.type("?ENTEREDPASSWORD", "open sesame");  // letter case aside
        EXPECT_TRUE(w.enabled("?PRB:DESCRIPTION"));
        EXPECT_FALSE(w.visible("?OVERRIDEBUTTON"));
        w.press("?CANCEL");
    });
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2).press("?CHANGE:BATCH");
        w.close();
    });
    open("BrowsePRBatch");
    // each try is kept, though activity logging is off
    std::vector<std::string> actions;
    for (Access_USERLOG().Set(); Access_USERLOG().Next() == data::Level::Benign;)
        actions.push_back(USL.Action.clip());
    EXPECT_EQ(actions,
              (std::vector<std::string>{"Wrong system password entered for protected batch 1 of user BOB",
                                        "System password used to open protected batch 1 of user BOB"}));
}

}  // namespace
}  // namespace qal::timesheets::testing
