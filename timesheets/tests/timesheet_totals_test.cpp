// Totals of the timesheet form and the overtime rate averaging.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "timesheets/AverageOvertimeRate.h"
#include "timesheets/CalcTimesheetTotals.h"
#include "timesheets/MakePRTmpDet.h"
#include "timesheets/UpdatePRTimHdLists.h"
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
    EXPECT_EQ(TimesheetModule().GTNONTAX, Decimal(25));
    EXPECT_EQ(TimesheetModule().GTDEDUCTIONS, Decimal(30));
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
    EXPECT_EQ(TimesheetModule().GTNONTAX, Decimal(25));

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

// ---- the single-day list ------------------------------------------------------------------------

TEST_F(TimesheetTotalsTest, SingleDayTotalsFollowTheTab) {
    header(march(10));
    line({.date = march(4), .reg = "8", .ovt = "1"});
    line({.date = march(5), .reg = "4"});
    amount_line(3, "50");
    amount_line(4, "25");
    amount_line(5, "30");
    amount_line(6, "1000", "40");

    const auto hours = CalcSingleDayTotals(1);
    EXPECT_EQ(hours.TOTALREGHOURS, Decimal(12));
    EXPECT_EQ(hours.TOTALOVTHOURS, Decimal(1));
    EXPECT_EQ(hours.TOTALREGEARNINGS, Decimal(240));
    EXPECT_EQ(hours.TOTALOVTEARNINGS, Decimal(30));
    EXPECT_EQ(hours.RECORDCOUNTDISPLAYSINGLE, "2 Records");
    EXPECT_EQ(CalcSingleDayTotals(5).TOTALDEDUCTIONSOTHER, Decimal(75));
    EXPECT_EQ(CalcSingleDayTotals(6).TOTALDEDUCTIONSOTHER, Decimal(30));
    EXPECT_EQ(CalcSingleDayTotals(6).RECORDCOUNTDISPLAYSINGLE, "1 Record");
    EXPECT_EQ(CalcSingleDayTotals(4).TOTALREGHOURS, Decimal(40));

    // lines standing in the weekly grid are counted there
    MakePRTmpDetWeekly(true);
    EXPECT_EQ(CalcSingleDayTotals(1).RECORDCOUNTDISPLAYSINGLE, "0 Records");
}

TEST_F(TimesheetTotalsTest, TabsChooseTheirRecordTypes) {
    EXPECT_EQ(SingleDayOrderForTab(4).order, 1);
    EXPECT_STREQ(SingleDayOrderForTab(5).filter, "(PRTD:RecordType=3 OR PRTD:RecordType=4)");
    EXPECT_EQ(SingleDayOrderForTab(6).order, 3);
    for (int tab : {1, 2, 3, 7, 8}) EXPECT_EQ(SingleDayOrderForTab(tab).order, 4);
    EXPECT_TRUE(ShownOnTab(5, 4));
    EXPECT_FALSE(ShownOnTab(5, 5));
}

struct RowCase {
    std::uint8_t type;
    const char* reg;
    const char* ovt;
    const char* amount;
    const char* tips;
    bool piecework;
    bool may_view;
    const char* amount_or_date;
    const char* description;
    const char* reg_rate;
    const char* ovt_rate;
};

class SingleDayRowTest : public GridFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SingleDayRowTest, RowTexts) {
    const auto& c = GetParam();
    header(march(10));
    line({.date = march(4), .reg = c.reg, .ovt = c.ovt, .rate = 20, .description = "Bonus", .type = c.type});
    PRTD.AMOUNT = Decimal::from_text(c.amount);
    PRTD.TIPS = Decimal::from_text(c.tips);
    const auto row = SingleDayTexts(c.piecework, c.may_view);
    EXPECT_EQ(row.BrowseAmtDate, c.amount_or_date);
    EXPECT_EQ(row.BrowseDesc, c.description);
    EXPECT_EQ(row.BrowseRegRate, c.reg_rate);
    EXPECT_EQ(row.BrowseOvtRate, c.ovt_rate);
    EXPECT_EQ(row.Distribution, "Job 100,  Code 01-100");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SingleDayRowTest,
    ::testing::Values(
        RowCase{1, "8", "0", "0", "0", false, true, " 3/04/24", "", "  20.00", ""},
        RowCase{1, "8", "2", "0", "0", false, false, " 3/04/24", "", "$$.$$", "$$.$$"},
        RowCase{1, "1", "0", "0", "0", true, true, " 3/04/24", "1.00 unit @ $20.00/unit", "", ""},
        RowCase{1, "2.5", "0", "0", "0", true, false, " 3/04/24", "2.50 units", "", ""},
        RowCase{3, "0", "0", "200", "50", false, true, "$50.00", "Bonus - Date: 03/04/24", "", ""},
        RowCase{4, "2", "0", "200", "0", false, true, "$200.00", "Bonus - Date: 03/04/24 - Hours: 2.00", "",
                ""},
        RowCase{5, "2", "0", "30", "0", false, true, "$30.00", "Bonus", "", ""},
        RowCase{6, "40", "0", "1000", "0", false, false, "$$$,$$$.$$",
                "Bonus - Date: 03/04/24 - Hours: 40.00", "", ""}));

}  // namespace
}  // namespace qal::timesheets::testing
