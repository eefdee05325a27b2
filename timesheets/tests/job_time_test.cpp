// Time entered by job: the job time line window (employee by number or name, cost code, rates
// and pay from the wage tables, its refusals) and the job timesheet form (its day's lines, the
// repeated Add, OK filing every line under its employee's timesheet of the batch).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/Notes.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/change_order_lookup.h"
#include "timesheets/UpdatePRTimDetJob.h"
#include "timesheets/UpdatePRTimHdJob.h"
#include "timesheets/tests/job_time_fixture.h"
#include "timesheets/tests/line_keys.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

Decimal dec(const char* s) {
    return Decimal::from_text(s);
}

std::string trimmed(std::string s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

class JobTimeTest : public JobTimeFixture {
  protected:
    JobTimeTest() {
        add_employee({.id = 1,
                      .last = "Baker",
                      .first = "Ann",
                      .regular = 20,
                      .overtime = 30,
                      .premium = 40,
                      .middle = "Lee",
                      .suffix = "Jr"});
        add_employee({.id = 2,
                      .last = "Cole",
                      .first = "Amy",
                      .regular = 22,
                      .overtime = 33,
                      .premium = 44,
                      .status = 0});
        add_employee({.id = 3,
                      .last = "Cole",
                      .first = "Bob",
                      .regular = 35,
                      .overtime = 52.5,
                      .premium = 70,
                      .preferred = "Bobby"});
        add_employee({.id = 4,
                      .last = "Diaz",
                      .first = "Carla",
                      .regular = 18.25,
                      .overtime = 27.375,
                      .premium = 36.5,
                      .external = "123"});
        add_employee({.id = 5,
                      .last = "Evans",
                      .first = "Dan",
                      .regular = 50,
                      .overtime = 75,
                      .premium = 100,
                      .executive = 1});
    }

    // The stored job timesheet, opened for a change with the handler.
    int change_job_time(std::function<void(WindowDriver&)> handler) {
        const auto headers = job_timesheets();
        EXPECT_EQ(headers.size(), 1u);
        session.next_window("UpdatePRTimHdJob", std::move(handler));
        position_on(headers.at(0));
        return open("UpdatePRTimHdJob", ChangeRecord);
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
            EXPECT_EQ(w.title(), "Adding a Job Timesheet in Batch (7) Week 1");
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
    constexpr Case kCases[] = {
        {20, 0.15, 30}, {20, 0.2, 40}, {20, 1.0, 1.0}, {20, 0.01, 0.01}, {19.99, 0.15, 29.985}};
    for (const auto& c : kCases)
        EXPECT_DOUBLE_EQ(RateFromMultiple(c.regular, c.typed), c.expected) << c.typed;
}

TEST_F(JobTimeTest, LinesOfSeveralEmployeesAreFiledUnderTheirTimesheetsWithPayFromTheWageTables) {
    // Bob already has a timesheet in the batch, entered by employee; Carla has only a void there
    const std::uint32_t bobs = add_timesheet(3);
    add_weekly_line(bobs, 3, "10");
    const std::uint32_t void_sheet = add_timesheet(4, "V");
    ASSERT_EQ(enter_job_time("100000", {{"1", "101", "8", "2"},  // Ann: the carpenters' wage
                                        {"cole", "101", "8"},    // Bob: his own rate is higher
                                        {"123", "102", "6"},     // Carla by her external id
                                        {"1", "102", "1.5"}}),   // Ann again, another cost code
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
    const auto carla =
        std::find_if(carlas.begin(), carlas.end(), [](const auto& t) { return t.TYPE.clip() == "T"; });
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

TEST_F(JobTimeTest, TheListShowsEachLinesEmployeeCostCodeHoursAndPay) {
    ASSERT_EQ(enter_job_time("100000", {{"1", "101", "8", "2"}, {"cole", "1011", "8"}, {"123", "102", "6"}}),
              RequestCompleted);
    change_job_time([](WindowDriver& w) {
        EXPECT_TRUE(w.title().starts_with("Changing a Job Timesheet in Batch (7) ")) << w.title();
        EXPECT_FALSE(w.enabled("?PRTHJ:JOBID"));
        EXPECT_FALSE(w.enabled("?CALLLOOKUP"));
        EXPECT_EQ(w.text("?LONGTIMESHEETDATE"), "Monday, January 4, 2027");
        ASSERT_EQ(w.rows("?LIST"), 3);
        const int ann = w.find_row("?LIST", 2, "Baker, Ann L. Jr.");
        const int bob = w.find_row("?LIST", 2, "Cole, Bobby");
        const int carla = w.find_row("?LIST", 2, "Diaz, Carla");
        ASSERT_GT(ann, 0);
        ASSERT_GT(bob, 0);
        ASSERT_GT(carla, 0);
        EXPECT_EQ(trimmed(w.cell("?LIST", ann, 3)), "101L");
        EXPECT_EQ(trimmed(w.cell("?LIST", bob, 3)), "101L");
        EXPECT_EQ(trimmed(w.cell("?LIST", ann, 4)), "8.00");
        EXPECT_EQ(trimmed(w.cell("?LIST", ann, 5)), "2.00");
        EXPECT_EQ(trimmed(w.cell("?LIST", ann, 6)), "357.50");  // 260.00 + 97.50
        EXPECT_EQ(trimmed(w.cell("?LIST", carla, 6)), "109.50");
        // another day shows that day's lines only
        w.type("?PRTHJ:LASTTIMESHEETDATE", "1/5/2027");
        EXPECT_EQ(w.text("?LONGTIMESHEETDATE"), "Tuesday, January 5, 2027");
        EXPECT_EQ(w.rows("?LIST"), 0);
        w.type("?PRTHJ:LASTTIMESHEETDATE", "1/4/2027");
        EXPECT_EQ(w.rows("?LIST"), 3);
        w.press("?CANCEL");
    });
}

TEST_F(JobTimeTest, AUserWhoMayNotSeeRatesSeesNoPayAndTheHoursInTheRateColumnsPlace) {
    int hours_x_with_rates = 0;
    session.next_window("UpdatePRTimDetJob", [&](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?PRTD:REGRATE"));
        hours_x_with_rates = w.window().control("?PRTD:REGHOURS").at.x;
        type_line(w, {"1", "101", "8"});
        w.press("?OK");
    });
    session.next_window("UpdatePRTimDetJob", [](WindowDriver& w) { w.press("?CANCEL"); });
    session.next_window("UpdatePRTimHdJob", [](WindowDriver& w) {
        w.type("?PRTHJ:JOBID", "100000").press("?INSERT").press("?OK");
    });
    position_on_new();
    ASSERT_EQ(open("UpdatePRTimHdJob", InsertRecord), RequestCompleted);

    rates_right(false);
    session.next_window("UpdatePRTimDetJob", [&](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?PRTD:REGRATE"));
        EXPECT_FALSE(w.visible("?PROMPT19"));
        EXPECT_EQ(w.window().control("?PRTD:REGHOURS").at.x, hours_x_with_rates - 40);
        w.press("?CANCEL");
    });
    change_job_time([](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST"), 1);
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 6)), "");
        w.select_row("?LIST", 1).press("?CHANGE");
        w.press("?CANCEL");
    });
}

TEST_F(JobTimeTest, OkFilesAgainAndRemovesOnlyTheJobsTimesheetsLeftWithoutLines) {
    ASSERT_EQ(enter_job_time("100000", {{"1", "101", "8"}, {"123", "102", "6"}}), RequestCompleted);
    const std::uint32_t carlas = job_lines().at(1).TIMESHEETID;
    // timesheets of the batch without lines that the job never filled: a user's, a handcheck
    const std::uint32_t started = add_timesheet(3);
    const std::uint32_t handcheck = add_timesheet(1, "H");
    session.expect_message("Confirm Delete", BUTTON_YES);
    change_job_time([](WindowDriver& w) {
        const int carla = w.find_row("?LIST", 2, "Diaz, Carla");
        ASSERT_GT(carla, 0);
        w.select_row("?LIST", carla).press("?DELETE");
        EXPECT_EQ(w.rows("?LIST"), 1);
        w.press("?OK");
    });
    EXPECT_FALSE(timesheet(carlas));
    EXPECT_TRUE(timesheet(started));
    EXPECT_TRUE(timesheet(handcheck));
    ASSERT_EQ(job_lines().size(), 1u);
    EXPECT_EQ(timesheet(job_lines()[0].TIMESHEETID)->TOTALHOURS.value(), dec("8"));
}

TEST_F(JobTimeTest, ReadOnlyUsersAreRefusedAddDeleteOkAndTheLinesTaxCodesEquipmentAndOk) {
    ASSERT_EQ(enter_job_time("100000", {{"1", "101", "8"}}), RequestCompleted);
    const auto before = job_lines();
    PRREADONLY = 1;
    for (int i = 0; i < 6; ++i) session.expect_message("Insufficient Access", BUTTON_OK);
    session.next_window("UpdatePRTimDetJob", [](WindowDriver& w) {
        w.type("?PRTD:REGHOURS", "9");
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CHANGETAXBUTTON");
        w.press("?EQUIPMENT");
        w.press("?CANCEL");
    });
    change_job_time([](WindowDriver& w) {
        w.press("?INSERT");
        w.select_row("?LIST", 1).press("?DELETE");
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CHANGE");
        EXPECT_EQ(w.rows("?LIST"), 1);
        w.press("?CANCEL");
    });
    const auto after = job_lines();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].REGHOURS.value(), before[0].REGHOURS.value());
}

