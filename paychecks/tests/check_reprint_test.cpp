// The check reprint window: a range or chosen checks to print again, the missing numbers, and
// the undo of the run, asked or by the close box.
#include "paychecks/run/CheckReprintWindow.h"
#include "paychecks/run/CheckRunTransaction.h"
#include "paychecks/tests/paycheck_fixture.h"

namespace qal::paychecks::testing {
namespace {

// Scripts the reprint window and reads the outcome back from PaycheckModule(). A test fills
// PayListQueue with printed(), then queues the window's steps and the answers to its messages on
// session before it calls CheckReprintWindow(). The steps run while that call is under way, so the
// checks after it see the finished state.
class CheckReprintTest : public PaycheckFixture {
  protected:
    // The checks the printing just made: employees 1.. with numbers from first on.
    void printed(int count, long first = 1001) {
        auto& m = PaycheckModule();
        // Emptied first, so that a second call in one test, as in the loop over the stocks, starts
        // again with count entries.
        m.PayListQueue.free();
        for (int i = 0; i < count; ++i) {
            PayListEntry e;
            e.EmployeeID = static_cast<std::uint32_t>(i + 1);
            e.Name = "Employee " + std::to_string(i + 1);
            e.SortName = std::string(1, static_cast<char>('A' + i));
            e.CheckNumber = std::to_string(first + i);
            e.NetAmount = D("100.00");
            // Employee n gets 49 + n, which lets the range test see that an entry still belongs to
            // its employee.
            e.TransID = 50 + i;
            m.PayListQueue.add(e);
        }
        m.RunUndone = 0;
        m.ReprintFinished = 0;
    }
    // The employees left in PayListQueue, in queue order: the window keeps there just the checks
    // to print again.
    static std::vector<std::uint32_t> reprint_list() {
        std::vector<std::uint32_t> ids;
        for (const auto& e : PaycheckModule().PayListQueue) ids.push_back(e.EmployeeID);
        return ids;
    }
};

TEST_F(CheckReprintTest, RangeAfterTheLastGoodCheckPrintsAgainFromTheNextBlankForm) {
    printed(10);
    session.next_window("CheckReprintWindow", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST1"), 10);
        EXPECT_EQ(w.rows("?LIST2"), 0);
        EXPECT_FALSE(w.enabled("?LIST1"));
        // 1001 to 1010 were printed. With 1005 as the last good check, 1006 to 1010 stay, which
        // are employees 6 to 10; 1005 itself is not repeated.
        w.type("?LASTGOODCHECK", "1005").type("?NEXTBLANKCHECK", "2001").press("?REPRINT");
    });
    CheckReprintWindow();
    auto& m = PaycheckModule();
    EXPECT_EQ(reprint_list(), (std::vector<std::uint32_t>{6, 7, 8, 9, 10}));
    for (const auto& e : m.PayListQueue) {
        EXPECT_TRUE(e.CheckNumber.empty());
        EXPECT_EQ(e.TransID, static_cast<std::int32_t>(49 + e.EmployeeID));  // the check keeps its own values
    }
    EXPECT_EQ(m.AVListQueue.records(), 0u);
    EXPECT_EQ(Decimal(m.FIRSTCHECK), Decimal(2001));
    EXPECT_EQ(m.RunUndone, 0);
    // Still 0, as there are checks to print again; in the next test ?CONTINUE sets it to 1.
    EXPECT_EQ(m.ReprintFinished, 0);
}

TEST_F(CheckReprintTest, MissingNumbersAreRefusedAndTheWindowStays) {
    printed(3);
    PaycheckModule().FIRSTCHECK = 1004;
    // The messages come in this order: the range try lacks the next blank number, the individual
    // try has that number but nothing in ?LIST2.
    session.expect_message("In order to reprint a range of checks", BUTTON_OK);
    session.expect_message("In order to reprint individual checks", BUTTON_OK);
    session.next_window("CheckReprintWindow", [](WindowDriver& w) {
        w.type("?LASTGOODCHECK", "1001").press("?REPRINT");
        EXPECT_TRUE(w.is_open());
        w.choose("?REPRINTTYPE", "Reprint Selected Individual Checks");
        EXPECT_TRUE(w.enabled("?LIST1"));
        EXPECT_FALSE(w.enabled("?LASTGOODCHECK"));
        w.type("?NEXTBLANKCHECK:2", "3000").press("?REPRINT");
        EXPECT_TRUE(w.is_open());
        w.press("?CONTINUE");
    });
    CheckReprintWindow();
    EXPECT_EQ(PaycheckModule().ReprintFinished, 1);
    // The 3000 typed in the refused try is not taken over.
    EXPECT_EQ(Decimal(PaycheckModule().FIRSTCHECK), Decimal(1004));
}

TEST_F(CheckReprintTest, ChosenChecksMoveBetweenTheListsAndPrintAgain) {
    printed(4);
    session.next_window("CheckReprintWindow", [](WindowDriver& w) {
        w.choose("?REPRINTTYPE", "Reprint Selected Individual Checks");
        // Row 3 is employee 3, and row 1 is still employee 1 once it has gone. In ?LIST2 employee
        // 1 then stands first, although it was moved second.
        w.double_click("?LIST1", 3);
        w.select_row("?LIST1", 1).press("?ADD");
        EXPECT_EQ(w.rows("?LIST2"), 2);
        w.drag("?LIST2", 1, "?LIST1");  // employee 1 back
        EXPECT_EQ(w.rows("?LIST1"), 3);
        EXPECT_EQ(w.cell("?LIST1", 1, 3), "1001");  // sorted by check number after a single move back
        w.type("?NEXTBLANKCHECK:2", "3000").press("?REPRINT");
    });
    CheckReprintWindow();
    EXPECT_EQ(reprint_list(), std::vector<std::uint32_t>{3});
    // A chosen check keeps its old number in the queue, where range mode blanks it; the new number
    // goes to FIRSTCHECK.
    EXPECT_EQ(PaycheckModule().PayListQueue.at(1).CheckNumber.clip(), "1003");
    EXPECT_EQ(Decimal(PaycheckModule().FIRSTCHECK), Decimal(3000));
}

TEST_F(CheckReprintTest, ANonNumericCheckNumberIsNeverReprintedInRangeMode) {
    printed(2);
    PaycheckModule().PayListQueue.get(2);
    PaycheckModule().PayListQueue.buffer().CheckNumber = "DD17";
    (void)PaycheckModule().PayListQueue.put();
    session.next_window("CheckReprintWindow", [](WindowDriver& w) {
        // 1000 lies below both printed numbers, so only the text DD17 keeps employee 2 off the
        // list.
        w.type("?LASTGOODCHECK", "1000").type("?NEXTBLANKCHECK", "1100").press("?REPRINT");
    });
    CheckReprintWindow();
    EXPECT_EQ(reprint_list(), std::vector<std::uint32_t>{1});
}

TEST_F(CheckReprintTest, UndoRollsTheRunBackAfterTheQuestion) {
    printed(2);
    ASSERT_TRUE(BeginCheckRunTransaction());
    // The log row is inserted inside the open transaction, so finding no rows at the end proves a
    // rollback.
    ASSERT_EQ(Access_CheckLog().PrimeRecord(), Level::Benign);
    CKL.Module = "PR";
    ASSERT_EQ(Access_CheckLog().TryInsert(), Level::Benign);
    // The answers are used in order: No keeps the window open for the second ?CANCEL, Yes undoes
    // the run and closes it.
    session.expect_message("Are you sure you want to Undo the check printing?", std::string("&No"));
    session.expect_message("Are you sure you want to Undo the check printing?", std::string("&Yes"));
    session.next_window("CheckReprintWindow", [](WindowDriver& w) {
        w.press("?CANCEL");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    CheckReprintWindow();
    EXPECT_EQ(PaycheckModule().RunUndone, 1);
    EXPECT_FALSE(CheckRunTransactionOpen());
    EXPECT_EQ(count_rows(Access_CheckLog()), 0);
}

TEST_F(CheckReprintTest, TheCloseBoxUndoesTheRunWithoutAQuestion) {
    printed(2);
    ASSERT_TRUE(BeginCheckRunTransaction());
    session.next_window("CheckReprintWindow", [](WindowDriver& w) { w.close(); });
    CheckReprintWindow();
    EXPECT_EQ(PaycheckModule().RunUndone, 1);
    EXPECT_FALSE(CheckRunTransactionOpen());
}

TEST_F(CheckReprintTest, PrintHeightShowsOnlyForTheLaserStocks) {
    for (const auto& [format, shown] : {std::pair{"6100", false}, std::pair{"6185M(b)", true}}) {
        printed(1);
        PaycheckModule().CheckFormat = format;
        // The lambda gets its own copy because a structured binding cannot be captured by name
        // before C++20.
        session.next_window("CheckReprintWindow", [shown = shown](WindowDriver& w) {
            EXPECT_EQ(w.visible("?PRINTHEIGHT"), shown);
            w.press("?CONTINUE");
        });
        CheckReprintWindow();
    }
}

}  // namespace
}  // namespace qal::paychecks::testing
