// Time entered by job: the job time line window (employee by number or name, cost code, rates
// and pay from the wage tables, its refusals) and the job timesheet form (its day's lines, the
// repeated Add, OK filing every line under its employee's timesheet of the batch).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/data/records/PRHCkDet.h"
#include "platform/framework/keys.h"
#include "timesheets/UpdatePRTimDetJob.h"
#include "timesheets/UpdatePRTimHdJob.h"
#include "timesheets/tests/job_time_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

Decimal dec(const char* s) { return Decimal::from_text(s); }

class JobTimeTest : public JobTimeFixture {
  protected:
    JobTimeTest() {
        add_employee({.id = 1, .last = "Baker", .first = "Ann", .regular = 20, .overtime = 30, .premium = 40,
                      .middle = "Lee", .suffix = "Jr"});
        add_employee({.id = 2, .last = "Cole", .first = "Amy", .regular = 22, .overtime = 33, .premium = 44,
                      .status = 0});
        add_employee({.id = 3, .last = "Cole", .first = "Bob", .regular = 35, .overtime = 52.5, .premium = 70,
                      .preferred = "Bobby"});
        add_employee({.id = 4, .last = "Diaz", .first = "Carla", .regular = 18.25, .overtime = 27.375,
                      .premium = 36.5, .external = "123"});
        add_employee({.id = 5, .last = "Evans", .first = "Dan", .regular = 50, .overtime = 75, .premium = 100,
                      .executive = 1});
    }

    // Opens the form for a new job timesheet of the job and enters the lines; the last line
    // window is cancelled, which ends the repeated Add. OK when `ok`.
    int enter_job_time(const char* job, std::vector<TypedLine> lines, bool ok = true) {
        for (const auto& l : lines)
            session.next_window("UpdatePRTimDetJob", [l](WindowDriver& w) {
                type_line(w, l);
                w.press("?OK");
            });
        session.next_window("UpdatePRTimDetJob", [](WindowDriver& w) { w.press("?CANCEL"); });
        const std::size_t count = lines.size();
        session.next_window("UpdatePRTimHdJob", [job, ok, count](WindowDriver& w) {
            EXPECT_TRUE(w.title().starts_with("Adding a Job Timesheet in Batch (7) Week 1")) << w.title();
            EXPECT_FALSE(w.enabled("?INSERT"));
            w.type("?PRTHJ:JOBID", job);
            EXPECT_EQ(w.text("?JCH:JOBNAME"), "Main Street Garage");
            w.type("?PRTHJ:LASTTIMESHEETDATE", "1/4/2027");
            EXPECT_EQ(w.text("?LONGTIMESHEETDATE"), "Monday, January 4, 2027");
            w.press("?INSERT");
            EXPECT_EQ(w.rows("?LIST"), static_cast<int>(count));
            w.press(ok ? "?OK" : "?CANCEL");
        });
        position_on_new();
        return open("UpdatePRTimHdJob", InsertRecord);
    }
};

TEST(JobTimeDates, TheLongTimesheetDateNamesTheWeekdayAndTheMonth) {
    EXPECT_EQ(LongTimesheetDate(make_date(1, 4, 2027)), "Monday, January 4, 2027");
    EXPECT_EQ(LongTimesheetDate(make_date(2, 28, 2027)), "Sunday, February 28, 2027");
    EXPECT_EQ(LongTimesheetDate(0), "");
}

TEST(JobTimeRates, ARateTypedAsATenthOfAMultipleTakesThatMultipleOfTheRegularRate) {
    struct Case {
        double regular, typed, expected;
    };
    constexpr Case kCases[] = {{20, 0.15, 30}, {20, 0.2, 40}, {20, 1.0, 1.0}, {20, 0.01, 0.01}, {19.99, 0.15, 29.985}};
    for (const auto& c : kCases) EXPECT_DOUBLE_EQ(RateFromMultiple(c.regular, c.typed), c.expected) << c.typed;
}

