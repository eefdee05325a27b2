// Moving and copying entries between batches: by dragging onto a batch (Ctrl copies) and with
// Copy or Move then Paste; the refusals that change nothing, the period end question, and what
// goes with a copy.
#include <gtest/gtest.h>

#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/framework/keys.h"
#include "platform/runtime/files.h"
#include "platform/siblings/attachment_store.h"
#include "testing/plant_file.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class BatchTransferTest : public BatchFixture {
  protected:
    BatchTransferTest() {
        add_batch({.id = 1, .description = "From"});
        add_batch({.id = 2, .description = "To"});
        add_employee(7, "Able", "Ann");
        add_employee(8, "Baker", "Bob");
        add_employee(9, "Cole", "Cy");
    }
    static PRTimHdRecord header(std::uint32_t id) {
        PRTH.TimesheetID = id;
        EXPECT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        return PRTH;
    }
    static void set_end(std::uint32_t id, Day end) {
        PRTH.TimesheetID = id;
        ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        PRTH.ENDDATE = end;
        ASSERT_EQ(Access_PRTimHd().TryUpdate(), data::Level::Benign);
    }
    static long lines_of(std::uint32_t timesheet) {
        long n = 0;
        PRTD = PRTimDetRecord{};
        PRTD.TIMESHEETID = timesheet;
        Access_PRTimDet().Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        while (Access_PRTimDet().Next() == data::Level::Benign && PRTD.TIMESHEETID == timesheet) ++n;
        return n;
    }
    // The entry of the employee in the batch; 0 none.
    static std::uint32_t entry(std::uint32_t batch, std::uint32_t employee) {
        PRTH = PRTimHdRecord{};
        PRTH.BatchID = BatchText(batch);
        PRTH.EmployeeID = employee;
        return Access_PRTimHd().TryFetch(PRTH_KEYBATCHEMPLOYEE) == data::Level::Benign ? PRTH.TimesheetID : 0;
    }
};

TEST_F(BatchTransferTest, DraggingMovesAndCtrlDraggingCopies) {
    add_timesheet(10, 1, 7);
    add_line(10, 1);
    add_timesheet(11, 1, 8);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2);
        w.select_row("?LIST:TIMEBYEMPLOYEE", 1);
        w.drag("?LIST:TIMEBYEMPLOYEE", 1, "?BROWSE:1", 2);  // moves Ann's timesheet
        EXPECT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 1);
        w.select_row("?LIST:TIMEBYEMPLOYEE", 1);
        w.drag("?LIST:TIMEBYEMPLOYEE", 1, "?BROWSE:1", 2, key::Ctrl);  // copies Bob's
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(header(10).BatchID.clip(), "2");  // the moved one keeps its id and lines
    EXPECT_EQ(lines_of(10), 1);
    EXPECT_EQ(header(11).BatchID.clip(), "1");
    const auto copy = entry(2, 8);
    EXPECT_NE(copy, 0u);
    EXPECT_NE(copy, 11u);
    EXPECT_EQ(timesheets_in(1), 1);
    EXPECT_EQ(timesheets_in(2), 2);
    EXPECT_EQ(batch(1)->INUSE.clip(), "");
}

TEST_F(BatchTransferTest, CopyAndPasteBringsLinesNotesAndDeductionsAlong) {
    add_timesheet(10, 1, 7, "H");
    add_line(10, 2);
    add_line(10, 2);
    NOTE = NotesRecord{};
    ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = "10";
    NOTE.NOTE = "Paid by hand";
    ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
    PRHCD = PRHCkDetRecord{};
    ASSERT_EQ(Access_PRHCkDet().PrimeRecord(), data::Level::Benign);
    PRHCD.TIMESHEETID = 10;
    PRHCD.AMOUNT = Decimal::from_text("12.50");
    ASSERT_EQ(Access_PRHCkDet().TryInsert(), data::Level::Benign);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2);
        w.choose("?SHEET1", 3);
        w.select_row("?LIST:HANDCHECKS", 1);
        w.press("?COPYSELECTED");
        w.select_row("?BROWSE:1", 2, 2);
        w.press("?PASTEITEMS");
        w.close();
    });
    open("BrowsePRBatch");
    const auto copy = entry(2, 7);
    ASSERT_NE(copy, 0u);
    EXPECT_EQ(header(copy).TYPE.clip(), "H");
    EXPECT_EQ(lines_of(copy), 2);
    EXPECT_EQ(lines_of(10), 2);
    EXPECT_EQ(Access_Notes().Records(), 2);
    NOTE = NotesRecord{};
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = std::to_string(copy);
    ASSERT_EQ(Access_Notes().TryFetch(NOTE_KEYENTITYID), data::Level::Benign);
    EXPECT_EQ(NOTE.NOTE.clip(), "Paid by hand");
    long deductions = 0;
    Access_PRHCkDet().Set();
    while (Access_PRHCkDet().Next() == data::Level::Benign)
        if (PRHCD.TIMESHEETID == static_cast<std::int32_t>(copy)) ++deductions;
    EXPECT_EQ(deductions, 1);
}

