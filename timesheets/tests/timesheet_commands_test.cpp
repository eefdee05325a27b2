// The timesheet form's small windows and its commands: the employee information panel and the
// user's choice of items, the standard deductions beside the timesheet, the pay period end date,
// and the buttons of the form's tabs with their refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/keys.h"

#include "core/AttachmentFiles.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/Images.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "testing/module/company_sql.h"
#include "timesheets/SelectPayPak.h"
#include "timesheets/TimesheetCommands.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/tests/batch_fixture.h"
#include "timesheets/tests/timesheet_form_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

// Starts each test with a reset timesheet module and one employee, number 7, on file. JOBFIELD,
// BatchWindowHeight and the module's state are globals that outlive the fixture, so the destructor
// puts them back; otherwise a test that sets a height would pass it on to the next one.
class SmallWindowsTest : public BatchFixture {
  protected:
    SmallWindowsTest() {
        ResetTimesheetModule();
        add_employee(7, "Worker", "Wanda");
    }
    ~SmallWindowsTest() override {
        ResetTimesheetModule();
        JOBFIELD = "";
        BatchWindowHeight = 0;
    }
    // Fetches employee 7 into the PRE buffer, lets the callback edit the buffer and writes it
    // back. An ASSERT here leaves this helper and not the calling test, so after a failed fetch
    // nothing is changed or written but the test runs on.
    static void employee(const std::function<void()>& change) {
        PRE.EmployeeID = 7;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        change();
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
    // Reads the item codes stored for user ADM from PRLimits, overwriting the PRLIM buffer on the
    // way. A missing row comes back as "(none)", which keeps it apart from a row whose codes are
    // blank.
    static std::string settings() {
        PRLIM = PRLimitsRecord{};
        PRLIM.Report = "ViewEmployeeInfoSettings";
        PRLIM.ReportTitle = "ADM";
        if (Access_PRLimits().TryFetch(PRLIM_KEYREPORT) != data::Level::Benign) return "(none)";
        return PRLIM.NameFrom.clip();
    }
};

TEST_F(SmallWindowsTest, EmployeeInformationShowsTheDefaultItemsAndKeepsThemForTheUser) {
    SYS = SystemsRecord{};
    SYS.VacationTitle = "Vacation";
    SYS.SickTitle = "Sick";
    SYS.PensionTitle = "Pension";
    ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    PRWC = PRWCRecord{};
    PRWC.WCID = "5403";
    PRWC.DESCRIPTION = "Carpentry";
    ASSERT_EQ(Access_PRWC().TryInsert(), data::Level::Benign);
    employee([] {
        PRE.City = "Austin";
        PRE.State = "TX";
        PRE.WCompState = "TX";
        // Code 5403 has a PRWC row and 9999 has none, so rows 7 and 8 of the list cover both
        // outcomes: "TX 5403 - Carpentry" and "TX 9999 - Not Found".
        PRE.WComp = "5403";
        PRE.Liability = "9999";
        PRE.LBState = "TX";
        // The type letter decides how a balance is printed: 40 with H becomes "40.00 Hrs", while
        // 1234.5 with D becomes "$1,234.50". The pension is left unset and must show "None".
        PRE.VacEarned = 40;
        PRE.VacType = "H";
        PRE.SickEarned = 1234.5;
        PRE.SickType = "D";
    });
    // Checked before the window opens, so the codes found after it has closed can only have been
    // written by the window.
    EXPECT_EQ(settings(), "(none)");
    // The script has to be queued before open(), because it drives the window while open() is
    // still running and closes it at the end.
    session.next_window("ViewEmployeeInfo", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST1"), 17);
        const char* captions[] = {"Name",
                                  "Mobile Phone",
                                  "Email Address",
                                  "City & State",
                                  "Classification",
                                  "Tax State",
                                  "Default Work Comp State & Rate",
                                  "Default Gen Liab State & Rate",
                                  "Default Certified Craft",
                                  "Default Job",
                                  "Default Cost Code",
                                  "Default GL Account",
                                  "Default Union Fringe Table",
                                  "Default Tax Locality",
                                  "Available Vacation",
                                  "Available Sick",
                                  "Available Pension"};
        // List rows count from 1 and the array from 0, so row 1 is compared with captions[0] and
        // row 17 with captions[16]. The row number is printed on a mismatch.
        for (int r = 1; r <= 17; ++r) EXPECT_EQ(trimmed(w.cell("?LIST1", r, 1)), captions[r - 1]) << r;
        EXPECT_EQ(trimmed(w.cell("?LIST1", 1, 2)), "Wanda Worker");
        EXPECT_EQ(trimmed(w.cell("?LIST1", 4, 2)), "Austin, TX");
        EXPECT_EQ(trimmed(w.cell("?LIST1", 7, 2)), "TX 5403 - Carpentry");
        EXPECT_EQ(trimmed(w.cell("?LIST1", 8, 2)), "TX 9999 - Not Found");
        EXPECT_EQ(trimmed(w.cell("?LIST1", 10, 2)), "None");
        EXPECT_EQ(trimmed(w.cell("?LIST1", 15, 2)), "40.00 Hrs");
        EXPECT_EQ(trimmed(w.cell("?LIST1", 16, 2)), "$1,234.50");
        EXPECT_EQ(trimmed(w.cell("?LIST1", 17, 2)), "None");
        w.press("?CLOSEBUTTON");
    });
    open("ViewEmployeeInfo");
    // The stored text is a run of two-character codes in row order: 34 characters for the 17 rows,
    // beginning with NM for Name and P2 for Mobile Phone.
    EXPECT_EQ(settings(), "NMP2EMCSCLTSWCLBCCDJDCDGDUDLVASIPE");
}

