// The timesheet form's checks and save: a new timesheet saved, an existing one changed, a new one
// given up leaving nothing behind, each check's refusal, and the read-only user.
#include <gtest/gtest.h>

#include <thread>

#include "platform/data/database.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/USERLOG.h"
#include "platform/framework/event.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/module/company_sql.h"
#include "timesheets/tests/timesheet_form_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

constexpr std::uint32_t kNew = kTimesheet + 1;
constexpr std::uint32_t kBob = 8;

class TimesheetSaveTest : public TimesheetFormFixture {
  protected:
    TimesheetSaveTest() {
        add_employee(kBob, "Jones", "Bob");
        // the single-day line form writes one line of 8 hours for the timesheet in the buffer
        form_answers()["UpdatePRTimDetDaily"] = [](int request) {
            if (request != InsertRecord) return static_cast<int>(RequestCancelled);
            const PRTimDetRecord kept = PRTD;
            add_hours(PRTH.TimesheetID, kPeriodEnd, "8", "160");
            PRTD = kept;
            TimesheetModule().TotalsStale = 1;
            return static_cast<int>(RequestCompleted);
        };
    }
    static UpdatePRTimHd& form_of(WindowDriver& w) { return dynamic_cast<UpdatePRTimHd&>(w.manager()); }
    // The line form opened from the single-day tab for a new line.
    static void add_line(WindowDriver& w) { (void)form_of(w).run(2, InsertRecord); }

    static long rows_of(data::FileManager& f) {
        long n = 0;
        f.Set();
        while (f.Next() == data::Level::Benign) ++n;
        return n;
    }
    static std::vector<std::string> log_actions() {
        std::vector<std::string> out;
        auto& f = Access_USERLOG();
        f.Set();
        while (f.Next() == data::Level::Benign) out.push_back(USL.Action.clip());
        return out;
    }
    static void add_timesheet_note(std::uint32_t timesheet) {
        ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
        NOTE.Filename = "PRTimHd";
        NOTE.EntityID = std::to_string(timesheet);
        NOTE.HEADING = "note";
        ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
    }
    static void add_timesheet_document(std::uint32_t timesheet) {
        ASSERT_EQ(Access_Images().PrimeRecord(), data::Level::Benign);
        IMG.Type = "PRTimHd";
        IMG.NUMERICID = timesheet;
        IMG.CAPTION = "receipt";
        ASSERT_EQ(Access_Images().TryInsert(), data::Level::Benign);
    }
};

TEST_F(TimesheetSaveTest, ANewTimesheetIsSavedWithItsLinesAndLogged) {
    GLO.LOGUSERACTIVITY = 2;
    const int answer = open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "8");
        EXPECT_TRUE(w.enabled("?OK"));
        EXPECT_FALSE(w.enabled("?ENTEREDEMPLOYEE"));
        EXPECT_EQ(trimmed(w.text("?LOCALEMPLOYEENAME:2")), "Bob Jones");
        ASSERT_TRUE(header(kNew));                    // the header is there as soon as its employee is chosen
        EXPECT_FALSE(w.enabled("?PRTH:EMPLOYEEID"));  // and its employee is fixed
        PRTH.TimesheetID = kNew;
        add_line(w);
        w.press("?OK");
    });
    EXPECT_EQ(answer, RequestCompleted);
    const auto saved = header(kNew);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->EmployeeID, kBob);
    EXPECT_EQ(saved->BatchID.clip(), "1");
    EXPECT_EQ(saved->ENDDATE, kPeriodEnd);
    EXPECT_EQ(saved->TOTALHOURS.value(), Decimal(8));
    EXPECT_EQ(lines_of(kNew), 1);
    EXPECT_EQ(DECIMALVARIABLE, Decimal::from_text("0.5"));
    EXPECT_EQ(RefreshBatchList, 1);
    EXPECT_EQ(timesheets_in(1), 2);
    const auto log = log_actions();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Added Timesheet for Employee (8) Bob Jones in batch 1, Period Ending ", 0), 0u);
}

