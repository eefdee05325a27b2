// The salary line window: a new line primed from the employee, batch and timesheet; the amount
// spread over the hours to the cent; OK's refusals (read-only, empty, unknown distribution) and
// time-off questions; pay visibility; the running totals; a window opened only for viewing.
#include <gtest/gtest.h>

#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/keys.h"
#include "platform/siblings/job_cost_pickers.h"
#include "timesheets/UpdatePRTimDetSalary.h"
#include "timesheets/tests/line_fixture.h"
#include "timesheets/tests/line_keys.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

Decimal dec(const char* s) {
    return Decimal::from_text(s);
}

class SalaryLineTest : public LineFixture {
  protected:
    SalaryLineTest() {
        pay_visibility(2);
        batch([](PRBatchRecord& b) { b.DEFAULTDETAILTYPE = "G/L Account"; });
        PRE.HoursPerPayPeriod = dec("40");
        PRE.PayType = "Salary";
        PRE.YearlySalary = dec("52000");
        PRE.PayPeriods = dec("26");
    }
    static void pay_visibility(std::uint8_t v) {
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), Level::Benign);
        USR.ShowPayInfo = v;
        ASSERT_EQ(Access_UserFile().TryUpdate(), Level::Benign);
    }
    // A stored salary line, left in the PRTimDet buffer as the form leaves it for a change.
    static void stored_line(const char* kind, const char* amount, const char* regular) {
        PRTD = PRTimDetRecord{};
        PRTD.TIMESHEETID = 1;
        PRTD.EmployeeID = 7;
        PRTD.RecordType = 6;
        PRTD.DETAILTYPE = kind;
        PRTD.Description = "Salary";
        PRTD.AMOUNT = dec(amount);
        PRTD.REGHOURS = dec(regular);
        PRTD.Date = kLinePeriodEnd;
        ASSERT_EQ(Access_PRTimDet().TryInsert(), Level::Benign);
    }
    static std::size_t stored_lines() {
        auto& f = Access_PRTimDet();
        f.Set();
        std::size_t n = 0;
        while (f.Next() == Level::Benign) ++n;
        return n;
    }
    static PRTimDetRecord first_line() {
        auto& f = Access_PRTimDet();
        f.Set();
        EXPECT_EQ(f.Next(), Level::Benign);
        return PRTD;
    }
};

TEST_F(SalaryLineTest, ANewLineIsPrimedAndSavedWithItsEarningsToTheCent) {
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Adding a Salary Timesheet  (Ann Baker)");
        EXPECT_TRUE(w.visible("?PRTD:GLACCOUNT"));
        EXPECT_FALSE(w.visible("?PRTD:JOBID"));
        EXPECT_TRUE(w.visible("?PRTD:BILLTOCUST"));
        EXPECT_EQ(w.text("?PRTD:REGHOURS"), "40.00");
        w.type("?PRTD:GLACCOUNT", "1").type("?PRTD:REGHOURS", "30").type("?PRTD:OVTHOURS", "10");
        w.type("?PRTD:AMOUNT", "1000");
        EXPECT_EQ(w.text("?DISTRIBUTION1"), "Shop wages");
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", InsertRecord), RequestCompleted);
    ASSERT_EQ(stored_lines(), 1u);
    const auto l = first_line();
    EXPECT_EQ(l.RecordType, 6);
    EXPECT_EQ(l.Description.clip(), "Salary");
    EXPECT_EQ(l.GLAccount.clip(), "10000000");
    EXPECT_EQ(l.TIMESHEETID, 1u);
    EXPECT_EQ(l.EmployeeID, 7u);
    EXPECT_EQ(l.BATCHID, 1);
    EXPECT_EQ(l.Date, kLinePeriodEnd);
    EXPECT_EQ(l.WCEMPLRRATE, 4.25);
    EXPECT_EQ(l.UNEMPEMPLRRATE, 0.034);
    EXPECT_EQ(l.REGRATE, 25);
    EXPECT_EQ(l.OVTRATE, 25);
    EXPECT_EQ(l.REGEARNINGS.value(), dec("750"));
    EXPECT_EQ(l.OVTEARNINGS.value(), dec("250"));
    EXPECT_EQ(l.PREMIUMEARNINGS.value(), dec("0"));
    EXPECT_EQ(TimesheetModule().TotalsStale, 1);
}

struct SplitCase {
    const char *amount, *regular, *overtime, *premium;
    const char *reg_pay, *ovt_pay, *prem_pay;
    bool has_rate;
};

