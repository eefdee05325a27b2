// The weekly and bi-weekly line windows: new lines from the employee's defaults, the remembered
// job, shift and union rates, the hour rows the batch allows, OK's checks and messages, the
// duplicate test, earnings to the cent and the read-only refusal.
#include <gtest/gtest.h>

#include "platform/data/records/EQCODE.h"
#include "platform/data/records/EQCOST.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/Systems.h"
#include "platform/siblings/job_cost_pickers.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/tests/line_fixture.h"
#include "timesheets/tests/line_keys.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class LineItemTest : public LineFixture {};

Decimal dec(const char* s) {
    return Decimal::from_text(s);
}

TEST_F(LineItemTest, ANewWeeklyJobLineTakesTheEmployeesDefaultsAndIsAdded) {
    batch([](PRBatchRecord& b) { b.REMEMBERJOBID = 1; });
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Weekly Timesheet Line Item");
        EXPECT_TRUE(w.visible("?QJOBID"));
        EXPECT_FALSE(w.visible("?QGLACCOUNT"));
        EXPECT_EQ(w.text("?DAY1DATE"), "12/27");
        EXPECT_EQ(w.text("?DAY7NAME"), "Sat");
        w.type("?QJOBID", "100000").type("?QCOSTCODE", "101");
        for (const char* day : {"?QREGHOURS2", "?QREGHOURS3", "?QREGHOURS4", "?QREGHOURS5", "?QREGHOURS6"})
            w.type(day, "8");
        EXPECT_EQ(w.text("?DISTRIBUTION1"), "Main Street Garage");
        w.press("?OKBUTTON");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'I'), RequestCompleted);
    ASSERT_EQ(PRTempQ().Records(), 1u);
    const auto l = line(1);
    EXPECT_EQ(l.QDETAILTYPE.clip(), "Job");
    EXPECT_EQ(l.QCOSTCODE.clip(), "101L");
    EXPECT_EQ(l.QRECORDTYPE, 1);
    EXPECT_EQ(l.QTIMESHEETID, 1u);
    EXPECT_EQ(l.QEMPLOYEEID, 7u);
    EXPECT_EQ(l.QREGRATE, 20);
    EXPECT_EQ(l.QWCEMPLRRATE, 4.25);
    EXPECT_EQ(l.QUNEMPEMPLRRATE, 0.034);
    EXPECT_EQ(l.QREGEARNINGS.value(), dec("800"));
    EXPECT_EQ(l.QDISTRIBUTION.clip(), "Job 100000 (Main Street Garage),  Code 101L (Labor)");
    EXPECT_EQ(l.QDISTRIBUTION2.clip(), "    WComp: 5403");
    EXPECT_EQ(l.QREGRATED, 20);
    EXPECT_EQ(LastJobID.clip(), "100000");
    EXPECT_EQ(TimesheetModule().RememberedJobCostCode.str(), "100000    101L");
    EXPECT_EQ(TimesheetModule().AddAnotherLine, 0);
}

TEST_F(LineItemTest, ABiweeklyLineCoversFourteenDaysAndTakesTheRememberedJob) {
    batch([](PRBatchRecord& b) { b.REINSERT = 1; });
    LastJobID = "100000";
    TimesheetModule().RememberedJobCostCode = "100000    101L";
    session.next_window("UpdatePRTempQ14", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Biweekly Timesheet Line Item");
        EXPECT_EQ(w.text("?QJOBID"), "100000");
        EXPECT_EQ(w.text("?QCOSTCODE"), "101L");
        EXPECT_EQ(w.text("?DAY1DATE"), "12/20");
        EXPECT_EQ(w.text("?DAY14DATE"), "1/2");
        w.type("?QREGHOURS14", "4").type("?QOVTHOURS14", "1.5");
        w.press("?OK");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ14", 'I'), RequestCompleted);
    const auto l = line(1);
    EXPECT_EQ(l.QJOBID.clip(), "100000");
    EXPECT_EQ(l.QREGHOURS14.value(), dec("4"));
    EXPECT_EQ(l.QOVTEARNINGS.value(), dec("45"));
    EXPECT_EQ(TimesheetModule().AddAnotherLine, 1);

    // a job the person declined is not offered again on the next new line, then it is
    TimesheetModule().SkipRememberedJob = 1;
    session.next_window("UpdatePRTempQ14", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?QJOBID"), "");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ14", 'I'), RequestCancelled);
    EXPECT_EQ(TimesheetModule().SkipRememberedJob, 0);
    EXPECT_EQ(TimesheetModule().AddAnotherLine, 0);
    EXPECT_EQ(PRTempQ().Records(), 1u);
}

