// Holiday pay: the window's choices and checks, and the lines the payroll processing window adds
// for the tagged employees, to the cent.
#include <gtest/gtest.h>

#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/Systems.h"
#include "testing/module/company_sql.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/HolidayPay.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class HolidayPayTest : public BatchFixture {
  protected:
    HolidayPayTest() {
        add_batch({.id = 1});
        SYS = SystemsRecord{};
        SYS.VacationPay = "5100";
        EXPECT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
        GLM = GLMasterRecord{};
        GLM.Account = "5100";
        GLM.Description = "Holiday and vacation pay";
        EXPECT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
        add_employee(7, "Able", "Ann");
        edit_employee(7, [] {
            PRE.PayType = "Hourly";
            PRE.RegularRate = 25.5;
            PRE.OvertimeRate = 38.25;
            PRE.WComp = "5403";
            PRE.WCompState = "CA";
            PRE.TaxState = "CA";
        });
        add_employee(8, "Baker", "Bob");
        edit_employee(8, [] {
            PRE.PayType = "Salary";
            PRE.YearlySalary = Decimal::from_text("52000.00");
        });
        add_employee(9, "Cole", "Cy", "", "", "", 0);  // inactive
        edit_employee(9, [] { PRE.PayType = "Hourly"; });
        PRSW = PRStWCRecord{};
        PRSW.STATEID = "CA";
        PRSW.WCID = "5403";
        PRSW.EMPLOYERRATE = 4.25;
        PRSW.EMPLOYEERATE = 0.5;
        EXPECT_EQ(Access_PRStWC().TryInsert(), data::Level::Benign);
    }
    static void edit_employee(std::uint32_t id, const std::function<void()>& edit) {
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        edit();
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
    // The lines of the employee's entries in batch 1.
    static std::vector<PRTimDetRecord> lines_of(std::uint32_t employee) {
        std::vector<PRTimDetRecord> out;
        PRTH = PRTimHdRecord{};
        PRTH.BatchID = "1";
        PRTH.EmployeeID = employee;
        if (Access_PRTimHd().TryFetch(PRTH_KEYBATCHEMPLOYEE) != data::Level::Benign) return out;
        const auto id = PRTH.TimesheetID;
        PRTD = PRTimDetRecord{};
        PRTD.TIMESHEETID = id;
        Access_PRTimDet().Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        while (Access_PRTimDet().Next() == data::Level::Benign && PRTD.TIMESHEETID == id) out.push_back(PRTD);
        return out;
    }
    void add_holiday(std::function<void(WindowDriver&)> choose) {
        session.next_window("HolidayPay", std::move(choose));
        session.expect_message("Holiday Pay timesheets have been created.", 1u);
        session.next_window("BrowsePRBatch", [](WindowDriver& w) {
            w.select_row("?BROWSE:1", 1, 2);
            w.press("?HOLIDAYPAY");
            w.close();
        });
        open("BrowsePRBatch");
    }
};

TEST_F(HolidayPayTest, AnHourlyLineCarriesTheRatesAndEarningsToTheCent) {
    PayPeriodEndDate = make_date(7, 5, 2025);
    session.expect_message("Please provide a number of hours.", 1u);
    add_holiday([](WindowDriver& w) {
        EXPECT_EQ(trimmed(w.text("?MOD:HOLIDAYHOURS")), "8.00");
        EXPECT_EQ(trimmed(w.text("?MOD:HOLIDAYACCOUNT")), "5100");
        EXPECT_EQ(trimmed(w.text("?ACCOUNTNAME")), "Holiday and vacation pay");
        EXPECT_EQ(w.rows("?LIST"), 1);  // no salaried, no inactive employees
        w.check("?SHOWINACTIVE", true);
        EXPECT_EQ(w.rows("?LIST"), 2);
        w.type("?MOD:HOLIDAYDATE", "07/04/25");
        w.select_row("?LIST", 1, 2).press("?DASTAG");
        w.type("?MOD:HOLIDAYHOURS", "0");
        w.press("?PROCEED");  // refused, the window stays
        w.type("?MOD:HOLIDAYHOURS", "8");
        w.press("?PROCEED");
    });
    const auto lines = lines_of(7);
    ASSERT_EQ(lines.size(), 1u);
    const auto& l = lines[0];
    EXPECT_EQ(l.RecordType, 1);
    EXPECT_EQ(l.DETAILTYPE.clip(), "G/L Account");
    EXPECT_EQ(l.GLAccount.clip(), "5100");
    EXPECT_EQ(l.Date, make_date(7, 4, 2025));
    EXPECT_EQ(Decimal(l.REGHOURS), Decimal::from_text("8.00"));
    EXPECT_EQ(Decimal(l.REGEARNINGS), Decimal::from_text("204.00"));
    EXPECT_DOUBLE_EQ(l.REGRATE, 25.5);
    EXPECT_DOUBLE_EQ(l.WCEMPLRRATE, 4.25);
    EXPECT_DOUBLE_EQ(l.WCEMPLERATE, 0.5);
    EXPECT_EQ(l.WCID.clip(), "5403");
    EXPECT_EQ(l.State.clip(), "CA");
    PRTH.TimesheetID = l.TIMESHEETID;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    EXPECT_EQ(PRTH.ENDDATE, make_date(7, 5, 2025));  // the remembered period end
    EXPECT_EQ(PRTH.TYPE.clip(), "T");
    EXPECT_EQ(TAGQUE2.records(), 0u);
}

