// A salaried employee's period salary: proposed from the yearly salary, confirmed or changed in
// the Distribute Salary window, spread over the hour or salary lines so that they add up to the
// salary to the cent, and spread at save for users who do not see pay rates.
#include <gtest/gtest.h>

#include <vector>

#include "platform/data/records/PRTmpQ.h"
#include "timesheets/ProrateSalary.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHd.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

struct LineFigures {
    std::string reg, ovt, prem, amount;
};

class SalaryTest : public BatchFixture {
  protected:
    SalaryTest() {
        ResetTimesheetModule();
        add_batch({.id = 1});
        add_employee(7, "Salaried", "Sam");
        set_salary("52000", 52);
        add_timesheet(1, 1, 7);
    }
    ~SalaryTest() override {
        PRTempQ().Free();
        ResetTimesheetModule();
    }
    static void set_salary(const char* yearly, int periods, const char* pay_type = "Salary") {
        PRE.EmployeeID = 7;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.YearlySalary = Decimal::from_text(yearly);
        PRE.PayPeriods = Decimal(periods);
        PRE.PayType = pay_type;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
    static std::uint32_t line(std::uint8_t type, const char* reg, const char* ovt = "0",
                              const char* amount = "0") {
        const auto id = add_line(1, type, 0, reg, ovt);
        PRTD.DetailID = id;
        EXPECT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
        PRTD.AMOUNT = Decimal::from_text(amount);
        EXPECT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
        return id;
    }
    static PRTimDetRecord read(std::uint32_t id) {
        PRTD.DetailID = id;
        EXPECT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
        return PRTD;
    }
    static void position() {
        PRE.EmployeeID = 7;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRTH.TimesheetID = 1;
        ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    }
    void distribute(const char* amount = nullptr) {
        session.next_window("DistributeSalary", [amount](WindowDriver& w) {
            if (amount) w.type("?PRTH:TARGETSALARY", amount);
            w.press("?DISTRIBUTE");
        });
    }
    static Decimal stored_target() {
        PRTH.TimesheetID = 1;
        EXPECT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        return PRTH.TARGETSALARY;
    }
};

TEST_F(SalaryTest, ThePeriodSalaryAndItsLabelFollowThePayPeriods) {
    struct Case {
        int periods;
        const char* salary;
        const char* prompt;
    };
    for (const Case& c : {Case{52, "1000", "Weekly Salary:"}, Case{26, "2000", "Bi-Weekly Salary:"},
                          Case{24, "2166.67", "Semi-Monthly Salary:"}, Case{12, "4333.33", "Monthly Salary:"},
                          Case{13, "4000", "Salary per Period:"}, Case{4, "13000", "Salary per Period:"}}) {
        set_salary("52000", c.periods);
        EXPECT_EQ(SalaryPerPeriod(), Decimal::from_text(c.salary)) << c.periods;
        EXPECT_EQ(SalaryPromptFor(PRE.PayPeriods), c.prompt) << c.periods;
    }
    set_salary("52000", 0);
    EXPECT_EQ(SalaryPerPeriod(), Decimal(0));  // no division by nothing
}

TEST_F(SalaryTest, SingleDayLinesEarnTheSalaryWithTheLastTakingTheRemainder) {
    const auto a = line(1, "8"), b = line(1, "8"), c = line(1, "7");
    position();
    session.next_window("DistributeSalary", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?MOD:SALARYPROMPT"), "Weekly Salary:");
        EXPECT_EQ(trimmed(w.text("?PRTH:TARGETSALARY")), "1,000.00");
        EXPECT_EQ(trimmed(w.text("?MOD:ENTEREDHOURS")), "23.00");
        EXPECT_EQ(trimmed(w.text("?PRE:FULLNAME")), "Sam Salaried");
        w.press("?DISTRIBUTE");
    });
    EXPECT_TRUE(ProrateSalary(SingleDayTab));
    EXPECT_EQ(read(a).AMOUNT, Decimal::from_text("347.83"));
    EXPECT_EQ(read(b).AMOUNT, Decimal::from_text("347.83"));
    EXPECT_EQ(read(c).AMOUNT, Decimal::from_text("304.34"));
    EXPECT_EQ(read(c).REGEARNINGS, Decimal::from_text("304.34"));
    EXPECT_NEAR(read(a).REGRATE, 1000.0 / 23.0, 1e-9);
    EXPECT_NEAR(read(a).OVTRATE, 1000.0 / 23.0, 1e-9);
    EXPECT_EQ(stored_target(), Decimal(1000));
}

TEST_F(SalaryTest, OvertimeOfTheLastLineTakesTheRemainder) {
    const auto a = line(1, "8"), b = line(1, "6", "2");
    set_salary("52000", 52);
    position();
    distribute("1001");
    EXPECT_TRUE(ProrateSalary(SingleDayTab));
    // 1001 / 16 = 62.5625: 8 h = 500.50, 6 h = 375.375 -> 375.38, the 2 h of overtime take 125.12
    EXPECT_EQ(read(a).AMOUNT, Decimal::from_text("500.50"));
    const auto last = read(b);
    EXPECT_EQ(last.REGEARNINGS, Decimal::from_text("375.38"));
    EXPECT_EQ(last.OVTEARNINGS, Decimal::from_text("125.12"));
    EXPECT_EQ(last.AMOUNT, Decimal::from_text("500.50"));
}