TEST_F(SmallWindowsTest, EmployeeInformationFollowsTheUsersOwnItemsAndIgnoresAnOddCharacter) {
    ASSERT_EQ(Access_PRLimits().PrimeRecord(), data::Level::Benign);
    PRLIM.Report = "ViewEmployeeInfoSettings";
    PRLIM.ReportTitle = "ADM";
    // Read in pairs this gives TS, NM and a lone X. The list follows the stored order, so Tax
    // State comes before Name; the X makes no row and is gone from the text saved on closing,
    // "TSNM".
    PRLIM.NameFrom = "TSNMX";
    ASSERT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
    session.next_window("ViewEmployeeInfo", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST1"), 2);
        EXPECT_EQ(trimmed(w.cell("?LIST1", 1, 1)), "Tax State");
        EXPECT_EQ(trimmed(w.cell("?LIST1", 2, 1)), "Name");
        w.press_key(key::F10);
    });
    open("ViewEmployeeInfo");
    EXPECT_EQ(settings(), "TSNM");
}

TEST_F(SmallWindowsTest, StandardDeductionsShowRatesAndThisMonthsFigures) {
    // Two deductions of different types are set up, because the type decides how the rate is
    // shown: 2.5 as a percentage reads "2.50%" and 15 as a flat amount reads "$15.00".
    for (auto [number, type] : {std::pair{1, "Percent of Net"}, std::pair{2, "Flat Amount"}}) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
        PRD.TYPE = type;
        ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
        ASSERT_EQ(Access_PREmpD().PrimeRecord(), data::Level::Benign);
        PRED.EmployeeID = 7;
        PRED.DedNumber = static_cast<std::uint16_t>(number);
        PRED.DEDDESCRIPTION = number == 1 ? "Garnishment" : "Uniforms";
        PRED.RATE = number == 1 ? 2.5 : 15;
        ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
    }
    // Only deduction 2 gets a row of earlier figures. Deduction 1 therefore covers the case
    // without one, where the month column must read 0.00.
    ASSERT_EQ(Access_PRPriorD().PrimeRecord(), data::Level::Benign);
    PRPD.EmployeeID = 7;
    PRPD.DedNumber = 2;
    PRPD.EARNINGSYEAR = static_cast<std::uint16_t>(year_of(today()));
    PRPD.YEARUSER = Decimal(300);
    const DecimalField<15, 2> month(Decimal(45));
    // Each month has its own column, so the amount goes into the one for the current month and the
    // test holds whenever it is run. In March, for example, MAR becomes 45 and the window shows
    // 45.00 for the month beside the 300.00 of YEARUSER.
    switch (month_of(today())) {
        case 1:
            PRPD.JAN = month;
            break;
        case 2:
            PRPD.FEB = month;
            break;
        case 3:
            PRPD.MAR = month;
            break;
        case 4:
            PRPD.APR = month;
            break;
        case 5:
            PRPD.MAY = month;
            break;
        case 6:
            PRPD.JUN = month;
            break;
        case 7:
            PRPD.JUL = month;
            break;
        case 8:
            PRPD.AUG = month;
            break;
        case 9:
            PRPD.SEP = month;
            break;
        case 10:
            PRPD.OCT = month;
            break;
        case 11:
            PRPD.NOV = month;
            break;
        default:
            PRPD.DEC = month;
            break;
    }
    ASSERT_EQ(Access_PRPriorD().TryInsert(), data::Level::Benign);
    employee([] { PRE.Executive = 1; });
    BatchWindowHeight = 230;
    add_user("ADM");
    // No fetch stands between add_user and the update, so this relies on add_user leaving the new
    // user's row in the USR buffer.
    USR.EmployeeAccess = 1;
    ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
    session.next_window("StDedPopup", [](WindowDriver& w) {
        EXPECT_EQ(JOBFIELD.clip(), "Timesheets");
        EXPECT_EQ(w.window().at.y, STARTY + 44 + 25);
        ASSERT_EQ(w.rows("?LIST"), 2);
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 3)), "2.50%");
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 4)), "0.00");
        EXPECT_EQ(trimmed(w.cell("?LIST", 2, 3)), "$15.00");  // through the suite's currency text
        EXPECT_EQ(trimmed(w.cell("?LIST", 2, 4)), "45.00");
        EXPECT_EQ(trimmed(w.cell("?LIST", 2, 5)), "300.00");
        EXPECT_FALSE(w.visible("?INSERT"));  // an executive, and no executive right
        w.press("?CLOSE");
    });
    open("StDedPopup");
    EXPECT_EQ(JOBFIELD.clip(), "");
    // The second opening turns both conditions round. With EXECPR set the insert button is back
    // for the same executive employee, and with PRREADONLY set the change button is answered by
    // the refusal.
    EXECPR = 1;
    PRREADONLY = 1;
    session.expect_message("has read only privileges", 1u);
    session.next_window("StDedPopup", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?INSERT"));
        w.press("?CHANGE");  // refused: the deduction form is not opened
        w.press("?CLOSE");
    });
    open("StDedPopup");
    EXPECT_EQ(JOBFIELD.clip(), "");
}