TEST_F(LineItemTest, TheHourRowsFollowTheBatchsOvertimeChoice) {
    TimesheetModule().ALLOWOVERTIME = 0;
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        EXPECT_TRUE(w.enabled("?QREGHOURS1"));
        EXPECT_FALSE(w.enabled("?QOVTHOURS1"));
        EXPECT_FALSE(w.visible("?QPREMIUMHOURS1"));
        EXPECT_THROW(w.type("?QOVTHOURS3", "2"), UnexpectedInteraction);
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');

    TRACKPREMIUM = 1;
    TimesheetModule().ALLOWOVERTIME = 1;
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        EXPECT_TRUE(w.enabled("?QOVTHOURS1"));
        EXPECT_TRUE(w.visible("?QPREMIUMHOURS1"));
        EXPECT_FALSE(w.enabled("?QPREMIUMHOURS1"));
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');
}

TEST_F(LineItemTest, OKRefusesAnIncompleteOrUnknownDistribution) {
    add_job("200000", "Harbor Pier", 1, 0);
    session.expect_message("Invalid Cost Code", BUTTON_OK);
    session.expect_message("Invalid GL Account Entered", BUTTON_OK);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.press("?OKBUTTON");  // no job yet: the focus goes to it
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(w.window().focus(), w.window().number("?QJOBID"));
        w.type("?QJOBID", "200000");
        TMPQ.QCOSTCODE = "101L";  // a code the job does not have
        w.press("?OKBUTTON");
        EXPECT_TRUE(w.is_open());
        w.choose("?QDETAILTYPE", "G/L Account");
        TMPQ.QGLACCOUNT = "99990000";
        w.press("?OKBUTTON");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'I'), RequestCancelled);
    EXPECT_EQ(PRTempQ().Records(), 0u);
}

TEST_F(LineItemTest, AClosedJobIsBlankedAndNotRememberedForTheNextLine) {
    add_job("300000", "Old Mill", 1, 1);
    LastJobID = "300000";
    session.expect_message("Job is Closed", BUTTON_OK);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?QJOBID"), "");
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');
    EXPECT_EQ(TimesheetModule().SkipRememberedJob, 1);
}

TEST_F(LineItemTest, ALineRepeatingAnotherDistributionIsRefusedButChangingItselfIsNot) {
    const auto enter = [](WindowDriver& w) {
        w.type("?QJOBID", "100000").type("?QCOSTCODE", "101").type("?QREGHOURS1", "8");
        w.press("?OKBUTTON");
    };
    session.next_window("UpdatePRTempQ", enter);
    open_line("UpdatePRTempQ", 'I');
    session.expect_message("Duplicate Timesheet Found", BUTTON_OK);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.type("?QJOBID", "100000").type("?QCOSTCODE", "101").type("?QREGHOURS2", "6");
        w.press("?OKBUTTON");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');
    ASSERT_EQ(PRTempQ().Records(), 1u);

    // the line itself, changed and stored again, is no duplicate
    ASSERT_TRUE(PRTempQ().Get(1));
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.type("?QREGHOURS1", "7.5");
        w.press("?OKBUTTON");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'C'), RequestCompleted);
    ASSERT_EQ(PRTempQ().Records(), 1u);
    EXPECT_EQ(line(1).QREGHOURS1.value(), dec("7.5"));
    EXPECT_EQ(line(1).QREGEARNINGS.value(), dec("150"));
}