TEST_F(HolidayPayTest, ASalaryLineGoesOnTheEmployeesExistingEntry) {
    add_timesheet(40, 1, 8, "H");
    add_holiday([](WindowDriver& w) {
        w.choose("?MOD:HOLIDAYTIMESHEETTYPE", "Salary");
        w.check("?SHOWSALARY", true);
        ASSERT_EQ(w.rows("?LIST"), 2);
        w.select_row("?LIST", 2, 2).press("?DASTAG");
        w.press("?PROCEED");
    });
    const auto lines = lines_of(8);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].TIMESHEETID, 40u);
    EXPECT_EQ(lines[0].RecordType, 6);
    EXPECT_EQ(lines[0].Description.clip(), "Salary");
    EXPECT_EQ(Decimal(lines[0].AMOUNT), Decimal::from_text("200.00"));
    EXPECT_EQ(Decimal(lines[0].REGHOURS), Decimal(0));
    EXPECT_EQ(timesheets_in(1), 1);
}

TEST_F(HolidayPayTest, CancelAddsNothingAndProceedChecksInOrder) {
    session.expect_message("Please tag at least one employee.", 1u);
    session.next_window("HolidayPay", [](WindowDriver& w) {
        w.press("?PROCEED");
        w.select_row("?LIST", 1, 2).press("?DASTAG");
        w.press("?CANCEL");
    });
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?HOLIDAYPAY");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(timesheets_in(1), 0);
    EXPECT_EQ(Access_PRTimDet().Records(), 0);
}

TEST_F(HolidayPayTest, ReadOnlyUsersAddNoHolidayPay) {
    PRREADONLY = 1;
    session.expect_message("has read only privileges", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?HOLIDAYPAY");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(timesheets_in(1), 0);
}

// A line that cannot be written leaves no timesheet behind and no claim that any was made.
TEST_F(HolidayPayTest, ALineThatCannotBeWrittenLeavesNothingAndSaysSo) {
    ASSERT_EQ(qal::testing::refuse_writes(company.folder(), "PRTimDet", "INSERT"), "");
    PayPeriodEndDate = make_date(7, 5, 2025);
    session.next_window("HolidayPay", [](WindowDriver& w) {
        w.type("?MOD:HOLIDAYDATE", "07/04/25");
        w.select_row("?LIST", 1, 2).press("?DASTAG");
        w.press("?PROCEED");
    });
    session.expect_message("No Holiday Pay timesheet was created.", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2);
        w.press("?HOLIDAYPAY");
        w.close();
    });
    open("BrowsePRBatch");
    PRTH = PRTimHdRecord{};
    PRTH.BatchID = "1";
    PRTH.EmployeeID = 7;
    EXPECT_NE(Access_PRTimHd().TryFetch(PRTH_KEYBATCHEMPLOYEE), data::Level::Benign);
    for (const auto& m : session.message_transcript())
        EXPECT_EQ(m.find("have been created"), std::string::npos) << m;
    const auto said = session.message_transcript();
    ASSERT_FALSE(said.empty());
    EXPECT_TRUE(said.back().starts_with("Error: ")) << said.back();
    EXPECT_TRUE(said.back().ends_with("||Procedure: BrowsePRBatch")) << said.back();
}

}  // namespace
}  // namespace qal::timesheets::testing