TEST_F(JobTimeTest, AClosedJobIsRefusedAnInactiveOneAskedAndOkWithoutJobOrLinesDoesNothing) {
    session.expect_message("Job is Closed", BUTTON_OK);
    session.expect_message("Assign to Inactive Job?", BUTTON_NO);
    session.next_window("UpdatePRTimHdJob", [](WindowDriver& w) {
        w.type("?PRTHJ:JOBID", "200000");
        EXPECT_EQ(w.text("?PRTHJ:JOBID"), "");
        EXPECT_FALSE(w.enabled("?INSERT"));
        w.type("?PRTHJ:JOBID", "300000");
        EXPECT_EQ(w.text("?PRTHJ:JOBID"), "");
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.type("?PRTHJ:JOBID", "1");  // the beginning of one job's id takes that job
        EXPECT_EQ(w.text("?PRTHJ:JOBID"), "100000");
        EXPECT_TRUE(w.enabled("?INSERT"));
        w.press("?OK");  // no line on the day shown
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    position_on_new();
    EXPECT_EQ(open("UpdatePRTimHdJob", InsertRecord), RequestCancelled);
    EXPECT_TRUE(job_timesheets().empty());
}

TEST_F(JobTimeTest, AStaleTimesheetDateOpensOnThePeriodEndAndTheJobsImportantNotesShow) {
    NOTE = NotesRecord{};
    NOTE.Filename = "JCHeader";
    NOTE.EntityID = "100000";
    NOTE.HEADING = "Gate code";
    NOTE.NOTE = "Use the north gate";
    NOTE.REMINDFLAGS = "AC";
    ASSERT_EQ(Access_Notes().TryInsert(), Level::Benign);
    session.expect_message("Important Job Note", BUTTON_OK);
    ASSERT_EQ(enter_job_time("100000", {{"1", "101", "8"}}), RequestCompleted);
    PRTHJ = job_timesheets().at(0);
    ASSERT_EQ(Access_PRTimHdJ().TryFetch(PRTHJ_KEYJOBTIMESHEETID), Level::Benign);
    PRTHJ.LastTimesheetDate = kJobPeriodEnd - 16;
    ASSERT_EQ(Access_PRTimHdJ().TryUpdate(), Level::Benign);
    change_job_time([](WindowDriver& w) {
        EXPECT_EQ(w.text("?LONGTIMESHEETDATE"), "Saturday, January 9, 2027");
        EXPECT_EQ(w.rows("?LIST"), 0);
        w.press("?CANCEL");
    });
}

TEST_F(JobTimeTest, ASecondJobTimesheetOfTheSameJobInTheBatchIsRefused) {
    ASSERT_EQ(enter_job_time("100000", {{"1", "101", "8"}}), RequestCompleted);
    session.expect_message("Job already in batch", BUTTON_OK);
    session.next_window("UpdatePRTimHdJob", [](WindowDriver& w) {
        w.type("?PRTHJ:JOBID", "100000");
        EXPECT_EQ(w.text("?PRTHJ:JOBID"), "");
        w.press("?CANCEL");
    });
    position_on_new();
    EXPECT_EQ(open("UpdatePRTimHdJob", InsertRecord), RequestCancelled);
    EXPECT_EQ(job_timesheets().size(), 1u);
}

TEST_F(JobTimeTest, ANewJobTimesheetCancelledWithStoredLinesKeepsItsRowSoNoLineIsLost) {
    ASSERT_EQ(enter_job_time("100000", {{"1", "101", "8"}}, false), RequestCancelled);
    const auto headers = job_timesheets();
    ASSERT_EQ(headers.size(), 1u);
    ASSERT_EQ(job_lines().size(), 1u);
    EXPECT_EQ(job_lines()[0].JOBTIMESHEETID, headers[0].JOBTIMESHEETID);
    EXPECT_EQ(job_lines()[0].TIMESHEETID, 0u);  // filed at the next OK
    EXPECT_TRUE(timesheets_of(1).empty());
}

// ---- the job time line window ---------------------------------------------------------------------

class JobLineTest : public JobTimeTest {
  protected:
    JobLineTest() {
        PRTHJ = PRTimHdJRecord{};
        PRTHJ.JOBTIMESHEETID = 41;
        PRTHJ.BATCHID = BatchText(kJobBatch);
        PRTHJ.JobID = "100000";
        PRTHJ.ENDDATE = kJobPeriodEnd;
        PRTHJ.LastTimesheetDate = kJobDay;
        TimesheetModule().LONGTIMESHEETDATE = LongTimesheetDate(kJobDay);
        TimesheetModule().AddAnotherLine = 1;
    }
    int open_line(std::function<void(WindowDriver&)> handler) {
        session.next_window("UpdatePRTimDetJob", std::move(handler));
        PRTD = PRTimDetRecord{};
        return open("UpdatePRTimDetJob", InsertRecord);
    }
    static void add_document(std::uint32_t employee, const char* name, int days_left) {
        EXP = EXPIRERecord{};
        EXP.EMPLOYEEID = employee;
        EXP.Document = name;
        EXP.EXPIREDATE = today() + days_left;
        ASSERT_EQ(Access_EXPIRE().TryInsert(), Level::Benign);
    }
};

TEST_F(JobLineTest, ALineWithoutHoursClosesAsCancelledAndEndsTheRepeatedAdd) {
    EXPECT_EQ(open_line([](WindowDriver& w) {
                  EXPECT_EQ(w.title(), "Adding a Job Timesheet  (Monday, January 4, 2027)");
                  w.type("?ENTEREDEMPLOYEE", "1").type("?PRTD:COSTCODE", "101");
                  w.press("?OK");
              }),
              RequestCancelled);
    EXPECT_TRUE(job_lines().empty());
    EXPECT_EQ(TimesheetModule().AddAnotherLine, 0);
}

TEST_F(JobLineTest, ALineWithoutCostCodeStaysOpenWithTheFocusThere) {
    EXPECT_EQ(open_line([](WindowDriver& w) {
                  w.type("?ENTEREDEMPLOYEE", "1").type("?PRTD:REGHOURS", "4");
                  w.press("?OK");
                  EXPECT_TRUE(w.is_open());
                  EXPECT_EQ(w.window().focus(), w.window().number("?PRTD:COSTCODE"));
                  w.type("?PRTD:COSTCODE", "102").press("?OK");
              }),
              RequestCompleted);
    ASSERT_EQ(job_lines().size(), 1u);
    EXPECT_EQ(job_lines()[0].Date, kJobDay);
    EXPECT_EQ(job_lines()[0].JOBTIMESHEETID, 41u);
    EXPECT_EQ(job_lines()[0].REGEARNINGS.value(), dec("80"));
}

TEST_F(JobLineTest, ALineWithoutEmployeeStaysOpenWithTheFocusThere) {
    EXPECT_EQ(open_line([](WindowDriver& w) {
                  w.type("?PRTD:COSTCODE", "102").type("?PRTD:REGHOURS", "4");
                  w.press("?OK");
                  EXPECT_TRUE(w.is_open());
                  EXPECT_EQ(w.window().focus(), w.window().number("?ENTEREDEMPLOYEE"));
                  w.press("?CANCEL");
              }),
              RequestCancelled);
    EXPECT_TRUE(job_lines().empty());
}

TEST_F(JobTimeTest, AColumnHeadingSortsTheLinesByItsFields) {
    ASSERT_EQ(enter_job_time("100000", {{"123", "102", "6"}, {"1", "101", "8"}, {"cole", "101", "8"}}),
              RequestCompleted);
    change_job_time([](WindowDriver& w) {
        w.header_click("?LIST", 2);
        ASSERT_EQ(w.rows("?LIST"), 3);
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 2)), "Baker, Ann L. Jr.");
        EXPECT_EQ(trimmed(w.cell("?LIST", 3, 2)), "Diaz, Carla");
        w.header_click("?LIST", 2);
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 2)), "Diaz, Carla");
        w.header_click("?LIST", 3);
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 3)), "101L");
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 2)), "Baker, Ann L. Jr.");
        EXPECT_EQ(trimmed(w.cell("?LIST", 3, 3)), "102L");
        w.press("?CANCEL");
    });
}