TEST_F(LineItemTest, BillingDifferencesMakeDifferentLinesInBothWindows) {
    PRTmpQRecord a;
    a.QDETAILTYPE = "Job";
    a.QJOBID = "100000";
    a.QCOSTCODE = "101L";
    a.QREGRATE = 20;
    PRTmpQRecord b = a;
    b.QSTATE = "NV";
    b.QREGHOURS1 = 8;
    EXPECT_TRUE(SameDistribution(a, b));
    b.QBILLTOCUST = 12;
    EXPECT_FALSE(SameDistribution(a, b));
    b = a;
    b.QBILLINGCRAFT = "EL1";
    EXPECT_FALSE(SameDistribution(a, b));
}

TEST_F(LineItemTest, ReadOnlyUsersCannotStoreALine) {
    PRREADONLY = 1;
    session.expect_message("User ADM has read only privileges|in the Payroll module.", BUTTON_OK);
    session.expect_message("Insufficient Access", BUTTON_OK);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.type("?QJOBID", "100000").type("?QCOSTCODE", "101").type("?QREGHOURS1", "8");
        w.press("?OKBUTTON");
        EXPECT_TRUE(w.is_open());
        w.press("?CHANGETAXBUTTON");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'I'), RequestCancelled);
    EXPECT_EQ(PRTempQ().Records(), 0u);
}

TEST_F(LineItemTest, ANewLineClearsRatesWhoseLookUpsFindNothing) {
    PRE.WCompState = "NV";  // no workers comp rates for this state
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    PRTempQ().ClearBuffer();
    TMPQ.QWCEMPLRRATE = 9.9;  // what the previous line left in the buffer
    TMPQ.QLBEMPLRRATE = 1.1;
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) { w.press("?CANCEL"); });
    open_line("UpdatePRTempQ", 'I');
    EXPECT_EQ(TMPQ.QWCEMPLRRATE, 0);
    EXPECT_EQ(TMPQ.QLBEMPLRRATE, 0);
    EXPECT_EQ(TMPQ.QWCSTATE.clip(), "NV");
}

TEST_F(LineItemTest, ShiftAndUnionTablesSetTheLinesRates) {
    PRUT = PRUnTablRecord{};
    PRUT.TABLEID = 4;
    PRUT.REGULARRATE = 25;
    PRUT.OVERTIMERATE = 37.5;
    ASSERT_EQ(Access_PRUnTabl().TryInsert(), Level::Benign);
    PRE.DefaultUnion = 4;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    PRSH = PRShiftRecord{};
    PRSH.ShiftID = "NIGHT";
    PRSH.TYPE = 0;
    PRSH.REGULARAMOUNT = dec("1.50");
    PRSH.OVERTIMEAMOUNT = dec("2.25");
    ASSERT_EQ(Access_PRShift().TryInsert(), Level::Benign);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        EXPECT_EQ(TMPQ.QREGRATE, 25);
        EXPECT_EQ(TMPQ.QOVTRATE, 37.5);
        EXPECT_EQ(TMPQ.QFRTABLE, 4);
        EXPECT_TRUE(w.visible("?QSHIFT"));
        w.type("?QSHIFT", "NIGHT");
        EXPECT_EQ(TMPQ.QREGRATE, 21.5);
        EXPECT_EQ(TMPQ.QOVTRATE, 32.25);
        EXPECT_EQ(TMPQ.QPREMIUMRATE, 40);
        w.type("?QREGRATE", "20");
        EXPECT_EQ(TMPQ.QOVTRATE, 30);
        EXPECT_EQ(TMPQ.QPREMIUMRATE, 40);
        w.type("?QOVTRATE", "0.2");
        EXPECT_EQ(TMPQ.QOVTRATE, 40);
        w.type("?QOVTRATE", "1");
        EXPECT_EQ(TMPQ.QOVTRATE, 1);
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');
}

TEST_F(LineItemTest, AnEmployeesDefaultAccountMakesAnAccountLine) {
    PRE.DefaultAccount = "10000000";
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?QDETAILTYPE"), "G/L Account");
        EXPECT_TRUE(w.visible("?QGLACCOUNT"));
        EXPECT_FALSE(w.visible("?QJOBID"));
        EXPECT_FALSE(w.visible("?QMETER"));
        EXPECT_EQ(w.window().focus(), w.window().number("?QGLACCOUNT"));
        w.type("?QREGHOURS7", "2").press("?OKBUTTON");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'I'), RequestCompleted);
    EXPECT_EQ(line(1).QDISTRIBUTION.clip(), "GL Account 10000000 (Shop wages)");
}

