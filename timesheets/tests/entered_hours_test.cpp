// The hours already entered for a line's dates: the line, the timesheet's other lines, unposted
// timesheets of any batch and posted paychecks that are not voided.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "timesheets/tests/line_rates_fixture.h"

namespace qal::timesheets::testing {
namespace {

struct HoursRow {
    std::string description;
    std::vector<std::string> hours;  // the window's columns, "0.00" style
};
bool operator==(const HoursRow& a, const HoursRow& b) {
    return a.description == b.description && a.hours == b.hours;
}
void PrintTo(const HoursRow& r, std::ostream* os) {
    *os << r.description << " [";
    for (const auto& h : r.hours) *os << h << " ";
    *os << "]";
}

class EnteredHoursTest : public LineRatesFixture {
  protected:
    EnteredHoursTest() {
        add_employee(2, 20, 30, 40, "Jones", "Bo");
        add_employee(1, 20, 30, 40);  // the timesheet's employee stays in the buffer
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = 100;
        PRTH.EmployeeID = 1;
        PRTH.ENDDATE = kEnd;
        TimesheetModule().LineAction = 'I';
        new_list_line();
        TMPQ.QEMPLOYEEID = 1;
    }

    static constexpr Day kEnd = 80000;

    static std::uint32_t add_detail(std::uint32_t timesheet, Day date, const char* job, const char* code,
                                    const char* reg, std::uint32_t employee = 1,
                                    const char* change_order = "", const char* type = "Job") {
        auto& f = Access_PRTimDet();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRTD.TIMESHEETID = timesheet;
        PRTD.EmployeeID = employee;
        PRTD.RecordType = 1;
        PRTD.Date = date;
        PRTD.DETAILTYPE = type;
        PRTD.JobID = job;
        PRTD.CostCode = code;
        PRTD.ChangeOrder = change_order;
        PRTD.REGHOURS = D(reg);
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        return PRTD.DetailID;
    }
    static void add_posted(Day date, const char* reg, std::int32_t trans, std::uint32_t employee = 1,
                           const char* job = "J1", const char* code = "100L") {
        auto& f = Access_PRDetail();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRDET.Date = date;
        PRDET.EmployeeID = employee;
        PRDET.TransID = trans;
        PRDET.RecordType = 1;
        PRDET.DetailType = "Job";
        PRDET.JobID = job;
        PRDET.CostCode = code;
        PRDET.RegHours = D(reg);
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
    }
    static void add_paycheck(std::int32_t id, std::uint32_t voided) {
        PRTR = PRTransRecord{};
        PRTR.TransID = id;
        PRTR.EmployeeID = 1;
        PRTR.Voided = voided;
        ASSERT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
    }
    // A row of the form's line list on job J, with regular hours on day columns (1-based).
    static void add_list_row(const char* job, const char* code,
                             std::vector<std::pair<int, const char*>> hours) {
        PRTempQ().ClearBuffer();
        TMPQ.QDETAILTYPE = "Job";
        TMPQ.QJOBID = job;
        TMPQ.QCOSTCODE = code;
        TMPQ.QEMPLOYEEID = 1;
        for (const auto& [day, h] : hours) set_day(day, h);
        PRTempQ().Add();
    }
    static void set_day(int day, const char* hours) {
        auto& r = TMPQ;
        DecimalField<15, 2>* fields[] = {&r.QREGHOURS1,  &r.QREGHOURS2,  &r.QREGHOURS3,  &r.QREGHOURS4,
                                         &r.QREGHOURS5,  &r.QREGHOURS6,  &r.QREGHOURS7,  &r.QREGHOURS8,
                                         &r.QREGHOURS9,  &r.QREGHOURS10, &r.QREGHOURS11, &r.QREGHOURS12,
                                         &r.QREGHOURS13, &r.QREGHOURS14};
        *fields[day - 1] = D(hours);
    }

