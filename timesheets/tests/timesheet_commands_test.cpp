// The timesheet form's small windows and its commands: the employee information panel and the
// user's choice of items, the standard deductions beside the timesheet, the pay period end date,
// and the buttons of the form's tabs with their refusals.
#include <gtest/gtest.h>

#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/keys.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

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
    static void employee(const std::function<void()>& change) {
        PRE.EmployeeID = 7;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        change();
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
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
        PRE.WComp = "5403";
        PRE.Liability = "9999";
        PRE.LBState = "TX";
        PRE.VacEarned = 40;
        PRE.VacType = "H";
        PRE.SickEarned = 1234.5;
        PRE.SickType = "D";
    });
    EXPECT_EQ(settings(), "(none)");
    session.next_window("ViewEmployeeInfo", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST1"), 17);
        const char* captions[] = {"Name", "Mobile Phone", "Email Address", "City & State", "Classification",
                                  "Tax State", "Default Work Comp State & Rate", "Default Gen Liab State & Rate",
                                  "Default Certified Craft", "Default Job", "Default Cost Code",
                                  "Default GL Account", "Default Union Fringe Table", "Default Tax Locality",
                                  "Available Vacation", "Available Sick", "Available Pension"};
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
    EXPECT_EQ(settings(), "NMP2EMCSCLTSWCLBCCDJDCDGDUDLVASIPE");
}

TEST_F(SmallWindowsTest, EmployeeInformationFollowsTheUsersOwnItemsAndIgnoresAnOddCharacter) {
    ASSERT_EQ(Access_PRLimits().PrimeRecord(), data::Level::Benign);
    PRLIM.Report = "ViewEmployeeInfoSettings";
    PRLIM.ReportTitle = "ADM";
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
    ASSERT_EQ(Access_PRPriorD().PrimeRecord(), data::Level::Benign);
    PRPD.EmployeeID = 7;
    PRPD.DedNumber = 2;
    PRPD.EARNINGSYEAR = static_cast<std::uint16_t>(year_of(today()));
    PRPD.YEARUSER = Decimal(300);
    const DecimalField<15, 2> month(Decimal(45));
    switch (month_of(today())) {
        case 1: PRPD.JAN = month; break;
        case 2: PRPD.FEB = month; break;
        case 3: PRPD.MAR = month; break;
        case 4: PRPD.APR = month; break;
        case 5: PRPD.MAY = month; break;
        case 6: PRPD.JUN = month; break;
        case 7: PRPD.JUL = month; break;
        case 8: PRPD.AUG = month; break;
        case 9: PRPD.SEP = month; break;
        case 10: PRPD.OCT = month; break;
        case 11: PRPD.NOV = month; break;
        default: PRPD.DEC = month; break;
    }
    ASSERT_EQ(Access_PRPriorD().TryInsert(), data::Level::Benign);
    employee([] { PRE.Executive = 1; });
    BatchWindowHeight = 230;
    add_user("ADM");
    USR.EmployeeAccess = 1;
    ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
    session.next_window("StDedPopup", [](WindowDriver& w) {
        EXPECT_EQ(JOBFIELD.clip(), "Timesheets");
        EXPECT_EQ(w.window().at.y, STARTY + 44 + 25);
        ASSERT_EQ(w.rows("?LIST"), 2);
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 3)), "2.50%");
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 4)), "0.00");
        EXPECT_EQ(trimmed(w.cell("?LIST", 2, 3)), "15.00");
        EXPECT_EQ(trimmed(w.cell("?LIST", 2, 4)), "45.00");
        EXPECT_EQ(trimmed(w.cell("?LIST", 2, 5)), "300.00");
        EXPECT_FALSE(w.visible("?INSERT"));  // an executive, and no executive right
        w.press("?CLOSE");
    });
    open("StDedPopup");
    EXPECT_EQ(JOBFIELD.clip(), "");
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
        w.type("?PERIODENDDATE", "3/14/26").press("?OK");
    });
    open("SetPayPeriod");
    EXPECT_EQ(PayPeriodEndDate, make_date(3, 14, 2026));
    session.on_date("Select a Date", make_date(3, 21, 2026));
    session.next_window("SetPayPeriod", [](WindowDriver& w) { w.press("?POPCALENDAR").press("?OK"); });
    open("SetPayPeriod");
    EXPECT_EQ(PayPeriodEndDate, make_date(3, 21, 2026));
}

}  // namespace
}  // namespace qal::timesheets::testing
