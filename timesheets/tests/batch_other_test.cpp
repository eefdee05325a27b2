// The payroll processing window's other commands: imports and exports, voids by kind, the
// conversion of a timesheet, the proof listing with its executive check, the tag refusal, and
// the pre-posting backup.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/backend.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/send_to.h"
#include "platform/runtime/files.h"
#include "platform/siblings/pre_post_backup.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class BatchOtherTest : public BatchFixture {
  protected:
    BatchOtherTest() {
        add_batch({.id = 1, .description = "Plain"});
        add_batch({.id = 2, .description = "Repeat", .repeating = 1});
        add_employee(7, "Able", "Ann");
    }
    void press_on(int batch_row, const char* button, int tab = 1) {
        session.next_window("BrowsePRBatch", [=](WindowDriver& w) {
            w.select_row("?BROWSE:1", batch_row, 2);
            if (tab != 1) w.choose("?SHEET1", tab);
            w.press(button);
            w.close();
        });
        open("BrowsePRBatch");
    }
};

TEST_F(BatchOtherTest, ImportsGoOnlyIntoEmptyPlainBatches) {
    struct Case {
        int row;
        const char* button;
        const char* message;  // nullptr: the import runs
        const char* procedure;
    };
    const Case cases[] = {
        {2, "?IMPORT", "Electronic timesheets cannot be imported into |a Repeating Batch.",
         "ImportTimeBrowse"},
        {2, "?IMPORTHANDCHECKS", "Handchecks cannot be imported into a Repeating Batch.",
         "ImportCheckBrowse"},
        {1, "?IMPORT", nullptr, "ImportTimeBrowse"},
        {1, "?IMPORTHANDCHECKS", nullptr, "ImportCheckBrowse"},
    };
    for (const auto& c : cases) {
        calls().clear();
        if (c.message) session.expect_message(c.message, 1u);
        press_on(c.row, c.button, std::string(c.button) == "?IMPORT" ? 1 : 3);
        const auto names = called();
        const bool ran = std::find(names.begin(), names.end(), c.procedure) != names.end();
        EXPECT_EQ(ran, c.message == nullptr) << c.button << " row " << c.row;
        if (!c.message) {
            EXPECT_EQ(calls().back().batch_in_use, "ADM");  // the batch is marked first
        }
    }
    add_timesheet(10, 1, 7);
    calls().clear();
    session.expect_message("Electronic timesheets must be imported into |an Empty Batch.", 1u);
    press_on(1, "?IMPORT");
    EXPECT_TRUE(calls().empty());
}

TEST_F(BatchOtherTest, StandardExportNeedsNoTagThePayrollServicesDo) {
    session.expect_message("Indicate which type of export file", std::string("&Standard"));
    press_on(1, "?EXPORT");
    session.expect_message("Indicate which type of export file", std::string("&Paychex"));
    session.expect_message("Please tag at least one timesheet batch|for export", 1u);
    press_on(1, "?EXPORT");
    EXPECT_EQ(called(), (std::vector<std::string>{"ExportTimesheets"}));
}

TEST_F(BatchOtherTest, VoidKindsThatARepeatingBatchRefuses) {
    static std::string kind;
    answers()["SelectVoidType"] = [](int) {
        VoidKind = kind;
        return 1;
    };
    for (const char* k : {"V", "R"}) {
        kind = k;
        session.expect_message("Voided Payroll Checks cannot be entered into a repeating batch.", 1u);
        press_on(2, "?ADD:VOID", 4);
    }
    kind = "S";
    session.expect_message("Voided Timesheets cannot be entered into a repeating batch.", 1u);
    press_on(2, "?ADD:VOID", 4);
    calls().clear();
    kind = "R";
    press_on(1, "?ADD:VOID", 4);
    EXPECT_EQ(called(), (std::vector<std::string>{"SelectVoidType", "SelectCheckRunForVoiding"}));
    calls().clear();
    kind = "V";
    press_on(1, "?ADD:VOID", 4);
    EXPECT_EQ(called(), (std::vector<std::string>{"SelectVoidType", "UpdateVoidCheck"}));
    calls().clear();
    kind = "";
    press_on(1, "?ADD:VOID", 4);
    EXPECT_EQ(called(), (std::vector<std::string>{"SelectVoidType"}));
}

