// Totals of the timesheet form and the overtime rate averaging.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "timesheets/AverageOvertimeRate.h"
#include "timesheets/CalcTimesheetTotals.h"
#include "timesheets/MakePRTmpDet.h"
#include "timesheets/tests/grid_fixture.h"

namespace qal::timesheets::testing {
namespace {

class TimesheetTotalsTest : public GridFixture {
  protected:
    static std::uint32_t amount_line(std::uint8_t type, const char* amount, const char* reg = "0") {
        const auto id = line({.date = march(5), .reg = reg, .rate = 0, .type = type});
        PRTD.AMOUNT = Decimal::from_text(amount);
        PRTD.REGEARNINGS = Decimal(0);
        EXPECT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
        return id;
    }
};

TEST_F(TimesheetTotalsTest, EveryKindOfLineAddsWhereItBelongs) {
    header(march(10));
    line({.date = march(4), .reg = "8"});  // 160.00
    amount_line(3, "50", "2");
    amount_line(4, "25");
    amount_line(5, "30");
    amount_line(2, "99", "5");
    amount_line(7, "99", "5");
    CalcTimesheetTotals();
    EXPECT_EQ(TimesheetModule().GTREGHOURS, Decimal(10));
    EXPECT_EQ(FormTotals().GrossPay, Decimal(210));
    EXPECT_DOUBLE_EQ(TimesheetModule().GTGROSSPAY, 210.0);
    EXPECT_EQ(FormTotals().GTNONTAX, Decimal(25));
    EXPECT_EQ(FormTotals().GTDEDUCTIONS, Decimal(30));
}

TEST_F(TimesheetTotalsTest, SalaryLineAddsItsHoursAndAmount) {
    header(march(10));
    amount_line(6, "1000", "40");
    CalcTimesheetTotals();
    EXPECT_EQ(TimesheetModule().GTREGHOURS, Decimal(40));
    EXPECT_EQ(FormTotals().GrossPay, Decimal(1000));
}

// 52.5 hours at 13.333 show 699.9825 until written; the written lines earn 7 x 100.00.
TEST_F(TimesheetTotalsTest, GridRowsCountUnroundedAndOnlyOnce) {
    header(march(10));
    for (int d = 4; d <= 10; ++d) line({.date = march(d), .reg = "7.5", .rate = 13.333});
    amount_line(4, "25");
    MakePRTmpDetWeekly(true);
    CalcTimesheetTotals();
    EXPECT_EQ(TimesheetModule().GTREGHOURS, Decimal::from_text("52.5"));
    EXPECT_EQ(FormTotals().GrossPay, Decimal::from_text("699.9825"));
    EXPECT_EQ(FormTotals().DayRegHours[0], Decimal::from_text("7.5"));
    EXPECT_EQ(FormTotals().DayRegHours[6], Decimal::from_text("7.5"));
    EXPECT_EQ(FormTotals().GTNONTAX, Decimal(25));

    ASSERT_TRUE(MakePRTimDet());
    CalcTimesheetTotals();
    EXPECT_EQ(TimesheetModule().GTREGHOURS, Decimal::from_text("52.5"));
    EXPECT_EQ(FormTotals().GrossPay, Decimal(700));
}

// ---- overtime rate averaging ------------------------------------------------------------------

constexpr const char* kQuestion = "Confirm Recalculation of Overtime Rate";

TEST_F(TimesheetTotalsTest, OvertimeTakesOneAndAHalfTimesTheAverageRate) {
    header(march(10));
    line({.date = march(4), .reg = "8", .rate = 20});
    line({.date = march(5), .reg = "8", .rate = 30});
    const auto ot = line({.date = march(6), .ovt = "4", .rate = 30, .ovt_rate = 30});
    session.expect_message(kQuestion, "&Yes");
    session.expect_message("The Overtime Rate was changed to $37.5000|on one timesheet line item.", 1u);
    AverageOvertimeRate();
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].DetailID, ot);
    EXPECT_DOUBLE_EQ(lines[2].OVTRATE, 37.5);
    EXPECT_EQ(lines[2].OVTEARNINGS, Decimal(150));

    session.expect_message(kQuestion, "&Yes");
    session.expect_message("No Changes Made", 1u);
    AverageOvertimeRate();
}

TEST_F(TimesheetTotalsTest, NoOvertimeIsReportedAfterTheQuestion) {
    header(march(10));
    line({.date = march(4), .reg = "8"});
    session.expect_message(kQuestion, "&Yes");
    session.expect_message("No Overtime Found", 1u);
    AverageOvertimeRate();
    EXPECT_DOUBLE_EQ(stored().at(0).OVTRATE, 30.0);
}

TEST_F(TimesheetTotalsTest, AnsweringNoChangesNothing) {
    header(march(10));
    line({.date = march(4), .reg = "8"});
    line({.date = march(5), .ovt = "2"});
    session.expect_message(kQuestion, "&No");
    AverageOvertimeRate();
    EXPECT_DOUBLE_EQ(stored().at(1).OVTRATE, 30.0);
}

TEST_F(TimesheetTotalsTest, WithoutRegularHoursThereIsNoAverage) {
    header(march(10));
    line({.date = march(5), .ovt = "2"});
    session.expect_message("No Regular Hours", 1u);
    AverageOvertimeRate();
    EXPECT_DOUBLE_EQ(stored().at(0).OVTRATE, 30.0);
}

TEST_F(TimesheetTotalsTest, ReadOnlyUsersAreRefused) {
    header(march(10));
    line({.date = march(4), .reg = "8"});
    line({.date = march(5), .ovt = "2"});
    PRREADONLY = 1;
    session.expect_message("read only", 1u);
    AverageOvertimeRate();
    EXPECT_DOUBLE_EQ(stored().at(1).OVTRATE, 30.0);
}

// The grid's rows and the stored lines of other kinds make one average; a row with overtime on
// three days counts three lines.
TEST_F(TimesheetTotalsTest, GridRowsShareTheAverage) {
    header(march(10));
    line({.date = march(4), .reg = "8", .rate = 20});
    line({.date = march(5), .ovt = "1", .job = "200"});
    line({.date = march(6), .ovt = "1", .job = "200"});
    line({.date = march(7), .ovt = "1", .job = "200"});
    amount_line(6, "0", "8");  // a salary line's hours without earnings lower the average
    MakePRTmpDetWeekly(true);
    session.expect_message(kQuestion, "&Yes");
    session.expect_message("The Overtime Rate was changed to $15.0000|on 3 timesheet line items.", 1u);
    AverageOvertimeRate();
    ASSERT_TRUE(PRTempQ().Get(2));
    EXPECT_DOUBLE_EQ(TMPQ.QOVTRATE, 15.0);
    EXPECT_EQ(TMPQ.QOVTEARNINGS, Decimal(45));
    EXPECT_DOUBLE_EQ(stored().at(1).OVTRATE, 30.0);  // the grid's lines change when written back
    ASSERT_TRUE(MakePRTimDet());
    for (const auto& l : stored()) {
        if (!l.OVTHOURS.is_zero()) {
            EXPECT_EQ(l.OVTEARNINGS, Decimal(15));
        }
    }
}

}  // namespace
}  // namespace qal::timesheets::testing
