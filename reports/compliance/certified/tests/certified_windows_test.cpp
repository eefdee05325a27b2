// The small windows of the certified reports: the payroll numbers raised after a run, the first
// period end of a job, the payment date, the deduction columns and the benefit programs.
#include "platform/data/records/APLimits.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "reports/compliance/certified/CertifiedJobWeeks.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/PayrollNumbers.h"
#include "reports/compliance/certified/tests/certified_fixture.h"
#include "testing/module/company_sql.h"

namespace qal::reports::compliance::certified::testing {
namespace {

TEST_F(CertifiedTest, EachIncreaseChoiceRaisesItsJobs) {
    // 1000 printed with work, 1001 printed without, 1002 not in the run, 1003 numbered
    // automatically, 1004 not certified.
    add_job({"1000", "Pier", 1, 1, 4});
    add_job({"1001", "Wall", 1, 1, 4});
    add_job({"1002", "Road", 1, 1, 4});
    add_job({"1003", "Mill", 1, 0, 4});
    add_job({"1004", "Shed", 0, 1, 4});
    const std::uint32_t id = add_definition("Range", [](WindowDriver& d) {
        d.choose("?PRLIM:SELECTEDJOBS", "Range");
        d.type("?PRLIM:JOBFROM", "1000");
        d.type("?PRLIM:JOBTO", "1001");
    });
    struct Choice {
        const char* radio;
        std::array<int, 5> raised;
    };
    const Choice choices[] = {
        {"Increase Payroll Number ONLY for Jobs on which Work was Performed", {1, 0, 0, 0, 0}},
        {"Increase Payroll Number ONLY for Jobs Printed in this run", {1, 1, 0, 0, 0}},
        {"Increase Payroll Number for ALL Certified Jobs", {1, 1, 1, 0, 0}},
        {"DO NOT increase Payroll Numbers on Any Jobs", {0, 0, 0, 0, 0}},
    };
    const char* jobs[] = {"1000", "1001", "1002", "1003", "1004"};
    for (const Choice& c : choices) {
        std::array<int, 5> before{};
        for (std::size_t i = 0; i < 5; ++i) before[i] = payroll_number(jobs[i]);
        auto& mod = CertifiedModule();
        mod.WorkedJobs.clear();
        mod.NoWorkJobs.clear();
        mod.WorkedJobs.add("1000");
        mod.NoWorkJobs.add("1001");
        ReportFilter = std::to_string(id);
        session.next_window("UpdatePayrollNumber", [&c](WindowDriver& d) {
            EXPECT_EQ(d.window().title, "Increase Payroll Number?");
            d.choose("?INCREMENTTYPE", c.radio);
            d.press("?OKBUTTON");
        });
        open("UpdatePayrollNumber");
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(payroll_number(jobs[i]) - before[i], c.raised[i]) << c.radio << " " << jobs[i];
    }
    // A read-only user raises nothing.
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    session.next_window("UpdatePayrollNumber", [](WindowDriver& d) {
        d.choose("?INCREMENTTYPE", "Increase Payroll Number for ALL Certified Jobs");
        d.press("?OKBUTTON");
    });
    const int before = payroll_number("1002");
    open("UpdatePayrollNumber");
    EXPECT_EQ(payroll_number("1002"), before);
}

TEST_F(CertifiedTest, JobsWhoseNumberCannotBeRaisedAreNamedWithTheReason) {
    add_job({"1000", "Pier", 1, 1, 4});
    add_job({"1001", "Wall", 1, 1, 4});
    add_job({"1002", "Road", 1, 1, 4});
    ASSERT_EQ(qal::testing::company_sql(company.folder(),
                                        "CREATE TRIGGER refuse_job BEFORE UPDATE ON \"JCHeader\" WHEN "
                                        "trim(OLD.\"JOBID\") IN ('1001', '1002') BEGIN SELECT "
                                        "RAISE(ABORT, 'disk full'); END"),
              "");
    auto& mod = CertifiedModule();
    mod.WorkedJobs.clear();
    for (const char* job : {"1000", "1001", "1002"}) mod.WorkedJobs.add(job);
    session.expect_message("disk full", "OK");
    session.next_window("UpdatePayrollNumber", [](WindowDriver& d) {
        d.choose("?INCREMENTTYPE", "Increase Payroll Number ONLY for Jobs on which Work was Performed");
        d.press("?OKBUTTON");
    });
    open("UpdatePayrollNumber");
    EXPECT_EQ(payroll_number("1000"), 5);
    EXPECT_EQ(payroll_number("1001"), 4);
    EXPECT_EQ(payroll_number("1002"), 4);
    const auto said = session.message_transcript();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].starts_with("Error: The payroll numbers of jobs 1001, 1002 could not be raised:"))
        << said[0];
    EXPECT_NE(said[0].find("disk full"), std::string::npos) << said[0];
    EXPECT_TRUE(said[0].ends_with("||Procedure: UpdatePayrollNumber")) << said[0];
}