TEST_F(TimesheetSaveTest, ANumberTakenMeanwhileByAnotherStationIsNotShared) {
    session.expect_message("Timesheet " + std::to_string(kNew) +
                               " was added by another station; this timesheet is saved as " +
                               std::to_string(kNew + 1) + ".",
                           BUTTON_OK);
    open_form(InsertRecord, [](WindowDriver& w) {
        EXPECT_EQ(PRTH.TimesheetID, kNew);
        const PRTimHdRecord mine = PRTH;
        add_timesheet(kNew, 1, kEmployee);  // another station's new timesheet
        PRTH = mine;
        w.type("?ENTEREDEMPLOYEE", "8");
        EXPECT_EQ(PRTH.TimesheetID, kNew + 1);
        add_line(w);
        w.press("?OK");
    });
    EXPECT_EQ(header(kNew)->EmployeeID, kEmployee);
    EXPECT_EQ(header(kNew + 1)->EmployeeID, kBob);
    EXPECT_EQ(lines_of(kNew), 0);
    EXPECT_EQ(lines_of(kNew + 1), 1);
    EXPECT_TRUE(session.unused_expectations().empty());
}

// The same with the other station on a connection of its own, its header added and committed
// while the clerk's form shows the number.
TEST_F(TimesheetSaveTest, ANumberAnotherStationTookOnItsOwnConnectionIsNotShared) {
    session.expect_message("Timesheet " + std::to_string(kNew) +
                               " was added by another station; this timesheet is saved as " +
                               std::to_string(kNew + 1) + ".",
                           BUTTON_OK);
    open_form(InsertRecord, [](WindowDriver& w) {
        EXPECT_EQ(PRTH.TimesheetID, kNew);
        const PRTimHdRecord mine = PRTH;
        std::thread([] {
            ScriptedMessages messages;
            SessionScope scope(messages);
            add_timesheet(kNew, 1, kEmployee);
            data::close_thread_connection();
        }).join();
        PRTH = mine;
        w.type("?ENTEREDEMPLOYEE", "8");
        EXPECT_EQ(PRTH.TimesheetID, kNew + 1);
        add_line(w);
        w.press("?OK");
    });
    EXPECT_EQ(header(kNew)->EmployeeID, kEmployee);
    EXPECT_EQ(header(kNew + 1)->EmployeeID, kBob);
    EXPECT_EQ(lines_of(kNew), 0);
    EXPECT_EQ(lines_of(kNew + 1), 1);
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(TimesheetSaveTest, TheHeaderSavedIsTheFormsWhateverTheJobHeadersUpkeepRead) {
    add_timesheet(150, 1, kBob);
    // the upkeep reads every header of the batch through the header file
    answers()["RebuildJobTimesheetHeaders"] = [](int) {
        auto& f = Access_PRTimHd();
        f.Set();
        while (f.Next() == data::Level::Benign) {
        }
        return static_cast<int>(RequestCompleted);
    };
    open_form(ChangeRecord, [](WindowDriver& w) { w.press("?OK"); });
    EXPECT_EQ(header(kTimesheet)->TOTALHOURS.value(), Decimal(8));
    EXPECT_EQ(header(150)->EmployeeID, kBob);
    EXPECT_TRUE(header(150)->TOTALHOURS.value().is_zero());
}

TEST_F(TimesheetSaveTest, AChangedTimesheetTotalsItsHoursAndLogsOnlyChanges) {
    EXPECT_EQ(open_form(ChangeRecord, [](WindowDriver& w) { w.press("?OK"); }), RequestCompleted);
    EXPECT_EQ(header(kTimesheet)->TOTALHOURS.value(), Decimal(8));
    EXPECT_EQ(DECIMALVARIABLE, Decimal(0));
    EXPECT_EQ(RefreshBatchList, 0);
    GLO.LOGUSERACTIVITY = 2;
    EXPECT_EQ(open_form(ChangeRecord, [](WindowDriver& w) { w.press("?OK"); }), RequestCompleted);
    EXPECT_TRUE(log_actions().empty());  // nothing changed
    open_form(ChangeRecord, [](WindowDriver& w) {
        add_line(w);
        form_of(w).LinesChanged = 1;
        w.press("?OK");
    });
    EXPECT_EQ(header(kTimesheet)->TOTALHOURS.value(), Decimal(16));
    const auto log = log_actions();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Changed Timesheet for Employee (7) Anna Smith in batch 1", 0), 0u);
}

TEST_F(TimesheetSaveTest, EveryOKRefreshesTheBackupCopiesOfTheTimesheetFiles) {
    constexpr data::FileDef headers_bak{
        "PRTimHdBak", "PRTHB", PRTimHd_fields, PRTimHd_keys, data::record_ops<PRTimHdRecord>(), nullptr};
    constexpr data::FileDef lines_bak{
        "PRTimDetBak", "PRTDB", PRTimDet_fields, PRTimDet_keys, data::record_ops<PRTimDetRecord>(), nullptr};
    PRTimHdRecord header_buffer;
    PRTimDetRecord line_buffer;
    data::FileManager headers(headers_bak, &header_buffer, "PRTimHdBak", "PRTHB");
    data::FileManager lines(lines_bak, &line_buffer, "PRTimDetBak", "PRTDB");
    open_form(ChangeRecord, [](WindowDriver& w) { w.press("?OK"); });
    EXPECT_EQ(headers.Records(), 1);
    EXPECT_EQ(lines.Records(), 1);
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "8");
        PRTH.TimesheetID = kNew;
        add_line(w);
        w.press("?OK");
    });
    EXPECT_EQ(headers.Records(), 2);
    EXPECT_EQ(lines.Records(), 2);
    // a cancelled form leaves the copies as they were
    open_form(ChangeRecord, [](WindowDriver& w) {
        add_line(w);
        w.press("?CANCEL");
    });
    EXPECT_EQ(lines.Records(), 2);
}