TEST_F(LineItemTest, OrphanOvertimeIsAskedOnceWhenTheBatchConfirmsIt) {
    batch([](PRBatchRecord& b) { b.CONFIRMORPHANOVERTIME = 1; });
    session.expect_message("Confirm Orphan Overtime Preference", BUTTON_YES);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.type("?QJOBID", "100000").type("?QCOSTCODE", "101").type("?QOVTHOURS7", "2");
        w.press("?OKBUTTON");
    });
    open_line("UpdatePRTempQ", 'I');
    EXPECT_EQ(line(1).QORPHANOVERTIME, 1);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) { w.press("?OKBUTTON"); });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'C'), RequestCompleted);  // no second question
}

TEST_F(LineItemTest, AccruedVacationIsConfirmedBeforeItIsOvercharged) {
    TimesheetModule().VACATIONPAY = "10000000";
    PRE.VacType = "H";
    PRE.VacEarned = 8;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    SYS = SystemsRecord{};
    SYS.VacationTitle = "Vacation";
    SYS.VacationPay = "10000000";
    ASSERT_EQ(Access_Systems().TryInsert(), Level::Benign);
    session.expect_message(
        "This employee has only 8 hours of Vacation accrued.  Are you sure|you want to save this "
        "timesheet with 10 hours of Vacation?",
        BUTTON_NO);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.choose("?QDETAILTYPE", "G/L Account").type("?QGLACCOUNT", "1000");
        EXPECT_EQ(w.text("?QGLACCOUNT"), "10000000");
        w.type("?QREGHOURS2", "10").press("?OKBUTTON");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');
    EXPECT_EQ(PRTempQ().Records(), 0u);
}

TEST(LineRules, KeysAreCompletedToTheirWidth) {
    struct Case {
        const char* typed;
        const char* completed;
    };
    constexpr Case kCostCodes[] = {{"101", "101L"},  {"1012", "101M"}, {"101.", "101E"},   {"1019", "101B"},
                                   {"1017", "1017"}, {"10", "100L"},   {"10123", "10123"}, {"", ""}};
    for (const auto& c : kCostCodes) EXPECT_EQ(clip(CompleteCostCode(c.typed, 3)), c.completed) << c.typed;
    EXPECT_EQ(CompleteJobID("12", 6), "120000");
    EXPECT_EQ(CompleteAccount("1000", 8), "10000000");
    EXPECT_EQ(clip(CompleteJobID("", 6)), "");
}

TEST(LineRules, EarningsAreExactToTheCentRoundingHalfAwayFromZero) {
    EXPECT_EQ(LineEarnings(dec("40"), 20), dec("800"));
    EXPECT_EQ(LineEarnings(dec("1.5"), 0.333), dec("0.50"));  // 0.4995
    EXPECT_EQ(LineEarnings(dec("0.1"), 0.05), dec("0.01"));   // 0.005
    EXPECT_EQ(LineEarnings(dec("7.25"), 18.1234), dec("131.39"));
}

TEST(LineRules, DayHeadingsHaveNoLeadingZeros) {
    EXPECT_EQ(DayHeading(make_date(12, 30, 2026)), "12/30");
    EXPECT_EQ(DayHeading(make_date(1, 5, 2027)), "1/5");
}

}  // namespace
}  // namespace qal::timesheets::testing

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class LineWindowLookTest : public LineFixture {};

Decimal hours(const char* s) {
    return Decimal::from_text(s);
}