TEST_F(BatchTransferTest, MovingAllTaggedAsksOnceAboutTheTargetsPeriodEnd) {
    for (std::uint32_t id : {10u, 11u, 12u}) add_timesheet(id, 1, id - 3);
    add_employee(99, "Dean", "Di");
    add_timesheet(20, 2, 99);
    set_end(20, 80014);
    session.expect_message("The timesheets you are moving have a pay period end date", std::string("&Yes"));
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2);
        w.press("?DASTAG");  // the batch tag is released after the transfer
        w.press_key(key::Space);
        for (int row = 1; row <= 3; ++row) {
            w.select_row("?LIST:TIMEBYEMPLOYEE", row);
            w.manager().post(RowTags::TagEvent, "?LIST:TIMEBYEMPLOYEE");
            w.manager().pump();
        }
        w.press("?MOVESELECTED");
        w.select_row("?BROWSE:1", 2, 2);
        w.press("?PASTEITEMS");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(timesheets_in(2), 4);
    for (std::uint32_t id : {10u, 11u, 12u}) EXPECT_EQ(header(id).ENDDATE, 80014) << id;
    EXPECT_EQ(TAGQUE.records(), 0u);
    EXPECT_EQ(batch(1)->INUSE.clip(), "");
}

TEST_F(BatchTransferTest, ACopyGetsItsOwnStoredAttachmentAndTheListCanFollowTheDrop) {
    add_timesheet(10, 1, 7);
    const std::string file = join_path(DATAPATH, "receipt.txt");
    ASSERT_TRUE(qal::testing::plant_file(file, "paid in cash").ok());
    IMG = ImagesRecord{};
    ASSERT_EQ(Access_Images().PrimeRecord(), data::Level::Benign);
    IMG.Type = "PRTimHd";
    IMG.NUMERICID = 10;
    IMG.FILENAME = file;
    ASSERT_EQ(Access_Images().TryInsert(), data::Level::Benign);
    const auto original = IMG.RECORDID;
    ASSERT_EQ(std::get<Value>(ProcedureTable::instance().call("STOREIMAGEFILE")).as_int(), 1);
    USR.USERID = "ADM";
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), data::Level::Benign);
    USR.FollowDroppedBatch = 1;
    ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2);
        w.select_row("?LIST:TIMEBYEMPLOYEE", 1);
        w.drag("?LIST:TIMEBYEMPLOYEE", 1, "?BROWSE:1", 2, key::Ctrl);
        EXPECT_EQ(w.selected_row("?BROWSE:1"), 2);  // the list followed the drop
        EXPECT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 1);
        w.close();
    });
    open("BrowsePRBatch");
    const auto copy = entry(2, 7);
    ASSERT_NE(copy, 0u);
    IMG = ImagesRecord{};
    IMG.Type = "PRTimHd";
    IMG.NUMERICID = copy;
    ASSERT_EQ(Access_Images().TryFetch(IMG_KEYTYPENUMERICID), data::Level::Benign);
    EXPECT_NE(IMG.RECORDID, original);
    EXPECT_FALSE(siblings::StoredAttachment(IMG.RECORDID).empty());
    EXPECT_FALSE(siblings::StoredAttachment(original).empty());  // the source keeps its own
}

TEST_F(BatchTransferTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"employee already in the target", [] { add_timesheet(20, 2, 7, "H"); }, "Employee Already Exists"},
        {"protected target",
         [] {
             PRB.BatchID = 2;
             ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), data::Level::Benign);
             PRB.UserID = "BOB";
             PRB.Secure = 1;
             ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
         },
         "The target batch is a secure batch belonging|to user BOB."},
        {"void into a repeating batch",
         [] {
             PRTH.TimesheetID = 10;
             ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
             PRTH.TYPE = "V";
             ASSERT_EQ(Access_PRTimHd().TryUpdate(), data::Level::Benign);
             PRB.BatchID = 2;
             ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), data::Level::Benign);
             PRB.REPEATING = 1;
             ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
         },
         "Cannot Move Void"},
        {"read only", [] { PRREADONLY = 1; }, "has read only privileges"},
        {"executive without the right",
         [] {
             PRE.EmployeeID = 7;
             ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
             PRE.Executive = 1;
             ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
         },
         "is not authorized to move executive timesheets."},
        {"protected source",
         [] {
             PRB.BatchID = 1;
             ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), data::Level::Benign);
             PRB.UserID = "BOB";
             PRB.Secure = 1;
             ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
         },
         "The source batch is a secure batch"},
    };
    for (const auto& c : cases) {
        Access_PRTimHd().Set();
        while (Access_PRTimHd().Next() == data::Level::Benign) (void)Access_PRTimHd().TryDelete();
        for (std::uint16_t id : {1, 2}) {
            PRB.BatchID = id;
            ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), data::Level::Benign);
            PRB.UserID = "ADM";
            PRB.Secure = 0;
            PRB.REPEATING = 0;
            ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
        }
        PRE.EmployeeID = 7;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.Executive = 0;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        add_timesheet(10, 1, 7);
        c.arrange();
        session.expect_message(c.message, 1u);
        session.next_window("BrowsePRBatch", [](WindowDriver& w) {
            w.select_row("?BROWSE:1", 1, 2);
            w.press("?MOVESELECTED");
            w.select_row("?BROWSE:1", 2, 2);
            w.press("?PASTEITEMS");
            w.close();
        });
        open("BrowsePRBatch");
        PRREADONLY = 0;
        EXPECT_EQ(header(10).BatchID.clip(), "1") << c.name;
        EXPECT_TRUE(session.unused_expectations().empty()) << c.name;
    }
}

}  // namespace
}  // namespace qal::timesheets::testing