TEST_F(TimesheetSaveTest, AViewWritesNothingAndAChangeAskedToGoOnAsksForTheNext) {
    const int viewed = open_form(ViewRecord, [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?SHEET1"));
        EXPECT_FALSE(w.enabled("?OK"));
        EXPECT_EQ(form_of(w).run(2, InsertRecord), RequestCancelled);  // nothing opens from a view
        w.press("?CANCEL");
    });
    EXPECT_EQ(viewed, RequestCancelled);
    EXPECT_TRUE(header(kTimesheet)->TOTALHOURS.value().is_zero());
    EXPECT_TRUE(calls().empty());
    open_form(ChangeRecord, [](WindowDriver& w) {
        DECIMALVARIABLE = Decimal::from_text("0.6");  // a command asked for another timesheet
        w.press("?OK");
    });
    EXPECT_EQ(DECIMALVARIABLE, Decimal::from_text("0.5"));
    // Cancel hands back nothing to go on with
    open_form(ChangeRecord, [](WindowDriver& w) {
        DECIMALVARIABLE = Decimal::from_text("0.6");
        w.press("?CANCEL");
    });
    EXPECT_EQ(DECIMALVARIABLE, Decimal(0));
}

TEST_F(TimesheetSaveTest, CancellingANewTimesheetLeavesNothingOfIt) {
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "8");
        PRTH.TimesheetID = kNew;
        add_line(w);
        add_timesheet_note(kNew);
        add_timesheet_document(kNew);
        w.press("?CANCEL");
    });
    EXPECT_FALSE(header(kNew));
    EXPECT_EQ(lines_of(kNew), 0);
    EXPECT_EQ(rows_of(Access_Notes()), 0);
    EXPECT_EQ(rows_of(Access_Images()), 0);
    EXPECT_EQ(lines_of(kTimesheet), 1);  // the other timesheet keeps its line
    // a change that is cancelled keeps its notes
    add_timesheet_note(kTimesheet);
    open_form(ChangeRecord, [](WindowDriver& w) { w.press("?CANCEL"); });
    EXPECT_EQ(rows_of(Access_Notes()), 1);
    EXPECT_TRUE(header(kTimesheet));
}

// The database refuses to delete the lines: the Cancel says so under a caption and keeps the
// timesheet whole, so no line is left without its header.
TEST_F(TimesheetSaveTest, ACancelWhoseCleanUpFailsSaysSoAndLeavesNoLineWithoutItsHeader) {
    ASSERT_EQ(qal::testing::refuse_writes(company.folder(), "PRTimDet", "DELETE"), "");
    session.expect_message("Deleting PRTimDet", "OK");
    std::uint32_t id = 0;
    open_form(InsertRecord, [&id](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "8");
        id = PRTH.TimesheetID;
        add_line(w);
        add_line(w);
        w.press("?CANCEL");
    });
    ASSERT_NE(id, 0u);
    bool captioned = false;
    for (const auto& m : session.message_transcript())
        if (m.find("Deleting PRTimDet") != std::string::npos)
            captioned = m.starts_with("Error: ") && m.find("UpdatePRTimHd") != std::string::npos;
    EXPECT_TRUE(captioned) << ::testing::PrintToString(session.message_transcript());
    EXPECT_EQ(lines_of(id), 2);
    EXPECT_TRUE(header(id));
}