TEST_F(BatchOtherTest, ATimesheetIsNotConvertedWhenTheEmployeeHasAHandcheck) {
    add_timesheet(10, 1, 7, "T");
    add_timesheet(11, 1, 7, "H");
    session.expect_message("A handcheck|for this employee already exists in this batch.", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2);
        w.choose("?SHEET1", 3);
        const int row = w.find_row("?LIST:HANDCHECKS", 6, "Timesheet");
        ASSERT_GT(row, 0);
        w.select_row("?LIST:HANDCHECKS", row).press("?CHANGE:HANDCHECK");
        w.close();
    });
    open("BrowsePRBatch");
    for (const auto& c : calls()) EXPECT_NE(c.procedure, "ConfirmConvert");
    PRTH.TimesheetID = 10;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    EXPECT_EQ(PRTH.TYPE.clip(), "T");
}

TEST_F(BatchOtherTest, TheProofListingRefusesExecutiveTimeOnAnyTabAndKeepsTheTags) {
    answers()["BrowseTimeProofLimits"] = [](int) {
        TAGQUE.free();  // the listing keeps its own tags there
        TAGQUE.add(TagQueueRow{99});
        return 1;
    };
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2);
        w.press("?PROOFLIST");  // nothing tagged: the highlighted batch is
        ASSERT_EQ(TAGQUE.records(), 1u);
        EXPECT_EQ(TAGQUE.at(1).RecordID, 1u);
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(called(), (std::vector<std::string>{"BrowseTimeProofLimits"}));
    add_timesheet(10, 1, 7);
    PRE.EmployeeID = 7;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    calls().clear();
    session.expect_message("is not authorized to print proof listings for executive timesheets.", 1u);
    press_on(1, "?PROOFLIST", 2);  // the job tab shows no executive line, the batch holds one
    EXPECT_TRUE(calls().empty());
}

TEST_F(BatchOtherTest, TheTrainingVideoAndTheSentListsTitle) {
    press_on(1, "?TRAINING");
    EXPECT_EQ(called(), (std::vector<std::string>{"PLAYTRAINING"}));
    add_timesheet(10, 1, 7);
    press_on(1, "?SENDTO");
    const auto& sent = send_to_parameters();
    EXPECT_EQ(sent.title.rfind("Timesheets in Batch (1) Plain", 0), 0u) << sent.title;
    EXPECT_NE(sent.default_file.find("Unposted Timesheets"), std::string::npos);
    EXPECT_EQ(sent.rows.size(), 1u);
}

TEST_F(BatchOtherTest, AnotherOwnersProtectedBatchIsNotTagged) {
    add_batch({.id = 3, .description = "Theirs", .owner = "BOB", .secure = 1});
    session.expect_message("This batch can only be tagged by user BOB.", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 3, 2);
        w.press("?DASTAG");
        EXPECT_EQ(TAGQUE.records(), 0u);
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(batch(3)->INUSE.clip(), "");
    // nor tagged for a date change or a proof listing
    for (const char* button : {"?CHANGEDATES", "?PROOFLIST"}) {
        calls().clear();
        session.expect_message("This batch can only be tagged by user BOB.", 1u);
        press_on(3, button);
        EXPECT_TRUE(calls().empty()) << button;
    }
}

TEST_F(BatchOtherTest, ThePrePostingBackupIsACompleteDatabaseThatOpens) {
    add_timesheet(10, 1, 7);
    add_timesheet(11, 1, 8);
    const std::string path = siblings::MakePrePostingBackup();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(file_exists(path));
    EXPECT_FALSE(file_exists(path + ".part"));
    EXPECT_EQ(path.rfind(siblings::BackupFolder(), 0), 0u);
    EXPECT_EQ(std::filesystem::status(siblings::BackupFolder()).permissions(),
              std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    data::Outcome o;
    auto copy = data::open_sqlite_backend(path, o);
    ASSERT_TRUE(copy && o.ok()) << o.driver_message;
    std::int64_t rows = 0;
    ASSERT_TRUE(copy->count(PRTimHd_file, rows).ok());
    EXPECT_EQ(rows, 2);
    std::int64_t batches = 0;
    ASSERT_TRUE(copy->count(PRBatch_file, batches).ok());
    EXPECT_EQ(batches, 2);
}

}  // namespace
}  // namespace qal::timesheets::testing