TEST_F(SmallWindowsTest, ThePayPeriodStartsAtTodayForTheFirstNewTimesheet) {
    TimesheetModule().LineAction = 'I';
    session.next_window("SetPayPeriod", [](WindowDriver& w) {
        EXPECT_EQ(PayPeriodEndDate, today());
        w.press_key(key::F10);
    });
    open("SetPayPeriod");
    EXPECT_EQ(PayPeriodEndDate, today());
    // a change opens on the timesheet's date, even a blank one, and hands back what is typed
    TimesheetModule().LineAction = 'C';
    PayPeriodEndDate = 0;
    session.next_window("SetPayPeriod", [](WindowDriver& w) {
        EXPECT_EQ(trimmed(w.text("?PERIODENDDATE")), "");
        // The two-digit year is read as 2026, which the check after the window has closed
        // confirms.
        w.type("?PERIODENDDATE", "3/14/26").press("?OK");
    });
    open("SetPayPeriod");
    EXPECT_EQ(PayPeriodEndDate, make_date(3, 14, 2026));
    // Queues the answer for the calendar that the popup button opens. March 14 is still in
    // PayPeriodEndDate from the step before, so March 21 can only have come from the calendar.
    session.on_date("Select a Date", make_date(3, 21, 2026));
    session.next_window("SetPayPeriod", [](WindowDriver& w) { w.press("?POPCALENDAR").press("?OK"); });
    open("SetPayPeriod");
    EXPECT_EQ(PayPeriodEndDate, make_date(3, 21, 2026));
}

// ---- the form's commands --------------------------------------------------------------------------