TEST_F(SalaryTest, IncludedTaxableOtherPayLowersTheSalarySpread) {
    const auto a = line(1, "20"), b = line(1, "16");
    line(3, "4", "0", "100");
    position();
    distribute();
    session.expect_message("The system found $100.00 (4 hours) of Taxable Other Pay", "&Included");
    EXPECT_TRUE(ProrateSalary(SingleDayTab));
    EXPECT_EQ(read(a).AMOUNT, Decimal(500));
    EXPECT_EQ(read(b).AMOUNT, Decimal(400));
    // "Additional" leaves the salary whole
    distribute();
    session.expect_message("Include Taxable Other Pay?", "&Additional");
    EXPECT_TRUE(ProrateSalary(SingleDayTab));
    EXPECT_EQ(read(a).AMOUNT + read(b).AMOUNT, Decimal(1000));
}

TEST_F(SalaryTest, ASalaryLineWithoutHoursTakesTheWholeSalary) {
    const auto s = line(6, "0");
    position();
    distribute();
    EXPECT_TRUE(ProrateSalary(SalaryTab));
    EXPECT_EQ(read(s).AMOUNT, Decimal(1000));
}

TEST_F(SalaryTest, MissingSalaryOrHoursChangeNothing) {
    set_salary("0", 52);
    position();
    session.expect_message("No annual salary amount has been entered for this employee.", 1u);
    EXPECT_FALSE(ProrateSalary(SingleDayTab));
    set_salary("52000", 52);
    position();
    session.expect_message("since no hours have been entered.", 1u);
    EXPECT_FALSE(ProrateSalary(SingleDayTab));
    const auto a = line(1, "0"), b = line(1, "0");
    position();
    distribute();
    session.expect_message("No Hours Found", 1u);
    EXPECT_FALSE(ProrateSalary(SingleDayTab));
    EXPECT_EQ(read(a).AMOUNT, Decimal(0));
    EXPECT_EQ(read(b).AMOUNT, Decimal(0));
}

TEST_F(SalaryTest, CancelStillStoresAChangedAmount) {
    const auto a = line(1, "8");
    position();
    session.next_window("DistributeSalary", [](WindowDriver& w) {
        w.type("?PRTH:TARGETSALARY", "900");
        w.press("?CANCEL");
    });
    EXPECT_FALSE(ProrateSalary(SingleDayTab));
    EXPECT_EQ(stored_target(), Decimal(900));
    EXPECT_EQ(read(a).AMOUNT, Decimal(0));
}

TEST_F(SalaryTest, WeeklyGridRowsTakeOneRateAndNoLineIsWritten) {
    auto& grid = PRTempQ();
    for (const char* hours : {"8", "8"}) {
        grid.ClearBuffer();
        TMPQ.QREGHOURS1 = Decimal::from_text(hours);
        TMPQ.QREGHOURS2 = Decimal::from_text(hours);
        TMPQ.QOVTHOURS3 = Decimal(4);
        grid.Add();
    }
    position();
    distribute();
    EXPECT_TRUE(ProrateSalary(WeeklyTab));
    for (std::size_t r = 1; r <= 2; ++r) {
        ASSERT_TRUE(grid.Get(r));
        EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 25.0);
        EXPECT_DOUBLE_EQ(TMPQ.QOVTRATE, 25.0);
        EXPECT_DOUBLE_EQ(TMPQ.QPREMIUMRATED, 25.0);
    }
    EXPECT_EQ(Access_PRTimDet().Records(), 0);
}

TEST_F(SalaryTest, TheSaveSpreadsSalaryLinesForUsersWhoDoNotSeeRates) {
    const auto a = line(6, "8"), b = line(6, "8"), c = line(6, "8");
    position();
    EXPECT_FALSE(SpreadSalaryAtSave());  // this user sees rates
    EXPECT_EQ(read(a).AMOUNT, Decimal(0));
    add_user("ADM", false);
    position();
    EXPECT_TRUE(SpreadSalaryAtSave());
    EXPECT_EQ(read(a).AMOUNT, Decimal::from_text("333.33"));
    EXPECT_EQ(read(b).AMOUNT, Decimal::from_text("333.33"));
    EXPECT_EQ(read(c).AMOUNT, Decimal::from_text("333.34"));
    EXPECT_EQ(SalaryValues().SalaryTotal, Decimal(1000));
    set_salary("52000", 52, "Hourly");
    position();
    EXPECT_FALSE(SpreadSalaryAtSave());
}

TEST_F(SalaryTest, TheSaveSpreadOverSixteenSixteenAndEightHours) {
    const auto a = line(6, "16"), b = line(6, "16"), c = line(6, "8");
    line(1, "10");  // hour lines are not salary lines
    add_user("ADM", false);
    position();
    EXPECT_TRUE(SpreadSalaryAtSave());
    EXPECT_EQ(read(a).AMOUNT, Decimal(400));
    EXPECT_EQ(read(b).AMOUNT, Decimal(400));
    EXPECT_EQ(read(c).AMOUNT, Decimal(200));
    EXPECT_DOUBLE_EQ(read(c).PREMIUMRATE, 25.0);
}

}  // namespace
}  // namespace qal::timesheets::testing