TEST_F(LineWindowLookTest, WeekendColumnsAreShadedAndAPieceworkGridIsCaptioned) {
    // the week ends on a Saturday: the first and the seventh column are the weekend
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        EXPECT_EQ(w.window().control("?WEEKENDBOX1").at.x, 30 * 1 + 80);
        EXPECT_EQ(w.window().control("?WEEKENDBOX2").at.x, 30 * 7 + 80);
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');
    PRTH.ENDDATE = make_date(1, 3, 2027);  // a Sunday: the sixth and seventh
    PRE.PayType = "Piecework";
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        EXPECT_EQ(w.window().control("?WEEKENDBOX1").at.x, 30 * 6 + 80);
        EXPECT_EQ(w.window().control("?WEEKENDBOX2").at.x, 30 * 7 + 80);
        EXPECT_EQ(w.window().control("?GROUP3").text, "Production Rates and Units");
        EXPECT_FALSE(w.visible("?REGULARHEADING"));
        EXPECT_FALSE(w.enabled("?QOVTHOURS1"));
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');
    // a bi-weekly window always shades four columns
    session.next_window("UpdatePRTempQ14", [](WindowDriver& w) {
        EXPECT_EQ(w.window().control("?WEEKENDBOX3").at.x, 26 * 13 + 70);
        EXPECT_EQ(w.window().control("?WEEKENDBOX4").at.x, 26 * 14 + 70);
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ14", 'I');
}

TEST_F(LineWindowLookTest, EquipmentUnitsFollowTheHoursUnlessTheLineCountsThemByDay) {
    PRTempQ().ClearBuffer();
    TMPQ.QDETAILTYPE = "Job";
    TMPQ.QJOBID = "100000";
    TMPQ.QCOSTCODE = "101L";
    TMPQ.QEQUIPMENTUSED = "LOADER";
    TMPQ.QREGHOURS1 = 8;
    TMPQ.QLOGHOURS1 = 8;
    TMPQ.QREGHOURS2 = 6;
    TMPQ.QLOGHOURS2 = 6;
    PRTempQ().Add();
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        EXPECT_EQ(TimesheetModule().TRACKDAYS, 0);
        w.type("?QREGHOURS2", "7").press("?OKBUTTON");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'C'), RequestCompleted);
    EXPECT_EQ(line(1).QLOGHOURS2.value(), hours("7"));
    EXPECT_EQ(line(1).QDISTRIBUTION3.clip(), "    Equipment Used: LOADER");

    TMPQ.QLOGHOURS1 = 3;  // units counted by day now differ from the hours
    PRTempQ().Put();
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        EXPECT_EQ(TimesheetModule().TRACKDAYS, 1);
        w.press("?OKBUTTON");
    });
    open_line("UpdatePRTempQ", 'C');
    EXPECT_EQ(line(1).QLOGHOURS1.value(), hours("3"));

    TMPQ.QEQUIPMENTUSED = "";
    PRTempQ().Put();
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) { w.press("?OKBUTTON"); });
    open_line("UpdatePRTempQ", 'C');
    EXPECT_TRUE(line(1).QLOGHOURS1.is_zero());
    EXPECT_TRUE(line(1).QLOGHOURS2.is_zero());
}

TEST_F(LineWindowLookTest, AnnualLimitsAreConfirmedWithTheHoursAlreadyTaken) {
    SYS = SystemsRecord{};
    SYS.VacationTitle = "Vacation";
    SYS.VacationPay = "10000000";
    ASSERT_EQ(Access_Systems().TryInsert(), Level::Benign);
    PRE.VacAnnualMax = 80;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    PRP = PRPriorRecord{};
    PRP.EmployeeID = 7;
    PRP.EarningsYear = 2027;
    PRP.YTDVacHours = 72;
    ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    session.expect_message(
        "This employee has already taken 72 hours of Vacation this year.|Adding 16 hours of "
        "Vacation will push the employee over the|maximum annual limit of 80 hours.",
        BUTTON_NO);
    session.expect_message("Confirm Hours Over Limit", BUTTON_YES);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.choose("?QDETAILTYPE", "G/L Account").type("?QGLACCOUNT", "10000000");
        w.type("?QREGHOURS2", "8").type("?QREGHOURS3", "8").press("?OKBUTTON");
        EXPECT_TRUE(w.is_open());
        w.press("?OKBUTTON");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'I'), RequestCompleted);
    EXPECT_EQ(PRTempQ().Records(), 1u);
}