class TimesheetCommandsTest : public TimesheetFormFixture {
  protected:
    // Replaces the two grid line windows in the process-wide procedure table by grid_line, so that
    // the form's commands can be tested without driving those windows. The real entries are copied
    // before they are removed, since the destructor has to put them back.
    TimesheetCommandsTest() {
        auto& table = ProcedureTable::instance();
        for (const char* name : {"UpdatePRTempQ", "UpdatePRTempQ14"}) {
            if (auto saved = table.find(name)) saved_.push_back(*saved);
            table.remove(name);
        }
        table.add({"UpdatePRTempQ", ProcedureKind::Window, "", &grid_line});
        table.add({"UpdatePRTempQ14", ProcedureKind::Window, "", &grid_line});
        // The counters are function statics and survive from one test to the next, so each test
        // must begin by clearing them.
        grid_calls() = 0;
        repeat_until() = 0;
    }
    // Takes the replacements out before adding the saved entries, so that later tests in the same
    // process find the real windows again. PayPackage is shared state too, and a Result left over
    // would change which branch the pay package test takes.
    ~TimesheetCommandsTest() override {
        auto& table = ProcedureTable::instance();
        table.remove("UpdatePRTempQ");
        table.remove("UpdatePRTempQ14");
        for (const auto& e : saved_) table.add(e);
        PayPackage() = PayPackageValues{};
    }
    // Static because grid_line is entered in the procedure table as a plain function and has no
    // fixture object from which to reach a member.
    static int& grid_calls() {
        static int n = 0;
        return n;
    }
    static int& repeat_until() {
        static int n = 0;
        return n;
    }
    // The grid line windows: a new row of 8 hours on day 1, another line asked for while the
    // test wants one.
    static Value grid_line(std::span<const Value>) {
        ++grid_calls();
        auto& m = TimesheetModule();
        // A row is added for an insert and for nothing else; any other action just reports
        // completion and leaves the grid as it is.
        if (m.LineAction == 'I') {
            PRTempQ().ClearBuffer();
            TMPQ.QREGHOURS1 = Decimal(8);
            PRTempQ().Add();
            // The current call is already counted. With repeat_until at 3, calls 1 and 2 ask for
            // another line and call 3 does not, giving three rows; at the default of 0 the first
            // call is also the last.
            m.AddAnotherLine = grid_calls() < repeat_until() ? 1 : 0;
        }
        framework::global_response() = RequestCompleted;
        return Value(RequestCompleted);
    }
    std::vector<ProcedureEntry> saved_;
};

TEST_F(TimesheetCommandsTest, AReadOnlyUserIsRefusedEveryChange) {
    struct Button {
        int tab;
        const char* control;
    };
    static constexpr Button kButtons[] = {
        {SingleDayTab, "?INSERT"},
        {SingleDayTab, "?DELETE"},
        {SingleDayTab, "?DISTRIBUTESALARYDAILY"},
        {SingleDayTab, "?CHANGEPERIOD"},
        {WeeklyTab, "?INSERTWEEKLY"},
        {WeeklyTab, "?DISTRIBUTESALARYWEEKLY"},
        {BiWeeklyTab, "?INSERTBIWEEKLY"},
        {BiWeeklyTab, "?DISTRIBUTESALARYBIWEEKLY"},
        {SalaryTab, "?DISTRIBUTESALARYSALARY"},
        {SalaryTab, "?RETRIEVEPAYPAKSALARY"},
        {OtherPayTab, "?RETRIEVEPAYPAKOTHER"},
        {NotesTab, "?INSERTNOTE"},
        {AttachmentsTab, "?INSERTIMAGE"},
    };
    PRREADONLY = 1;
    // Queues one refusal for each button, 13 in all. Taking the count from the table keeps the two
    // in step when a button is added.
    for (std::size_t i = 0; i < std::size(kButtons); ++i)
        session.expect_message("has read only privileges", 1u);
    open_form(ChangeRecord, [](WindowDriver& w) {
        // The tab is chosen before each press because the button belongs to that tab.
        for (const auto& b : kButtons) w.choose("?SHEET1", b.tab).press(b.control);
        w.press("?CANCEL");
    });
    EXPECT_EQ(grid_calls(), 0);
    // The text after << is evaluated only when the check fails, which means calls() has an entry,
    // so front() is not reached on an empty list.
    EXPECT_TRUE(calls().empty()) << calls().front().procedure;
    EXPECT_EQ(lines_of(kTimesheet), 1);
    EXPECT_EQ(Access_Images().Records(), 0);
}