TEST_F(JobLineTest, TheRegularRateSetsOvertimeAndPremiumAndATenthMultipleIsWidened) {
    TimesheetModule().ALLOWOVERTIME = 2;
    TRACKPREMIUM = 1;
    EXPECT_EQ(
        open_line([](WindowDriver& w) {
            EXPECT_TRUE(w.enabled("?PRTD:PREMIUMHOURS"));
            w.type("?ENTEREDEMPLOYEE", "1").type("?PRTD:COSTCODE", "102");
            EXPECT_EQ(trimmed(w.text("?PRTD:REGRATE")), "20.000");
            w.type("?PRTD:REGRATE", "21");
            EXPECT_EQ(trimmed(w.text("?PRTD:OVTRATE")), "31.500");
            EXPECT_EQ(trimmed(w.text("?PRTD:PREMIUMRATE")), "42.000");
            w.type("?PRTD:OVTRATE", "0.2");
            EXPECT_EQ(trimmed(w.text("?PRTD:OVTRATE")), "42.000");
            w.type("?PRTD:REGHOURS", "7.25").type("?PRTD:OVTHOURS", "1.5").type("?PRTD:PREMIUMHOURS", "0.5");
            w.press("?OK");
        }),
        RequestCompleted);
    TRACKPREMIUM = 0;
    ASSERT_EQ(job_lines().size(), 1u);
    const auto l = job_lines()[0];
    // 7.25 x 21 = 152.25; 1.5 x 42 = 63.00; 0.5 x 42 = 21.00
    EXPECT_EQ(l.REGEARNINGS.value(), dec("152.25"));
    EXPECT_EQ(l.OVTEARNINGS.value(), dec("63"));
    EXPECT_EQ(l.PREMIUMEARNINGS.value(), dec("21"));
}