TEST_F(CertifiedTest, TheFirstPeriodWindowExplainsWhatWasFoundAndEditsTheDate) {
    add_job({"1000", "Harbor Pier", 1, 0});
    const Day found = make_date(3, 7, 2026);
    struct Case {
        Day earliest;
        const char* wording;
    };
    for (const Case& c : {Case{found, "is 03/07/26. You may use this date or change it here."},
                          Case{0, "no timesheets have yet been posted to this job. You may set this date"}}) {
        CertifiedModule().FIRSTPERIODENDDATE = c.earliest;
        session.next_window("EnterFirstPeriodEndDateManually", [&c](WindowDriver& d) {
            EXPECT_EQ(d.window().title, "Select Pay Period End Date");
            const std::string text = d.text("?PROMPT1");
            EXPECT_NE(text.find("for Job 1000, Harbor Pier."), std::string::npos) << text;
            EXPECT_NE(text.find(c.wording), std::string::npos) << text;
            EXPECT_EQ(d.text("?MOD:FIRSTPERIODENDDATE"), c.earliest ? "03/07/26" : "");
            d.press_key(framework::key::F2);  // the calendar
            d.press("?OK");
        });
        session.on_date("Select a Date", make_date(3, 14, 2026));
        open("EnterFirstPeriodEndDateManually");
        EXPECT_EQ(CertifiedModule().FIRSTPERIODENDDATE, make_date(3, 14, 2026));
    }
}

TEST_F(CertifiedTest, ThePaymentDateIsTheModulesAndItsKeysChangeIt) {
    CertifiedModule().PAYMENTDATE = 0;
    session.next_window("GetPaymentDate", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?MOD:PAYMENTDATE"), "");
        d.type("?MOD:PAYMENTDATE", "6/5/2026");
        d.focus("?MOD:PAYMENTDATE").press_key(framework::key::Apostrophe);  // a week later
        d.press("?OK");
    });
    open("GetPaymentDate");
    EXPECT_EQ(CertifiedModule().PAYMENTDATE, make_date(6, 12, 2026));
}