TEST_F(LineWindowLookTest, TheHoursViewListsTheOtherLinesOfTheWeek) {
    PRTempQ().ClearBuffer();
    TMPQ.QDETAILTYPE = "G/L Account";
    TMPQ.QGLACCOUNT = "10000000";
    TMPQ.QREGHOURS3 = 5;
    PRTempQ().Add();
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.press("?EXPAND");
        EXPECT_EQ(w.text("?EXPAND"), "<<");
        EXPECT_GE(w.rows("?DUPELIST"), 1);
        w.type("?QJOBID", "100000").type("?QCOSTCODE", "101").type("?QREGHOURS3", "4");
        EXPECT_EQ(TimesheetModule().HoursViewExpanded, 1);
        w.press("?EXPAND");
        EXPECT_EQ(w.text("?EXPAND"), ">>");
        w.focus("?QDETAILTYPE").press_key(0x66);  // the keypad's 6
        EXPECT_EQ(w.text("?QDETAILTYPE"), "G/L Account");
        EXPECT_TRUE(w.visible("?QGLACCOUNT"));
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');
}

}  // namespace
}  // namespace qal::timesheets::testing

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class EquipmentLineTest : public LineFixture {};

TEST_F(EquipmentLineTest, AnEquipmentLineNamesItsEquipmentAndCategory) {
    EQH = EQHEADERRecord{};
    EQH.EquipmentID = "LOADER";
    EQH.Description = "Wheel loader";
    ASSERT_EQ(Access_EQHEADER().TryInsert(), Level::Benign);
    EQD = EQCODERecord{};
    EQD.CategoryID = "BUCKET";
    EQD.Description = "Bucket hours";
    ASSERT_EQ(Access_EQCODE().TryInsert(), Level::Benign);
    EQC = EQCOSTRecord{};
    EQC.RecordID = "LOADER    BUCKET";
    EQC.ChargeType = "M";
    ASSERT_EQ(Access_EQCOST().TryInsert(), Level::Benign);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.choose("?QDETAILTYPE", "Equipment");
        EXPECT_FALSE(w.visible("?QMETER"));
        w.press("?OKBUTTON");  // no equipment yet
        EXPECT_EQ(w.window().focus(), w.window().number("?QEQUIPMENTID"));
        w.type("?QEQUIPMENTID", "LOADER").type("?QCOSTCATEGORY", "BUCKET");
        EXPECT_EQ(w.text("?DISTRIBUTION1"), "Wheel loader");
        EXPECT_EQ(w.text("?DISTRIBUTION2"), "Bucket hours");
        EXPECT_TRUE(w.visible("?QMETER"));  // a metered category
        w.type("?QREGHOURS4", "3").press("?OKBUTTON");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'I'), RequestCompleted);
    EXPECT_EQ(line(1).QDISTRIBUTION.clip(), "Equip. LOADER (Wheel loader),  Cat. BUCKET (Bucket hours)");
    EXPECT_EQ(line(1).QJOBID.clip(), "");
}

}  // namespace
}  // namespace qal::timesheets::testing

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class JobEntryTest : public LineFixture {
  protected:
    JobEntryTest() { siblings::register_job_cost_pickers(); }
    ~JobEntryTest() override { JOBSEARCHQ.free(); }
};

TEST_F(JobEntryTest, APartOfAJobIdFindsTheOneJobItBeginsAndItsImportantNotesShow) {
    NOTE = NotesRecord{};
    NOTE.Filename = "JCHeader";
    NOTE.EntityID = "100000";
    NOTE.HEADING = "Site access";
    NOTE.NOTE = "Badges are collected at the north gate before anyone may enter the site each morning";
    NOTE.REMINDFLAGS = "C";
    ASSERT_EQ(Access_Notes().TryInsert(), Level::Benign);
    NOTE.RECORDID = 0;
    NOTE.HEADING = "Billing";
    NOTE.REMINDFLAGS = "";  // not a pop-up note
    ASSERT_EQ(Access_Notes().TryInsert(), Level::Benign);
    session.expect_message(
        "Site access|Badges are collected at the north gate before anyone|may enter the site each morning",
        BUTTON_OK);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.type("?QJOBID", "10");
        EXPECT_EQ(w.text("?QJOBID"), "100000");
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');
}