TEST_F(JobLineTest, TheStoredCostCodeIsOfferedToTheNextLineOfTheSameJobKeptWithItsJob) {
    ASSERT_EQ(open_line([](WindowDriver& w) {
                  type_line(w, {"1", "102", "3"});
                  w.press("?OK");
              }),
              RequestCompleted);
    EXPECT_EQ(TimesheetModule().RememberedJobCostCode.str(), "100000    102L");
    EXPECT_EQ(RememberedCostCodeFor("100000"), "102L");
    EXPECT_EQ(RememberedCostCodeFor("200000"), "");
    ASSERT_EQ(open_line([](WindowDriver& w) {
                  EXPECT_EQ(w.text("?PRTD:COSTCODE"), "102L");
                  EXPECT_EQ(w.text("?JCC:DESCRIPTION"), "Cleanup");
                  w.type("?ENTEREDEMPLOYEE", "3").type("?PRTD:REGHOURS", "2");
                  w.press("?OK");
              }),
              RequestCompleted);
    ASSERT_EQ(job_lines().size(), 2u);
    EXPECT_EQ(job_lines()[1].CostCode.clip(), "102L");
    EXPECT_EQ(job_lines()[1].REGEARNINGS.value(), dec("70"));
    // a code remembered for another job is not offered
    RememberJobCostCode("200000", "101L");
    EXPECT_EQ(open_line([](WindowDriver& w) {
                  EXPECT_EQ(w.text("?PRTD:COSTCODE"), "");
                  w.press("?CANCEL");
              }),
              RequestCancelled);
}