TEST_F(JobTimeTest, LinesOfSeveralEmployeesAreFiledUnderTheirTimesheetsWithPayFromTheWageTables) {
    // Bob already has a timesheet in the batch, entered by employee; Carla has only a void there
    const std::uint32_t bobs = add_timesheet(3);
    add_weekly_line(bobs, 3, "10");
    const std::uint32_t void_sheet = add_timesheet(4, "V");
    ASSERT_EQ(enter_job_time("100000", {{"1", "101", "8", "2"},   // Ann: the carpenters' wage
                                        {"cole", "101", "8"},     // Bob: his own rate is higher
                                        {"123", "102", "6"},      // Carla by her external id
                                        {"1", "102", "1.5"}}),    // Ann again, another cost code
              RequestCompleted);

    const auto lines = job_lines();
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& l : lines) {
        EXPECT_EQ(l.Date, kJobDay);
        EXPECT_EQ(l.JobID.clip(), "100000");
        EXPECT_EQ(l.DETAILTYPE.clip(), "Job");
        EXPECT_EQ(l.BATCHID, kJobBatch);
        EXPECT_NE(l.TIMESHEETID, 0u);
    }
    // 8 x 32.50 = 260.00 and 2 x 48.75 = 97.50; 8 x 35.00 = 280.00; 6 x 18.25 = 109.50; 1.5 x 20 = 30.00
    EXPECT_DOUBLE_EQ(lines[0].REGRATE, 32.5);
    EXPECT_DOUBLE_EQ(lines[0].OVTRATE, 48.75);
    EXPECT_EQ(lines[0].REGEARNINGS.value(), dec("260"));
    EXPECT_EQ(lines[0].OVTEARNINGS.value(), dec("97.5"));
    EXPECT_EQ(lines[0].CertID.clip(), "CARP");
    EXPECT_EQ(lines[1].EmployeeID, 3u);
    EXPECT_DOUBLE_EQ(lines[1].REGRATE, 35);
    EXPECT_EQ(lines[1].REGEARNINGS.value(), dec("280"));
    EXPECT_EQ(lines[2].EmployeeID, 4u);
    EXPECT_EQ(lines[2].CostCode.clip(), "102L");
    EXPECT_EQ(lines[2].REGEARNINGS.value(), dec("109.5"));
    EXPECT_EQ(lines[3].REGEARNINGS.value(), dec("30"));
    EXPECT_DOUBLE_EQ(lines[0].WCEMPLRRATE, 4.25);
    EXPECT_DOUBLE_EQ(lines[0].UNEMPEMPLRRATE, 0.034);

    // Ann and Carla get new timesheets of type "T" numbered after the highest; Ann's two lines share one
    const auto anns = timesheets_of(1);
    ASSERT_EQ(anns.size(), 1u);
    EXPECT_EQ(anns[0].TYPE.clip(), "T");
    EXPECT_EQ(anns[0].ENDDATE, kJobPeriodEnd);
    EXPECT_EQ(anns[0].TOTALHOURS.value(), dec("11.5"));
    EXPECT_EQ(lines[0].TIMESHEETID, anns[0].TimesheetID);
    EXPECT_EQ(lines[3].TIMESHEETID, anns[0].TimesheetID);
    const auto carlas = timesheets_of(4);
    ASSERT_EQ(carlas.size(), 2u);  // the void stays as it was
    const auto carla = std::find_if(carlas.begin(), carlas.end(), [](const auto& t) { return t.TYPE.clip() == "T"; });
    ASSERT_NE(carla, carlas.end());
    EXPECT_EQ(carla->TOTALHOURS.value(), dec("6"));
    EXPECT_EQ(lines[2].TIMESHEETID, carla->TimesheetID);
    EXPECT_GT(anns[0].TimesheetID, void_sheet);
    EXPECT_GT(carla->TimesheetID, void_sheet);
    EXPECT_NE(anns[0].TimesheetID, carla->TimesheetID);
    // Bob's own timesheet takes his job line: 10 + 8 hours
    EXPECT_EQ(lines[1].TIMESHEETID, bobs);
    EXPECT_EQ(timesheet(bobs)->TOTALHOURS.value(), dec("18"));

    const auto headers = job_timesheets();
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0].JobID.clip(), "100000");
    EXPECT_EQ(headers[0].BATCHID.clip(), "7");
    EXPECT_EQ(headers[0].ENDDATE, kJobPeriodEnd);
    EXPECT_EQ(headers[0].LastTimesheetDate, kJobDay);
    EXPECT_EQ(headers[0].JOBTIMESHEETID, lines[0].JOBTIMESHEETID);
    EXPECT_EQ(RefreshBatchList, 1);
}

}  // namespace
}  // namespace qal::timesheets::testing