TEST(LineRules, NoteTextsBreakAtTheFirstSpaceFromEveryFiftiethCharacter) {
    const std::string text(49, 'a');
    EXPECT_EQ(BreakNoteText(text + " b c"), text + "|b c");
    EXPECT_EQ(BreakNoteText("short note"), "short note");
}

}  // namespace
}  // namespace qal::timesheets::testing

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class LineWindowSmokeTest : public LineFixture {};

// Opened with nothing positioned (no timesheet, no line), as a run of every window does.
TEST_F(LineWindowSmokeTest, TheLineWindowsOpenAndCloseWithNothingPositioned) {
    PRTH = PRTimHdRecord{};
    PRB = PRBatchRecord{};
    session.always_message("Getting PREmp Record", BUTTON_OK);
    for (const char* procedure :
         {"UpdatePRTempQ", "UpdatePRTempQ14", "UpdatePRTempQ2", "UpdatePRTimDetDaily2"}) {
        session.next_window(procedure, [](WindowDriver& w) { w.close(); });
        TimesheetModule().LineAction = 0;
        open(procedure);
    }
    EXPECT_EQ(PRTempQ().Records(), 0u);
}

}  // namespace
}  // namespace qal::timesheets::testing

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class LineOkTest : public LineFixture {};

// The rates and states stored are the ones OK checked and priced, not defaults brought again.
TEST_F(LineOkTest, OKStoresTheRatesAndStatesThePersonEntered) {
    batch([](PRBatchRecord& b) { b.CHANGEDEFAULTSTATE = 1; });
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.type("?QJOBID", "100000").type("?QCOSTCODE", "101");
        w.type("?QREGRATE", "25");
        TMPQ.QSTATE = "NV";  // changed in the default-values window
        w.type("?QREGHOURS1", "8").press("?OKBUTTON");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'I'), RequestCompleted);
    const auto l = line(1);
    EXPECT_EQ(l.QREGRATE, 25);
    EXPECT_EQ(l.QOVTRATE, 37.5);
    EXPECT_EQ(l.QREGEARNINGS.value(), Decimal(200));
    EXPECT_EQ(l.QSTATE.clip(), "NV");
}

}  // namespace
}  // namespace qal::timesheets::testing

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class InactiveJobTest : public LineFixture {};

TEST_F(InactiveJobTest, AnInactiveJobIsChargedOnlyWhenThePersonSaysSo) {
    add_job("400000", "Quiet Yard", 0, 0);
    session.expect_message("Assign to Inactive Job?", BUTTON_NO);
    session.expect_message("Assign to Inactive Job?", BUTTON_YES);
    session.next_window("UpdatePRTempQ", [](WindowDriver& w) {
        w.type("?QJOBID", "400000");
        EXPECT_EQ(w.text("?QJOBID"), "");
        EXPECT_EQ(TimesheetModule().SkipRememberedJob, 1);
        w.type("?QJOBID", "400000");
        EXPECT_EQ(w.text("?QJOBID"), "400000");
        w.type("?QOVTRATE", "0.01");
        EXPECT_EQ(TMPQ.QOVTRATE, 0.01);  // the lower limit is not a multiple
        w.type("?QOVTRATE", "0.15");
        EXPECT_EQ(TMPQ.QOVTRATE, 20 * 0.15 * 10);
        w.focus("?QDETAILTYPE").press_key(0x66);  // the keypad's 6
        EXPECT_EQ(w.text("?QDETAILTYPE"), "G/L Account");
        EXPECT_TRUE(w.visible("?QGLACCOUNT"));
        w.press("?CANCEL");
    });
    open_line("UpdatePRTempQ", 'I');
}

TEST_F(LineItemTest, TheCalculatorKeyFillsADaysHours) {
    session.next_window("UpdatePRTempQ", [this](WindowDriver& w) {
        expect_calculator_key(session, w, "?QREGHOURS2");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open_line("UpdatePRTempQ", 'I'), RequestCancelled);
    EXPECT_EQ(PRTempQ().Records(), 0u);
}

}  // namespace
}  // namespace qal::timesheets::testing