TEST_F(TimesheetCommandsTest, WeeklyAddOpensTheLineWindowAgainWhileTheBatchAsksForIt) {
    repeat_until() = 3;
    // The two answers are used in the order queued: the first press of Delete gets No and keeps
    // the row, the second gets Yes and removes one.
    session.expect_message("Confirm Delete", "&No");
    session.expect_message("Confirm Delete", "&Yes");
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", WeeklyTab);
        // Counted after the tab has been chosen and before the insert, so the later checks measure
        // just the rows added and deleted here, whatever the form loaded.
        const std::size_t loaded = PRTempQ().Records();  // the grid of the lines on file
        w.press("?INSERTWEEKLY");
        EXPECT_EQ(grid_calls(), 3);
        EXPECT_EQ(PRTempQ().Records(), loaded + 3);
        EXPECT_TRUE(w.enabled("?DELETEWEEKLY"));
        // Delete asks, and No keeps the row
        w.window().control("?LIST:2").choice = 2;
        w.press("?DELETEWEEKLY");
        EXPECT_EQ(PRTempQ().Records(), loaded + 3);
        w.press("?DELETEWEEKLY");
        EXPECT_EQ(PRTempQ().Records(), loaded + 2);
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetCommandsTest, DistributeSalaryOnTheSingleDayTabSpreadsTheSalary) {
    // With the line already on the timesheet this makes 8, 8 and 7 hours, 23 in all. The weekly
    // salary is 52000 / 52 = 1000, so an 8-hour line gets 1000 * 8 / 23 = 347.83.
    add_hours(kTimesheet, kPeriodEnd, "8");
    add_hours(kTimesheet, kPeriodEnd, "7");
    PRE.EmployeeID = kEmployee;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.YearlySalary = Decimal(52000);
    PRE.PayPeriods = Decimal(52);
    PRE.PayType = "Salary";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    session.next_window("DistributeSalary", [](WindowDriver& w) { w.press("?DISTRIBUTE"); });
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.press("?DISTRIBUTESALARYDAILY");
        w.press("?CANCEL");
    });
    std::vector<Decimal> amounts;
    auto& f = Access_PRTimDet();
    // Reads by detail ID, so the amounts come in a fixed order that the checks by position depend
    // on.
    f.Set(PRTD_KEYDETAILID);
    while (f.Next() == data::Level::Benign) amounts.push_back(PRTD.AMOUNT);
    ASSERT_EQ(amounts.size(), 3u);
    EXPECT_EQ(amounts[0], Decimal::from_text("347.83"));
    EXPECT_EQ(amounts[1], Decimal::from_text("347.83"));
    // The last line takes what is left, 1000 - 347.83 - 347.83 = 304.34, and not its own rounded
    // share of 304.35. That way the three amounts add up to the salary to the cent.
    EXPECT_EQ(amounts[2], Decimal::from_text("304.34"));
    EXPECT_EQ(header(kTimesheet)->TARGETSALARY, Decimal(1000));
}

TEST_F(TimesheetCommandsTest, APayPackageOfOnlyOnePayKindShowsItsTab) {
    form_answers()["SelectPayPak"] = [](int) {
        // The call is already recorded when this runs, so the first one sees a size of 1 and a
        // Result of 0 and answers 1, salary only. The second answers 2, other pay only. Each press
        // is made from the opposite tab, so the form has to switch both times.
        PayPackage().Result = PayPackage().Result == 0 && calls().size() == 1 ? 1 : 2;
        return static_cast<int>(RequestCompleted);
    };
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", OtherPayTab).press("?RETRIEVEPAYPAKOTHER");
        EXPECT_EQ(w.window().control("?SHEET1").choice, SalaryTab);  // only salary lines written
        w.press("?RETRIEVEPAYPAKSALARY");
        EXPECT_EQ(w.window().control("?SHEET1").choice, OtherPayTab);  // only other pay
        w.press("?CANCEL");
    });
    ASSERT_GE(calls().size(), 2u);
    EXPECT_EQ(calls()[0].procedure, "SelectPayPak");
    EXPECT_EQ(calls()[1].procedure, "SelectPayPak");
}