TEST_F(JobLineTest, ExecutivesInactiveEmployeesAndUnagreedDocumentsAreRefused) {
    add_document(4, "Forklift card", 20);
    add_document(3, "Crane licence", 21);
    session.expect_message("Access Denied", BUTTON_OK);
    session.expect_message("Employee Not Active", BUTTON_OK);
    session.expect_message("which expires in 20 days.  Are you sure", BUTTON_NO);
    EXPECT_EQ(open_line([](WindowDriver& w) {
                  w.type("?ENTEREDEMPLOYEE", "5");
                  EXPECT_EQ(w.text("?ENTEREDEMPLOYEE"), "");
                  EXPECT_EQ(w.text("?PRTD:EMPLOYEEID"), "0");
                  w.type("?ENTEREDEMPLOYEE", "2");
                  EXPECT_EQ(w.text("?ENTEREDEMPLOYEE"), "");
                  w.type("?ENTEREDEMPLOYEE", "123");
                  EXPECT_EQ(w.text("?ENTEREDEMPLOYEE"), "");
                  w.type("?ENTEREDEMPLOYEE", "3");  // a document 21 days off asks nothing
                  EXPECT_EQ(w.text("?ENTEREDEMPLOYEE"), "3");
                  EXPECT_EQ(w.text("?PRE:FULLNAME"), "Bob Cole");
                  w.press("?CANCEL");
              }),
              RequestCancelled);
}