TEST(SalarySplit, TheEarningsAddUpToTheAmountRoundedHalfAwayFromZero) {
    constexpr SplitCase kCases[] = {
        {"1000", "30", "10", "0", "750", "250", "0", true},
        {"100", "1", "1", "1", "33.33", "33.33", "33.34", true},
        {"500", "0", "0", "0", "500", "0", "0", false},
        {"100", "0", "3", "0", "0", "100", "0", true},
        {"0.05", "2", "1", "0", "0.03", "0.02", "0", true},
        {"200.01", "8", "0", "0", "200.01", "0", "0", true},
    };
    for (const auto& c : kCases) {
        const auto e = SplitSalary(dec(c.amount), dec(c.regular), dec(c.overtime), dec(c.premium));
        EXPECT_EQ(e.regular, dec(c.reg_pay)) << c.amount;
        EXPECT_EQ(e.overtime, dec(c.ovt_pay)) << c.amount;
        EXPECT_EQ(e.premium, dec(c.prem_pay)) << c.amount;
        EXPECT_EQ(e.has_rate, c.has_rate) << c.amount;
    }
}

TEST_F(SalaryLineTest, AnEmptyLineClosesAsCancelledAndWritesNothing) {
    PRE.HoursPerPayPeriod = dec("0");
    TimesheetModule().AddAnotherLine = 1;
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) { w.press("?OK"); });
    EXPECT_EQ(open("UpdatePRTimDetSalary", InsertRecord), RequestCancelled);
    EXPECT_EQ(stored_lines(), 0u);
    EXPECT_EQ(TimesheetModule().AddAnotherLine, 0);
}

TEST_F(SalaryLineTest, AReadOnlyUserIsRefusedAndTheWindowStaysOpen) {
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", BUTTON_OK);
    session.expect_message("Insufficient Access", BUTTON_OK);
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        w.type("?PRTD:GLACCOUNT", "10000000").type("?PRTD:AMOUNT", "100");
        w.press("?OK");
        w.press("?CHANGETAXBUTTON");
        EXPECT_EQ(w.text("?PRTD:AMOUNT"), "100.00");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", InsertRecord), RequestCancelled);
    EXPECT_EQ(stored_lines(), 0u);
}

TEST_F(SalaryLineTest, AJobLineWhoseCostCodeIsNotBudgetedIsRefused) {
    stored_line("Job", "100", "8");
    PRTD.JobID = "100000";
    PRTD.CostCode = "999L";
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), Level::Benign);
    session.expect_message("Invalid Cost Code", BUTTON_OK);
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Changing a Salary Timesheet");
        w.press("?OK");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", ChangeRecord), RequestCancelled);
    EXPECT_EQ(first_line().REGEARNINGS.value(), dec("0"));
}

TEST_F(SalaryLineTest, ChangedHoursMoveTheRunningTotalsEvenWhenCancelled) {
    stored_line("G/L Account", "1000", "80");
    TimesheetModule().GTREGHOURS = dec("80");
    TimesheetModule().GTGROSSPAY = 1000;
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        w.type("?PRTD:REGHOURS", "72").type("?PRTD:AMOUNT", "900");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", ChangeRecord), RequestCancelled);
    EXPECT_EQ(TimesheetModule().GTREGHOURS, dec("72"));
    EXPECT_EQ(TimesheetModule().GTGROSSPAY, 900);
    EXPECT_EQ(first_line().REGHOURS.value(), dec("80"));
}

TEST_F(SalaryLineTest, AUserWhoMayNotSeePayGetsTheSalaryWithoutSeeingIt) {
    pay_visibility(0);
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?PRTD:AMOUNT"));
        EXPECT_TRUE(w.visible("?FAKEAMOUNT"));
        EXPECT_FALSE(w.visible("?RETRIEVE"));
        w.type("?PRTD:GLACCOUNT", "10000000");
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", InsertRecord), RequestCompleted);
    EXPECT_EQ(first_line().AMOUNT.value(), dec("2000"));
    EXPECT_EQ(first_line().REGEARNINGS.value(), dec("2000"));

    // no pay periods: no salary is put on the line unseen
    PRE.PayPeriods = Decimal(0);
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        w.type("?PRTD:GLACCOUNT", "10000000");
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", InsertRecord), RequestCompleted);
    ASSERT_EQ(stored_lines(), 2u);
    auto& f = Access_PRTimDet();
    f.Set();
    Decimal total;
    while (f.Next() == Level::Benign) total += PRTD.AMOUNT.value();
    EXPECT_EQ(total, dec("2000"));
}