TEST_F(TimesheetCommandsTest, HelpOpensTheTopicOfTheTabShown) {
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", WeeklyTab).press("?HELP");
        w.choose("?SHEET1", AttachmentsTab).press("?HELP");
        w.press("?CANCEL");
    });
    const auto& topics = session.help_topics();
    // The topics are checked from the end, so earlier entries do not matter. The ASSERT also keeps
    // size() - 2 from wrapping round, as the size is unsigned.
    ASSERT_GE(topics.size(), 2u);
    EXPECT_EQ(topics[topics.size() - 2],
              "html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_weekly_timesheet");
    EXPECT_EQ(topics.back(), "html/PR_Timesheets_By_Employees.htm#AttachmentsTab");
}

TEST_F(TimesheetCommandsTest, AttachedFilesAreCaptionedAndTypedAllOrNone) {
    const auto folder = company.folder() / "scans";
    std::filesystem::create_directories(folder);
    const std::string card = (folder / "Timecard Week 12.pdf").string();
    const std::string photo = (folder / "site.jpeg").string();
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the dialog hands over its path.
    std::ofstream(card) << "%PDF-1.4";
    std::ofstream(photo) << "jpeg";
    session.on_file_dialog("Select one or more files to Attach", card);
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", AttachmentsTab).press("?INSERTIMAGE");
        w.press("?CANCEL");
    });
    ASSERT_EQ(Access_Images().Records(), 1);
    auto& images = Access_Images();
    images.Set(IMG_KEYRECORDID);
    ASSERT_EQ(images.Next(), data::Level::Benign);
    EXPECT_EQ(IMG.CAPTION.clip(), "Timecard Week 12.pdf");
    EXPECT_EQ(IMG.IMAGETYPE.clip(), "PDF");
    EXPECT_EQ(IMG.Type.clip(), "PRTimHd");
    EXPECT_EQ(IMG.NUMERICID, kTimesheet);
    // a file that is gone leaves none of the files attached
    PRTH.TimesheetID = kTimesheet;
    // AttachTimesheetFiles is given file names and no timesheet, so the header it works on has to
    // be loaded into PRTH first.
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    session.expect_message("cannot be found", 1u);
    // The file that exists comes first on purpose: attaching one by one until the failure would
    // leave a second row. The count must stay at 1, the PDF attached through the form.
    EXPECT_FALSE(AttachTimesheetFiles({photo, (folder / "missing.pdf").string()}));
    EXPECT_EQ(Access_Images().Records(), 1);
}

// A row the database refuses is told as every failed write is, under the failure caption, and
// nothing is attached.
TEST_F(TimesheetCommandsTest, ARefusedAttachmentRowIsToldUnderTheFailureCaption) {
    const std::string card = (company.folder() / "Timecard Week 12.pdf").string();
    std::ofstream(card) << "%PDF-1.4";
    PRTH.TimesheetID = kTimesheet;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    // refuse_writes returns an error text, empty when the refusal is in place. The file itself
    // exists, so the failure can only come from the insert.
    ASSERT_EQ(qal::testing::refuse_writes(company.folder(), "Images", "INSERT"), "");
    session.expect_message("Error Inserting Images", 1u);
    EXPECT_FALSE(AttachTimesheetFiles({card}));
    const auto said = session.message_transcript();
    ASSERT_FALSE(said.empty());
    // A transcript entry holds the caption, a colon and then the message, so the first "Error" is
    // the caption and the second belongs to the text.
    EXPECT_TRUE(said.back().starts_with("Error: Error Inserting Images")) << said.back();
    EXPECT_EQ(Access_Images().Records(), 0);
}

TEST_F(TimesheetCommandsTest, DroppedFilesAreAttachedAfterTheQuestion) {
    const auto folder = company.folder() / "drop";
    std::filesystem::create_directories(folder);
    const std::string a = (folder / "a.txt").string(), b = (folder / "b.xlsx").string();
    std::ofstream(a) << "a";
    std::ofstream(b) << "b";
    // One answer is queued for two files, because the question is put once for the whole drop.
    session.expect_message("Would you like to attach these files|to this timesheet?", "&Yes");
    open_form(ChangeRecord, [a, b](WindowDriver& w) {
        w.choose("?SHEET1", AttachmentsTab).drop_files("", {a, b});
        w.press("?CANCEL");
    });
    EXPECT_EQ(Access_Images().Records(), 2);
}