TEST_F(JobLineTest, AnExecutiveIsTakenForAUserWhoMaySeeThem) {
    EXECPR = 1;
    EXPECT_EQ(open_line([](WindowDriver& w) {
                  type_line(w, {"evans", "102", "1"});
                  w.press("?OK");
              }),
              RequestCompleted);
    ASSERT_EQ(job_lines().size(), 1u);
    EXPECT_EQ(job_lines()[0].EmployeeID, 5u);
    EXPECT_EQ(job_lines()[0].REGEARNINGS.value(), dec("50"));
}

// The employee picker as a stand-in: picks employee 3, or cancels.
struct EmployeePickerStandIn {
    static inline int calls = 0;
    static inline bool pick = true;
    static Value run(std::span<const Value>) {
        ++calls;
        if (pick) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = 3;
            EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        }
        global_response() = pick ? RequestCompleted : RequestCancelled;
        return Value(global_response());
    }
    EmployeePickerStandIn() {
        auto& table = ProcedureTable::instance();
        saved = table.find("BrowsePREmp");
        table.remove("BrowsePREmp");
        table.add({"BrowsePREmp", ProcedureKind::List, "", &run});
        calls = 0;
        pick = true;
    }
    ~EmployeePickerStandIn() {
        auto& table = ProcedureTable::instance();
        table.remove("BrowsePREmp");
        if (saved) table.add(*saved);
    }
    std::optional<ProcedureEntry> saved;
};