TEST_F(CertifiedTest, DeductionColumnsAreChosenOrLeftToTheRun) {
    add_deduction(7, "Union Dues");
    add_deduction(12, "Health Insurance");
    add_deduction(20, "Employer 401k Match", 1);
    PRLIM = PRLimitsRecord{};
    session.next_window("UpdateCertLimitsSelectDeductions", [](WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Select Deductions to Include on Form WH-347");
        const auto& items = d.window().control("?LIST1").items;
        ASSERT_EQ(items.size(), 3u);  // no employer accrual
        EXPECT_EQ(items[0].text, "Select a Deduction");
        EXPECT_EQ(clip(items[1].text), "(7) Union Dues");
        d.choose("?LOC:TYPE", "Select the deduction order manually");
        d.choose("?LIST1", items[2].text);
        d.choose("?LIST2", items[1].text);
        d.press("?OK");
    });
    open("UpdateCertLimitsSelectDeductions");
    EXPECT_EQ(PRLIM.Filename.clip(), "0001200007");
    // Reopened: the manual choice shows; both on "Select a Deduction" stores the default.
    session.next_window("UpdateCertLimitsSelectDeductions", [](WindowDriver& d) {
        EXPECT_EQ(d.window().control("?LOC:TYPE").choice, 2);
        EXPECT_EQ(clip(d.text("?LIST1")), "(12) Health Insurance");
        d.choose("?LIST1", "Select a Deduction");
        d.choose("?LIST2", "Select a Deduction");
        d.press("?OK");
    });
    open("UpdateCertLimitsSelectDeductions");
    EXPECT_EQ(PRLIM.Filename.clip(), "");
    // A stored deduction since deleted is not selected.
    PRLIM.Filename = "0009900007";
    session.next_window("UpdateCertLimitsSelectDeductions", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?LIST1"), "Select a Deduction");
        d.press("?CANCEL");
    });
    open("UpdateCertLimitsSelectDeductions");
    EXPECT_EQ(PRLIM.Filename.clip(), "0009900007");
}

TEST_F(CertifiedTest, BenefitProgramsBelongToTheirDefinition) {
    const std::uint32_t first = add_definition("First");
    const std::uint32_t second = add_definition("Second");
    ASSERT_TRUE(load(first));
    session.next_window("UpdateBenefitProgram", [](WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Adding a Benefit Program");
        d.type("?APL:LIENCPFILENAME", "Carpenters Health Fund");
        d.type("?APL:NAMEFROM", "Pat Trustee");
        d.choose("?APL:LIENCFFILENAME", "Fringe Pension");
        d.press("?OK");
    });
    session.next_window("BrowseBenefitPrograms", [](WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Payroll Benefit Programs");
        d.press("?INSERT");
        ASSERT_EQ(d.rows("?BROWSE:1"), 1);
        EXPECT_EQ(d.cell("?BROWSE:1", 1, 1), "Carpenters Health Fund");
        d.press("?CLOSE");
    });
    open("BrowseBenefitPrograms");
    Access_APLimits().Set(APL_KEYLIMITID);
    ASSERT_EQ(Access_APLimits().Next(), data::Level::Benign);
    EXPECT_EQ(APL.REPORT.clip(), "CertifiedReportBenefitProgram");
    EXPECT_EQ(APL.VendorFrom, static_cast<std::int32_t>(first));
    EXPECT_EQ(APL.LIENCFFILENAME.clip(), "Fringe Pension");

    ASSERT_TRUE(load(second));
    session.next_window("BrowseBenefitPrograms", [](WindowDriver& d) {
        EXPECT_EQ(d.rows("?BROWSE:1"), 0);
        d.press("?CLOSE");
    });
    open("BrowseBenefitPrograms");
    ASSERT_TRUE(load(first));
    session.next_window("BrowseBenefitPrograms", [](WindowDriver& d) {
        EXPECT_FALSE(d.enabled("?INSERT"));
        EXPECT_FALSE(d.enabled("?DELETE"));
        d.press("?CLOSE");
    });
    open("BrowseBenefitPrograms", framework::ViewRecord);
}