TEST_F(TimesheetCommandsTest, ChangingThePayPeriodStoresTheHeaderAtOnce) {
    // Takes the place of the date window and hands the new date back as the window does, through
    // PayPeriodEndDate.
    answers()["SetPayPeriod"] = [](int) {
        EXPECT_EQ(TimesheetModule().LineAction, 'C');
        EXPECT_EQ(PayPeriodEndDate, kPeriodEnd);  // opens on the timesheet's date
        PayPeriodEndDate = kPeriodEnd + 7;
        return static_cast<int>(RequestCompleted);
    };
    // Cleared first, so the check in the answer above can hold only if the command copies the
    // timesheet's date before it opens the window.
    PayPeriodEndDate = 0;
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.press("?CHANGEPERIOD");
        // Read while the form is still open, which shows that the date is stored by the command
        // and not by OK. The check after the form has closed shows that Cancel does not take it
        // back.
        EXPECT_EQ(header(kTimesheet)->ENDDATE, kPeriodEnd + 7);
        PRTH.TimesheetID = kTimesheet;
        (void)Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID);
        w.press("?CANCEL");
    });
    EXPECT_EQ(header(kTimesheet)->ENDDATE, kPeriodEnd + 7);
}

TEST_F(TimesheetCommandsTest, ATimesheetWhoseEmployeeIsGoneTakesNoNewLines) {
    session.expect_message("This timesheet does not contain a valid Employee ID.", 1u);
    open_form(ChangeRecord, [](WindowDriver& w) {
        // The employee is deleted while the form is already open, so the command has to look the
        // employee up again when the button is pressed; a check made only on opening would miss
        // this.
        PRE.EmployeeID = kEmployee;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        ASSERT_EQ(Access_PREmp().TryDelete(), data::Level::Benign);
        w.choose("?SHEET1", WeeklyTab).press("?INSERTWEEKLY");
        w.press("?CANCEL");
    });
    EXPECT_EQ(grid_calls(), 0);
}

TEST_F(TimesheetCommandsTest, StandardDeductionsAndEmployeeInformationOpenFromTheForm) {
    // The two scripts are queued in the order in which the form opens the windows: the deductions
    // button first, then the employee name region.
    session.next_window("StDedPopup", [](WindowDriver& w) {
        EXPECT_EQ(JOBFIELD.clip(), "Timesheets");
        w.press("?CLOSE");
    });
    session.next_window("ViewEmployeeInfo", [](WindowDriver& w) {
        EXPECT_EQ(trimmed(w.cell("?LIST1", 1, 2)), "Anna Smith");
        w.press("?CLOSEBUTTON");
    });
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", DeductionsTab).press("?STDEDBUTTON");
        w.press("?LOCALEMPLOYEENAMEREGION");
        w.press("?CANCEL");
    });
    EXPECT_EQ(JOBFIELD.clip(), "");
}

TEST(TimesheetAttachmentTest, TypesCaptionsAndWhatOpensWithoutAQuestion) {
    struct Case {
        const char* file;
        const char* type;
        bool plain;
    };
    // Both functions judge by the name alone, so none of these files has to exist. A missing or
    // unlisted extension gives Other, and a page shows that having a type of its own is not
    // enough: html is WebPage but still asks before it opens.
    for (const Case& c : {Case{"C:\\Scans\\Timecard Week 12.pdf", "PDF", true},
                          Case{"/x/site.jpeg", "Bitmap", true}, Case{"/x/notes", "Other", false},
                          Case{"/x/page.html", "WebPage", false}, Case{"/x/report.docx", "DOC", true},
                          Case{"/x/run.sh", "Other", false}, Case{"/x/book.xls", "XL", true}}) {
        EXPECT_EQ(core::AttachmentType(c.file), c.type) << c.file;
        EXPECT_EQ(OpensWithoutQuestion(c.file), c.plain) << c.file;
    }
}