// Lines, notes or an attachment left on file under a number without its header (an older fault)
// are passed over: the new timesheet starts empty.
TEST_F(TimesheetSaveTest, ANewTimesheetNeverTakesTheNumberOfRowsLeftWithoutAHeader) {
    (void)add_hours(kNew, kPeriodEnd, "8", "192");
    (void)add_hours(kNew, kPeriodEnd, "8", "192");
    add_timesheet_note(kNew + 1);
    std::uint32_t id = 0;
    open_form(InsertRecord, [&id](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "8");
        id = PRTH.TimesheetID;
        EXPECT_EQ(w.rows("?LIST") + w.rows("?LIST:4"), 0);
        w.press("?CANCEL");
    });
    EXPECT_EQ(id, kNew + 2);
    EXPECT_EQ(lines_of(kNew), 2);  // not the new timesheet's to remove
}

TEST_F(TimesheetSaveTest, TheSuiteClosingDownCancelsWithoutAskingAndLeavesNothing) {
    GLO.CONFIRMCANCEL = 1;
    const int answer = open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "8");
        PRTH.TimesheetID = kNew;
        add_line(w);
        w.post(event::CloseDown);
    });
    EXPECT_EQ(answer, RequestCancelled);
    EXPECT_FALSE(header(kNew));
    EXPECT_EQ(lines_of(kNew), 0);
}

TEST_F(TimesheetSaveTest, ANumberTypedIsAnExternalIdBeforeAnEmployeeNumber) {
    add_employee(30, "Xu", "Li");
    PRE.EmployeeID = 30;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.ExternalID = "123";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "123");
        EXPECT_EQ(PRTH.EmployeeID, 30u);
        EXPECT_EQ(trimmed(w.text("?ENTEREDEMPLOYEE")), "30");
        EXPECT_EQ(trimmed(w.text("?LOCALEMPLOYEENAME:2")), "Li Xu");
        EXPECT_TRUE(w.enabled("?OK"));
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetSaveTest, ANameMatchingOneEmployeeTakesItAndNoneOpensThePicker) {
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "jon");
        EXPECT_EQ(PRTH.EmployeeID, kBob);
        EXPECT_EQ(trimmed(w.text("?ENTEREDEMPLOYEE")), "8");
        w.press("?CANCEL");
    });
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "zzz");  // no such name: the picker, closed without a choice
        EXPECT_EQ(PRTH.EmployeeID, 0u);
        EXPECT_FALSE(w.enabled("?OK"));
        w.press("?CANCEL");
    });
    const auto picker = std::find_if(calls().begin(), calls().end(),
                                     [](const FormCall& c) { return c.procedure == "BrowsePREmp"; });
    ASSERT_NE(picker, calls().end());
    EXPECT_EQ(picker->request, SelectRecord);
}

TEST_F(TimesheetSaveTest, ANumberNoEmployeeHasNeedsAPickedEmployee) {
    form_answers()["BrowsePREmp"] = [](int) { return static_cast<int>(RequestCancelled); };
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "123");
        EXPECT_EQ(PRTH.EmployeeID, 0u);
        EXPECT_FALSE(w.enabled("?OK"));
        EXPECT_TRUE(w.enabled("?ENTEREDEMPLOYEE"));
        w.press("?CALLLOOKUP");  // the picker again, closed without a choice
        EXPECT_FALSE(w.enabled("?OK"));
        w.press("?CANCEL");
    });
    form_answers()["BrowsePREmp"] = [](int) {
        PRE.EmployeeID = kBob;
        return static_cast<int>(RequestCompleted);
    };
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "123");
        EXPECT_EQ(PRTH.EmployeeID, kBob);
        EXPECT_TRUE(w.enabled("?OK"));
        w.press("?CANCEL");
    });
}

// Each check that refuses the employee: its message, and the form back to choosing one.
TEST_F(TimesheetSaveTest, EachEmployeeCheckRefusesWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* typed;
        const char* message;
        ScriptedMessages::Answer answer;
    };
    const Case cases[] = {
        {"inactive", [] { add_employee(20, "Gone", "Gary", "", "", "", 0); }, "20",
         "This employee is not Active.  Timesheets cannot be entered for inactive or terminated employees.",
         1u},
        {"executive", [] { add_employee(21, "Boss", "Big", "", "", "", 1, 1); }, "21",
         "User ADM is not authorized to insert timesheets for this executive.", 1u},
        {"same batch", [] {}, "7",
         "A timesheet for Employee (7) Anna Smith|has already been entered in this batch.|"
         "Would you like to edit this employee's timesheet?",
         "&No"},
        {"expiring",
         [] {
             ASSERT_EQ(Access_EXPIRE().PrimeRecord(), data::Level::Benign);
             EXP.EMPLOYEEID = kBob;
             EXP.Document = "Licence";
             EXP.EXPIREDATE = today() + 20;
             ASSERT_EQ(Access_EXPIRE().TryInsert(), data::Level::Benign);
             PRE.EmployeeID = kBob;
             ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
             PRE.EXPIRATIONWARNINGS = 1;
             ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
         },
         "8",
         "Bob Jones has a Licence which expires in 20 days.  Are you sure you want to enter this timesheet?",
         "&No"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        session.expect_message(c.message, c.answer);
        open_form(InsertRecord, [&](WindowDriver& w) {
            w.type("?ENTEREDEMPLOYEE", c.typed);
            EXPECT_TRUE(trimmed(w.text("?ENTEREDEMPLOYEE")).empty());
            EXPECT_TRUE(w.enabled("?ENTEREDEMPLOYEE"));
            EXPECT_FALSE(w.enabled("?OK"));
            w.press("?CANCEL");
        });
        EXPECT_FALSE(header(kNew));
    }
}