TEST_F(SalaryLineTest, RetrieveFillsThePeriodsSalaryOrSaysThereIsNone) {
    pay_visibility(1);
    session.expect_message("No Salary Found", BUTTON_OK);
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?RETRIEVE"));
        w.press("?RETRIEVE");
        EXPECT_EQ(w.text("?PRTD:AMOUNT"), "2,000.00");
        PRE.YearlySalary = Decimal(0);
        w.press("?RETRIEVE");
        w.press("?CANCEL");
    });
    open("UpdatePRTimDetSalary", InsertRecord);
}

TEST_F(SalaryLineTest, TheEmployeesAccountWinsOverTheBatchsJobDefault) {
    batch([](PRBatchRecord& b) { b.DEFAULTDETAILTYPE = "Job"; });
    PRE.DefaultAccount = "10000000";
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?PRTD:DETAILTYPE"), "G/L Account");
        EXPECT_EQ(w.text("?PRTD:GLACCOUNT"), "10000000");
        EXPECT_EQ(w.text("?DISTRIBUTION1"), "Shop wages");
        w.press("?CANCEL");
    });
    open("UpdatePRTimDetSalary", InsertRecord);

    PRE.DefaultAccount = "";
    PRE.DefaultJob = "100000";
    PRE.DefaultCostCode = "555L";  // not a cost code of the job: the batch's kind stays, blank
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?PRTD:DETAILTYPE"), "Job");
        EXPECT_TRUE(w.visible("?PRTD:JOBID"));
        EXPECT_FALSE(w.visible("?PRTD:BILLTOCUST"));
        w.press("?CANCEL");
    });
    open("UpdatePRTimDetSalary", InsertRecord);
}

TEST_F(SalaryLineTest, VacationBeyondTheAccruedHoursIsSavedOnlyWhenConfirmed) {
    SYS = SystemsRecord{};
    SYS.VacationPay = "10000000";
    SYS.VacationTitle = "Vacation";
    ASSERT_EQ(Access_Systems().TryInsert(), Level::Benign);
    TimesheetModule().VACATIONPAY = "10000000";
    PRE.VacType = "H";
    PRE.VacEarned = 16;
    session.expect_message("This employee has only 16 hours of Vacation accrued", BUTTON_NO);
    session.expect_message("Confirm Vacation Overcharge", BUTTON_YES);
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        w.type("?PRTD:GLACCOUNT", "10000000").type("?PRTD:REGHOURS", "24").type("?PRTD:AMOUNT", "600");
        w.press("?OK");
        EXPECT_EQ(w.text("?PRTD:REGHOURS"), "24.00");
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", InsertRecord), RequestCompleted);
    EXPECT_EQ(stored_lines(), 1u);
}

TEST_F(SalaryLineTest, AWindowOpenedForViewingChangesAndWritesNothing) {
    stored_line("G/L Account", "1000", "80");
    PRTD.GLAccount = "10000000";
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), Level::Benign);
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "View Record");
        EXPECT_FALSE(w.visible("?OK"));
        EXPECT_THROW(w.type("?PRTD:REGHOURS", "8"), UnexpectedInteraction);
        w.press("?CALLLOOKUP");  // no picker opens
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", ViewRecord), RequestCancelled);
    EXPECT_EQ(first_line().REGHOURS.value(), dec("80"));
    EXPECT_EQ(first_line().GLAccount.clip(), "10000000");
}

TEST_F(SalaryLineTest, AJobLineTakesTheRememberedJobAndCompletesTheCostCode) {
    batch([](PRBatchRecord& b) {
        b.DEFAULTDETAILTYPE = "Job";
        b.REMEMBERJOBID = 1;
    });
    LastJobID = "100000";
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?PRTD:JOBID"), "100000");
        EXPECT_EQ(w.text("?DISTRIBUTION1"), "Main Street Garage");
        w.type("?PRTD:COSTCODE", "101");
        EXPECT_EQ(w.text("?PRTD:COSTCODE"), "101L");
        EXPECT_EQ(w.text("?DISTRIBUTION2"), "Labor");
        w.type("?PRTD:AMOUNT", "800");
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", InsertRecord), RequestCompleted);
    const auto l = first_line();
    EXPECT_EQ(l.DETAILTYPE.clip(), "Job");
    EXPECT_EQ(l.JobID.clip(), "100000");
    EXPECT_EQ(l.CostCode.clip(), "101L");
    EXPECT_EQ(l.GLAccount.clip(), "");
    EXPECT_EQ(l.REGRATE, 20);
    EXPECT_EQ(l.REGEARNINGS.value(), dec("800"));
}