TEST_F(SmallWindowsTest, AttachmentCaptionFollowsTheSetup) {
    // The employee is loaded first because the second caption is built from the PRE buffer: number
    // 7, the first initial and the last name.
    PRE.EmployeeID = 7;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    EXPECT_EQ(TimesheetAttachmentCaption("C:\\Scans\\Timecard Week 12.pdf"), "Timecard Week 12.pdf");
    std::filesystem::path ini(INIPATH);
    // INIPATH may name a folder or a file in it; for a file, its parent is taken, so the setup
    // file ends up in the same folder either way.
    if (!std::filesystem::is_directory(ini)) ini = ini.parent_path();
    ini /= "TarnockSetup.ini";
    (void)put_ini("Dornvale Tarnock", "AttachmentCaption", "E", ini.string());
    EXPECT_EQ(TimesheetAttachmentCaption("/x/a.pdf"), "Timesheet for Emp. (7) W. Worker");
}

// A write of the timesheet's the database refuses is told under the failure caption, the step
// and the file named; nothing of the line is removed.
TEST_F(SmallWindowsTest, ARefusedWriteIsToldUnderTheFailureCaption) {
    // Deleting a commission line writes to two tables, the commission and the line itself. Each
    // case refuses one of these writes and names the message that must be the last one told.
    const struct {
        const char* name;
        const char* table;
        const char* kind;
        bool commission;
        const char* told;
    } cases[] = {
        {"the line", "PRTimDet", "DELETE", false, "Error: the disk refused the write Deleting PRTimDet"},
        {"a commission it paid", "ARInvC", "UPDATE", true, "Error: the disk refused the write Saving ARInvC"},
    };
    add_batch({.id = 1});
    add_timesheet(5, 1, 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new line is made for each case, since the line of the case before is still on file
        // after its refused delete.
        const auto line = add_line(5, 3);
        if (c.commission) {
            PRTD.DetailID = line;
            ASSERT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
            PRTD.COMMISSION = 1;
            ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
            ARIC = ARInvCRecord{};
            ARIC.TIMHDID = 5;
            ARIC.TimDetID = line;
            ARIC.AMOUNTTOPAY = Decimal(75);
            ASSERT_EQ(Access_ARInvC().TryInsert(), data::Level::Benign);
        }
        ASSERT_EQ(qal::testing::refuse_writes(company.folder(), c.table, c.kind), "");
        session.expect_message("the disk refused the write", 1u);
        // DeleteTimesheetLine receives only the line's ID, so the timesheet header is loaded into
        // PRTH before the call.
        PRTH.TimesheetID = 5;
        ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        EXPECT_FALSE(DeleteTimesheetLine(line));
        const auto said = session.message_transcript();
        ASSERT_FALSE(said.empty());
        EXPECT_TRUE(said.back().starts_with(c.told)) << said.back();
        PRTD.DetailID = line;
        EXPECT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
    }
}

TEST_F(SmallWindowsTest, DeletingACommissionLineFreesTheCommissionsItPaid) {
    add_batch({.id = 1});
    add_timesheet(5, 1, 7);
    const auto paying = add_line(5, 3);
    const auto other = add_line(5, 3);
    PRTD.DetailID = paying;
    ASSERT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
    PRTD.COMMISSION = 1;
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
    // Both lines belong to timesheet 5 and each gets a commission of 75. Freeing by timesheet
    // alone, without looking at the line, would release both and fail the counts below.
    for (auto line : {paying, other}) {
        ARIC = ARInvCRecord{};
        ARIC.TIMHDID = 5;
        ARIC.TimDetID = line;
        ARIC.AMOUNTTOPAY = Decimal(75);
        ASSERT_EQ(Access_ARInvC().TryInsert(), data::Level::Benign);
    }
    PRTH.TimesheetID = 5;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    EXPECT_TRUE(DeleteTimesheetLine(paying));
    PRTD.DetailID = paying;
    EXPECT_NE(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
    int freed = 0, kept = 0;
    auto& c = Access_ARInvC();
    c.Set();
    while (c.Next() == data::Level::Benign) {
        // A freed commission stays on file with its timesheet, line and amount to pay set to zero,
        // so the rows are told apart by their contents and not by how many there are.
        if (ARIC.TIMHDID == 0 && ARIC.TimDetID == 0 && ARIC.AMOUNTTOPAY.is_zero()) ++freed;
        if (ARIC.TimDetID == other && ARIC.AMOUNTTOPAY == Decimal(75)) ++kept;
    }
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace qal::timesheets::testing