TEST_F(CertifiedTest, AJobIsNumberedBeforeItPrintsAndEachWeekGetsItsNumber) {
    add_job({"1000", "Pier", 1, 1, 0});
    add_job({"1001", "Wall", 1, 0, 0});
    CertifiedModule().PayrollNumberPending = 0;
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    prepare_job_numbering();
    EXPECT_EQ(CertifiedModule().PayrollNumberPending, 1);
    EXPECT_EQ(payroll_number("1000"), 1);  // a counter at 0 starts at 1

    const Day first = make_date(3, 6, 2026);
    session.next_window("EnterFirstPeriodEndDateManually", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?MOD:FIRSTPERIODENDDATE"), "");  // nothing posted to the job
        d.type("?MOD:FIRSTPERIODENDDATE", "03/06/26");
        d.press("?OK");
    });
    JCH.JOBID = "1001";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    prepare_job_numbering();
    JCH.JOBID = "1001";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    EXPECT_EQ(JCH.FirstPeriodEnd, first);

    struct WeekCase {
        std::uint8_t manual;
        int days_after_first;
        bool several;
        std::uint32_t weeks_before;
        std::optional<std::uint32_t> number;
    };
    for (const WeekCase& c : std::initializer_list<WeekCase>{{0, 0, false, 0, 1u},
                                                             {0, 13, false, 0, 2u},
                                                             {0, 14, true, 2, 3u},
                                                             {0, -7, false, 0, std::nullopt},
                                                             {1, 0, true, 0, 12u},
                                                             {1, 14, true, 2, 14u},
                                                             {1, 0, false, 0, 5u}}) {
        JCH.ManualPayrollNumber = c.manual;
        JCH.PayrollNumber = 5;
        EXPECT_EQ(week_payroll_number(first + c.days_after_first, c.several, 12, c.weeks_before), c.number)
            << int(c.manual) << " " << c.days_after_first;
    }
}

}  // namespace
}  // namespace qal::reports::compliance::certified::testing

namespace qal::reports::compliance::certified::testing {
namespace {

TEST_F(CertifiedTest, ARunWalksTheSelectedCertifiedJobsWeekByWeek) {
    add_job({"1000", "Pier", 1, 1, 12});
    add_job({"1001", "Wall", 1, 0, 0});
    add_job({"1002", "Shed", 0, 1, 0});  // not certified
    add_job({"1003", "Mill", 1, 1, 0});
    JCH.JOBID = "1001";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.FirstPeriodEnd = make_date(1, 3, 2026);
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    JCH.JOBID = "1003";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.Closed = 1;
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);

    PRLIM = PRLimitsRecord{};
    PRLIM.REPORTTYPE = "W25";
    PRLIM.DATEFROM = make_date(1, 10, 2026);  // a Saturday
    PRLIM.DATETO = make_date(1, 24, 2026);
    PRLIM.W2YEAR = 7;
    PRLIM.SELECTEDJOBS = 1;
    PRLIM.JobFrom = "1000";  // no upper end
    PRLIM.NONTAXDEDUCTIONS = 1;
    std::vector<std::string> seen;
    const LineSelection selection = LineSelection::of_definition();
    walk_job_weeks(selection, [&seen](const JobWeek& w) {
        seen.push_back(w.job + " " + format_date(w.dates[6], "@d01") + " #" +
                       (w.payroll_number ? std::to_string(*w.payroll_number) : std::string("none")));
        if (seen.size() == 1) {
            EXPECT_EQ(w.headings[0], "S 01/04");
            EXPECT_EQ(w.headings[6], "S 01/10");
            EXPECT_EQ(w.weekdays[1], "M");  // one letter on the current WH-347
            EXPECT_EQ(w.title, "Certification Report for Period Ending 1/10/26");
        }
    });
    // The numbered job counts from the starting number, the other from its first period end;
    // the shed is not certified and the mill is closed.
    EXPECT_EQ(seen, (std::vector<std::string>{"1000 01/10/26 #7", "1000 01/17/26 #8", "1000 01/24/26 #9",
                                              "1001 01/10/26 #2", "1001 01/17/26 #3", "1001 01/24/26 #4"}));
    EXPECT_EQ(day_headings({make_date(1, 4, 2026)}, false)[0], "01/04/26");
}

}  // namespace
}  // namespace qal::reports::compliance::certified::testing