TEST_F(JobLineTest, ANumberNoEmployeeHasOpensThePickerAndAnUnknownNameToo) {
    EmployeePickerStandIn picker;
    EXPECT_EQ(open_line([](WindowDriver& w) {
                  w.type("?ENTEREDEMPLOYEE", "77");
                  EXPECT_EQ(w.text("?ENTEREDEMPLOYEE"), "3");
                  EXPECT_EQ(w.text("?PRE:FULLNAME"), "Bob Cole");
                  EmployeePickerStandIn::pick = false;
                  w.type("?ENTEREDEMPLOYEE", "zed");
                  EXPECT_EQ(w.window().focus(), w.window().number("?ENTEREDEMPLOYEE"));
                  w.press("?CANCEL");
              }),
              RequestCancelled);
    EXPECT_EQ(EmployeePickerStandIn::calls, 2);
}

TEST_F(JobLineTest, AChangeOrderPickedForAnEarlierLineNeverChargesANewOne) {
    TEST = 99;
    EXPECT_EQ(open_line([](WindowDriver& w) {
                  type_line(w, {"1", "102", "2"});
                  w.press("?OK");
              }),
              RequestCompleted);
    ASSERT_EQ(job_lines().size(), 1u);
    EXPECT_EQ(job_lines()[0].CODID, 0);
    EXPECT_EQ(job_lines()[0].CostCode.clip(), "102L");
}

TEST_F(JobTimeTest, AChangedLineIsFiledAgainWithItsPayAndItsTimesheetsHours) {
    ASSERT_EQ(enter_job_time("100000", {{"1", "101", "8"}}), RequestCompleted);
    session.next_window("UpdatePRTimDetJob", [](WindowDriver& w) {
        EXPECT_TRUE(w.title().starts_with("Changing a Job Timesheet  (Monday, January 4, 2027)"))
            << w.title();
        EXPECT_EQ(w.text("?ENTEREDEMPLOYEE"), "1");
        EXPECT_EQ(w.text("?JCC:DESCRIPTION"), "Carpentry");
        w.type("?PRTD:REGHOURS", "9.5").press("?OK");
    });
    change_job_time([](WindowDriver& w) {
        w.select_row("?LIST", 1).press("?CHANGE");
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 6)), "308.75");  // 9.5 x 32.50
        w.press("?OK");
    });
    const auto lines = job_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].REGEARNINGS.value(), dec("308.75"));
    EXPECT_EQ(timesheet(lines[0].TIMESHEETID)->TOTALHOURS.value(), dec("9.5"));
    EXPECT_EQ(timesheets_of(1).size(), 1u);
}

TEST_F(JobLineTest, TheCalculatorKeyFillsTheHours) {
    EXPECT_EQ(open_line([this](WindowDriver& w) {
                  expect_calculator_key(session, w, "?PRTD:REGHOURS");
                  w.press("?CANCEL");
              }),
              RequestCancelled);
    EXPECT_TRUE(job_lines().empty());
}

}  // namespace
}  // namespace qal::timesheets::testing
