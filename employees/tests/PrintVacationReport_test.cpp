#include "employees/PrintVacationReport.h"

#include <gtest/gtest.h>
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/datetime.h"

namespace qal::employees::test {
namespace {

// ----- pieces of the report -----

struct AccrualCase {
    const char* rate;
    const char* type;
    const char* frequency;
    const char* interval;
    const char* text;
};

class AccrualTextTest : public ::testing::TestWithParam<AccrualCase> {};

TEST_P(AccrualTextTest, WritesTheRateAndFrequencyAsStored) {
    const AccrualCase c = GetParam();
    EXPECT_EQ(accrual_text(Decimal::from_text(c.rate), c.type, Decimal::from_text(c.frequency), c.interval),
              c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, AccrualTextTest,
    ::testing::Values(AccrualCase{"8", "H", "2", "Month     ", "8 Hours every 2 Months"},
                      AccrualCase{"1", "D", "1", "Pay Period", "1 Dollar per Pay Period"},
                      AccrualCase{"1", "H", "0", "Month", "1 Hour per Month"},
                      AccrualCase{"0", "H", "1", "Month", "No Accrual Defined"},
                      AccrualCase{"1.5", "H", "1.5", "Week", "1.5 Hours every 1.5 Weeks"},
                      // four stored places are kept, not rounded to two
                      AccrualCase{"3.0769", "H", "1", "Pay Period", "3.0769 Hours per Pay Period"},
                      AccrualCase{"0.0385", "H", "1", "Hour", "0.0385 Hour per Hour"},
                      AccrualCase{"12.5", "D", "26", "Pay Period", "12.5 Dollars every 26 Pay Peri"}));

TEST(StoredCostCodeTest, PadsTheCodeToTenAndKeepsTheCategory) {
    COSTCODELEN = 7;
    EXPECT_EQ(stored_cost_code("900-100L"), "900-100   L");
    EXPECT_EQ(stored_cost_code("900-100"), "900-100   ");
    COSTCODELEN = 3;
    EXPECT_EQ(stored_cost_code("900LABR"), "900       LABR");
    COSTCODELEN = 0;
}

struct DateCase {
    Day from;
    Day to;
    const char* limit;
    const char* filter;
};

class TimeOffDatesTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(TimeOffDatesTest, DatesGiveTheirLimitLineAndFilter) {
    const DateCase c = GetParam();
    PRLIM = PRLimitsRecord{};
    PRLIM.ReportTitle = "Spring";
    PRLIM.PRINTINACTIVE = 1;
    PRLIM.DATEFROM = c.from;
    PRLIM.DATETO = c.to;
    const auto lines = time_off_limit_lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Payroll > Reports > Time Off Report");
    EXPECT_EQ(lines[1], "Report Title: Spring");
    EXPECT_EQ(lines[2], c.limit);
    EXPECT_EQ(lines[3], "Includes Inactive Employees");
    std::string filter = c.filter;
    for (const auto& [token, day] :
         {std::pair{std::string("FROM"), c.from}, std::pair{std::string("TO"), c.to}})
        if (const auto at = filter.find(token); at != std::string::npos)
            filter.replace(at, token.size(), std::to_string(day));
    EXPECT_EQ(time_off_view_filter(), filter);
}

const Day kMar1 = make_date(3, 1, 2026);
const Day kMar31 = make_date(3, 31, 2026);

INSTANTIATE_TEST_SUITE_P(
    Dates, TimeOffDatesTest,
    ::testing::Values(DateCase{kMar1, kMar1, "Timesheet Date: 03/01/2026", "PRDET:Date = FROM"},
                      DateCase{0, kMar31, "Timesheet Dates through 03/31/2026", "PRDET:Date <= TO"},
                      DateCase{kMar1, 0, "Timesheet Dates from 03/01/2026 to present", "PRDET:Date >= FROM"},
                      DateCase{kMar1, kMar31, "Timesheet Dates from 03/01/2026 to 03/31/2026",
                               "(PRDET:Date >= FROM and PRDET:Date <= TO)"},
                      DateCase{0, 0, "All Timesheet Dates", ""}),
    [](const ::testing::TestParamInfo<DateCase>& i) { return "Case" + std::to_string(i.index); });

TEST(TimeOffFilterTest, HoldsOnlyNumbersOfTheDefinition) {
    PRLIM = PRLimitsRecord{};
    PRLIM.DATEFROM = 46000;
    PRLIM.DATETO = 46000;
    PRLIM.SELECTEDEMPLOYEES = 1;
    PRLIM.EMPLOYEEFROM = 5;
    PRLIM.EMPLOYEETO = 5;
    EXPECT_EQ(time_off_view_filter(), "PRDET:Date = 46000 and PRDET:EmployeeID = 5 and PRE:Status = 1");
    PRLIM.DATEFROM = 0;
    PRLIM.EMPLOYEETO = 9;
    PRLIM.PRINTINACTIVE = 1;
    EXPECT_EQ(time_off_view_filter(),
              "PRDET:Date <= 46000 and (PRDET:EmployeeID >= 5 and PRDET:EmployeeID <= 9)");
}
}  // namespace
}  // namespace qal::employees::test