    using Row = HoursRow;
    static std::vector<Row> rows(std::size_t columns) {
        std::vector<Row> out;
        for (const auto& r : DupeQ()) {
            Row row{r.DQDESCRIPTION.clip(), {}};
            for (std::size_t d = 0; d < columns; ++d) row.hours.push_back(r.DQHOURS[d].to_string(2));
            out.push_back(row);
        }
        return out;
    }
    static std::vector<std::string> totals(const LineEditorContext& line, std::size_t columns) {
        std::vector<std::string> out;
        for (std::size_t d = 0; d < columns; ++d) out.push_back(line.TOTALDUPE[d].to_string(2));
        return out;
    }
    static std::vector<std::string> week(std::vector<std::pair<int, const char*>> set,
                                         std::size_t columns = 7) {
        std::vector<std::string> out(columns, "0.00");
        for (const auto& [day, h] : set) out[static_cast<std::size_t>(day - 1)] = h;
        return out;
    }
};

TEST_F(EnteredHoursTest, AnotherTimesheetsLinesOfOneDistributionShareOneRow) {
    set_day(7, "2");
    add_detail(200, kEnd - 5, "J1", "100L", "4");
    add_detail(200, kEnd - 4, "J1", "100L", "5");
    add_detail(201, kEnd - 4, "J1", "100L", "9", 2);  // another employee
    RecordingLine line{LineEditor::Weekly};
    BuildEnteredHours(line);
    EXPECT_EQ(rows(7), (std::vector<Row>{
                           {"Current Timesheet (Job J1 Code 100L)", week({{7, "2.00"}})},
                           {"Unposted Timesheet (Job J1 Code 100L)", week({{2, "4.00"}, {3, "5.00"}})}}));
    EXPECT_EQ(totals(line, 7), week({{2, "4.00"}, {3, "5.00"}, {7, "2.00"}}));
}

TEST_F(EnteredHoursTest, AFileLineJoinsTheRowOfTheTimesheetsOwnLineOfThatDistribution) {
    add_list_row("J2", "200L", {{1, "3"}});
    add_detail(200, kEnd - 6, "J2", "200L", "2");
    new_list_line();
    RecordingLine line{LineEditor::Weekly};
    BuildEnteredHours(line);
    const auto r = rows(7);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1], (Row{"Unposted Timesheet (Job J2 Code 200L)", week({{1, "5.00"}})}));
    EXPECT_EQ(totals(line, 7), week({{1, "5.00"}}));
}

TEST_F(EnteredHoursTest, OnlyTheDaysOfTheWindowCount) {
    add_detail(200, kEnd - 7, "J1", "100L", "4");  // the day before a week
    add_detail(200, kEnd - 6, "J1", "100L", "1");
    add_detail(200, kEnd - 13, "J1", "100L", "6");  // first day of two weeks
    add_detail(200, kEnd - 14, "J1", "100L", "7");
    add_detail(200, kEnd + 1, "J1", "100L", "8");
    RecordingLine weekly{LineEditor::Weekly};
    BuildEnteredHours(weekly);
    EXPECT_EQ(totals(weekly, 7), week({{1, "1.00"}}));
    RecordingLine biweekly{LineEditor::Biweekly};
    BuildEnteredHours(biweekly);
    EXPECT_EQ(totals(biweekly, 14), week({{1, "6.00"}, {7, "4.00"}, {8, "1.00"}}, 14));
    EXPECT_EQ(EnteredHoursColumnDate(LineEditor::Biweekly, 1), kEnd - 13);
    EXPECT_EQ(EnteredHoursColumnDate(LineEditor::Weekly, 7), kEnd);
}

TEST_F(EnteredHoursTest, PostedLinesOfVoidedPaychecksAreLeftOutAndThoseWithoutAPaycheckShown) {
    add_paycheck(1, 0);
    add_paycheck(2, 1);
    add_posted(kEnd - 1, "3", 1);
    add_posted(kEnd - 1, "4", 2);   // voided
    add_posted(kEnd - 2, "2", 99);  // its paycheck is missing
    add_posted(kEnd - 2, "9", 1, 2);
    add_posted(kEnd - 7, "9", 1);
    RecordingLine line{LineEditor::Weekly};
    BuildEnteredHours(line);
    const auto r = rows(7);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1], (Row{"Posted Timesheet (Job J1 Code 100L)", week({{5, "2.00"}, {6, "3.00"}})}));
}

TEST_F(EnteredHoursTest, TheLineBeingChangedIsListedOnceAndKeepsWhatTheUserTyped) {
    add_list_row("J1", "100L", {{1, "8"}});
    add_list_row("J2", "200L", {{1, "1"}});
    ASSERT_TRUE(PRTempQ().Get(1));
    TimesheetModule().LineAction = 'C';
    set_day(1, "6.5");  // typed, not yet stored
    TMPQ.QDESCRIPTION = "typed";
    RecordingLine line{LineEditor::Weekly};
    BuildEnteredHours(line);
    EXPECT_EQ(rows(7), (std::vector<Row>{{"Current Timesheet (Job J1 Code 100L)", week({{1, "6.50"}})},
                                         {"Unposted Timesheet (Job J2 Code 200L)", week({{1, "1.00"}})}}));
    EXPECT_EQ(TMPQ.QREGHOURS1.to_string(2), "6.50");
    EXPECT_EQ(TMPQ.QDESCRIPTION.clip(), "typed");
    EXPECT_EQ(PRTempQ().Pointer(), 1u);
}