TEST_F(TimesheetSaveTest, ChoosingToEditTheOtherTimesheetHandsItsEmployeeBack) {
    session.expect_message("Would you like to edit this employee's timesheet?", "&Yes");
    EXPECT_EQ(open_form(InsertRecord, [](WindowDriver& w) { w.type("?ENTEREDEMPLOYEE", "7"); }),
              RequestCancelled);
    EXPECT_EQ(DECIMALVARIABLE, Decimal(7));
    EXPECT_FALSE(header(kNew));
}

TEST_F(TimesheetSaveTest, TimesheetsInOtherBatchesAreNotedAndTheEntryGoesOn) {
    add_batch({.id = 2, .description = "Other"});
    add_timesheet(50, 2, kBob);
    (void)batch(1);
    PRB.WARNALREADYENTERED = 1;
    ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
    session.expect_message(
        "A timesheet for Employee (8) Bob Jones|has already been entered in batch (2) Other.", 1u);
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "8");
        EXPECT_EQ(PRTH.EmployeeID, kBob);
        EXPECT_TRUE(w.enabled("?OK"));
        w.press("?CANCEL");
    });
}

// Each refusal of OK: its message, the form left open, nothing written.
TEST_F(TimesheetSaveTest, EachRefusalOfOKKeepsTheFormOpen) {
    struct Case {
        const char* name;
        std::function<void()> before_ok;
        const char* message;
        ScriptedMessages::Answer answer;
    };
    const Case cases[] = {
        {"read only", [] { PRREADONLY = 1; }, "User ADM has read only privileges|in the Payroll module.", 1u},
        {"negative",
         [] {
             TimesheetModule().GTGROSSPAY = 10;
             TimesheetModule().GTDEDUCTIONS = Decimal(50);
         },
         "Posting this timesheet may result in a negative total amount.", "&No"},
        {"standard deductions",
         [] {
             TimesheetModule().GTGROSSPAY = 100;
             PRD = PRDedRecord{};
             PRD.DEDNUMBER = 3;
             PRD.TYPE = "Flat Amount";
             ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
             PRED = PREmpDRecord{};
             PRED.EmployeeID = kEmployee;
             PRED.DedNumber = 3;
             PRED.RATE = 150;
             ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
         },
         "Once Standard Deductions totalling approximately ", "&No"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session.expect_message(c.message, c.answer);
        const int answer = open_form(ChangeRecord, [&](WindowDriver& w) {
            c.before_ok();
            w.press("?OK");
            EXPECT_TRUE(w.is_open());
            PRREADONLY = 0;
            w.press("?CANCEL");
        });
        EXPECT_EQ(answer, RequestCancelled);
        EXPECT_TRUE(header(kTimesheet)->TOTALHOURS.value().is_zero());  // nothing saved
        TimesheetModule().GTGROSSPAY = 0;
        TimesheetModule().GTDEDUCTIONS = Decimal(0);
    }
}

TEST_F(TimesheetSaveTest, ATimesheetWithoutLinesCannotBeSaved) {
    session.expect_message("This timesheet cannot be saved with no timesheet detail|line items.", 1u);
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "8");
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_FALSE(header(kNew));
}

TEST_F(TimesheetSaveTest, AReadOnlyUserWritesNothing) {
    PRREADONLY = 1;
    session.expect_message("has read only privileges", 1u);
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "8");
        EXPECT_FALSE(header(kNew));  // no header for a user who may not add one
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_FALSE(header(kNew));
}

}  // namespace
}  // namespace qal::timesheets::testing