TEST_F(SalaryLineTest, AClosedJobIsRefusedAndNotOfferedAgain) {
    batch([](PRBatchRecord& b) { b.DEFAULTDETAILTYPE = "Job"; });
    add_job("300000", "Old Depot", 1, 1);
    session.expect_message("Job 300000 is closed to new transactions", BUTTON_OK);
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        w.type("?PRTD:JOBID", "300000");
        EXPECT_EQ(w.text("?PRTD:JOBID"), "");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", InsertRecord), RequestCancelled);
    EXPECT_EQ(TimesheetModule().SkipRememberedJob, 1);
}

TEST_F(SalaryLineTest, TheHoursViewOpensAndClosesWithItsTip) {
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?DUPELIST"));
        w.press("?EXPAND");
        EXPECT_TRUE(w.visible("?DUPELIST"));
        EXPECT_EQ(w.text("?EXPAND"), "<<");
        EXPECT_EQ(TimesheetModule().HoursViewExpanded, 1);
        w.press("?EXPAND");
        EXPECT_FALSE(w.visible("?DUPELIST"));
        w.press("?CANCEL");
    });
    open("UpdatePRTimDetSalary", InsertRecord);
}

TEST_F(SalaryLineTest, F2OnTheDateOpensTheCalendarAndTheChosenDateIsKept) {
    const Day chosen = make_date(12, 31, 2026);
    session.on_date("Select a Date", chosen);
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        w.type("?PRTD:GLACCOUNT", "10000000").type("?PRTD:AMOUNT", "100");
        w.focus("?PRTD:DATE").press_key(key::F2);
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", InsertRecord), RequestCompleted);
    EXPECT_EQ(first_line().Date, chosen);
}

TEST_F(SalaryLineTest, AChangedLineIsWrittenBackWithItsNewEarnings) {
    stored_line("G/L Account", "1000", "80");
    PRTD.GLAccount = "10000000";
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), Level::Benign);
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        w.type("?PRTD:REGHOURS", "1").type("?PRTD:OVTHOURS", "1").type("?PRTD:AMOUNT", "100");
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", ChangeRecord), RequestCompleted);
    ASSERT_EQ(stored_lines(), 1u);
    const auto l = first_line();
    EXPECT_EQ(l.AMOUNT.value(), dec("100"));
    EXPECT_EQ(l.REGEARNINGS.value(), dec("50"));
    EXPECT_EQ(l.OVTEARNINGS.value(), dec("50"));
    EXPECT_EQ(l.REGRATE, 50);
}

TEST_F(SalaryLineTest, ATypedJobIsFoundByTheBeginningOfItsIdAndChosenWhenSeveralMatch) {
    batch([](PRBatchRecord& b) { b.DEFAULTDETAILTYPE = "Job"; });
    add_job("101000", "Harbor Pier", 1, 0);
    add_job("200000", "Bridge Deck", 1, 0);
    siblings::register_job_cost_pickers();
    JOBSEARCHQ.free();
    session.next_window("SELECTJOBBYNAME", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST"), 2);
        w.select_row("?LIST", 2).press("?SELECT");
    });
    session.next_window("UpdatePRTimDetSalary", [](WindowDriver& w) {
        w.type("?PRTD:JOBID", "10");  // two ids begin so: the person chooses
        EXPECT_EQ(w.text("?PRTD:JOBID"), "101000");
        w.type("?PRTD:JOBID", "2");  // one id begins so: taken without asking
        EXPECT_EQ(w.text("?PRTD:JOBID"), "200000");
        w.type("?PRTD:JOBID", "pier");  // no id: the names are searched
        EXPECT_EQ(w.text("?PRTD:JOBID"), "101000");
        w.press("?CANCEL");
    });
    open("UpdatePRTimDetSalary", InsertRecord);
    JOBSEARCHQ.free();
}

TEST_F(SalaryLineTest, TheCalculatorKeyFillsTheAmount) {
    session.next_window("UpdatePRTimDetSalary", [this](WindowDriver& w) {
        expect_calculator_key(session, w, "?PRTD:AMOUNT");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRTimDetSalary", InsertRecord), RequestCancelled);
    EXPECT_EQ(stored_lines(), 0u);
}

}  // namespace
}  // namespace qal::timesheets::testing