TEST_F(EnteredHoursTest, ADayAboveEightHoursIsRed) {
    set_day(1, "8");
    set_day(2, "8.01");
    RecordingLine line{LineEditor::Weekly};
    BuildEnteredHours(line);
    EXPECT_EQ(line.colours[1], kDefaultColour);
    EXPECT_EQ(line.colours[2], kOverEightHoursColour);
    set_day(2, "7");
    RefreshCurrentHours(line);
    EXPECT_EQ(line.colours[2], kDefaultColour);
    EXPECT_EQ(totals(line, 7), week({{1, "8.00"}, {2, "7.00"}}));
}

TEST_F(EnteredHoursTest, LinesTheGridHoldsAreCountedOnceFromTheGrid) {
    const auto held = add_detail(100, kEnd - 6, "J1", "100L", "8");
    add_list_row("J1", "100L", {{1, "7"}});  // the grid's row of that line, changed to 7
    TimesheetModule().GridMode = 1;
    TimesheetModule().GridLoadedLines = {held};
    new_list_line("J3", "300L");
    RecordingLine line{LineEditor::Weekly};
    BuildEnteredHours(line);
    EXPECT_EQ(totals(line, 7), week({{1, "7.00"}}));

    // a single-day line of that date sees the grid's row, not the stored line
    RecordingLine salary{LineEditor::Salary};
    PRTD = PRTimDetRecord{};
    PRTD.EmployeeID = 1;
    PRTD.Date = kEnd - 6;
    PRTD.DETAILTYPE = "G/L Account";
    PRTD.GLAccount = "5000";
    BuildEnteredHours(salary);
    EXPECT_EQ(rows(1), (std::vector<Row>{{"Current Timesheet (Account 5000)", {"0.00"}},
                                         {"Unposted Timesheet (Job J1 Code 100L)", {"7.00"}}}));
    EXPECT_EQ(TOTALDUPEHOURS().to_string(2), "7.00");
}

TEST_F(EnteredHoursTest, TheJobLineNamesOnlyItsJobAndCostCodeOthersTheirChangeOrder) {
    add_detail(200, kEnd, "J1", "100L", "2", 1, "CO1");
    add_detail(201, kEnd, "J1", "100L", "0", 1);
    PRTD = PRTimDetRecord{};
    const auto own = add_detail(100, kEnd, "J1", "100L", "3", 1, "CO9");
    (void)own;
    RecordingLine job_line{LineEditor::JobTime};
    BuildEnteredHours(job_line);
    EXPECT_EQ(rows(1), (std::vector<Row>{{"Current Timesheet (Job J1 Code 100L)", {"3.00"}},
                                         {"Unposted Timesheet (Job J1 Code 100L Change CO1)", {"2.00"}},
                                         {"Unposted Timesheet (Job J1 Code 100L)", {"0.00"}}}));
    EXPECT_EQ(TOTALDUPEHOURS().to_string(2), "5.00");

    // the salary line leaves out a line without hours and names its own change order
    RecordingLine salary{LineEditor::Salary};
    BuildEnteredHours(salary);
    EXPECT_EQ(rows(1), (std::vector<Row>{{"Current Timesheet (Job J1 Code 100L Change CO9)", {"3.00"}},
                                         {"Unposted Timesheet (Job J1 Code 100L Change CO1)", {"2.00"}}}));
}

TEST_F(EnteredHoursTest, ASingleDayTotalReturnsToTheDefaultColourWhenTheLineDrops) {
    add_detail(200, kEnd, "J1", "100L", "4");
    PRTD = PRTimDetRecord{};
    PRTD.EmployeeID = 1;
    PRTD.Date = kEnd;
    PRTD.DETAILTYPE = "Job";
    PRTD.JobID = "J1";
    PRTD.CostCode = "100L";
    PRTD.REGHOURS = D("4.5");
    RecordingLine job_line{LineEditor::JobTime};
    BuildEnteredHours(job_line);
    EXPECT_EQ(TOTALDUPEHOURS().to_string(2), "8.50");
    EXPECT_EQ(job_line.colours[1], kOverEightHoursColour);
    PRTD.REGHOURS = D("3");
    RefreshCurrentHours(job_line);
    EXPECT_EQ(TOTALDUPEHOURS().to_string(2), "7.00");
    EXPECT_EQ(job_line.colours[1], kDefaultColour);
}

}  // namespace
}  // namespace qal::timesheets::testing
