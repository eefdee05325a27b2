// The certified payroll report in the current WH-347 layout over lines the posting controller
// posted, run through the server as the definitions list runs it: a page per job and week, the
// workers' hours and pay cross-checked with the posted rows, the job's totals, a no-work page
// when asked for, the statement data left for the statements, and the payroll numbers offered.
#include <algorithm>

#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/Statements.h"
#include "reports/compliance/certified/tests/certified_fixture.h"
#include "testing/module/company_sql.h"

namespace qal::reports::certified::testing {
namespace {

using posting::sample::SampleLine;

const Day kWeek = make_date(6, 14, 2024);

TEST(CertifiedStatementTexts, DaysInWordsAndRemarksOnTwoLines) {
    struct Day_ {
        int day;
        const char* words;
    };
    const Day_ days[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},  {12, "12th"},
                         {22, "22nd"}, {23, "23rd"}, {31, "31st"}};
    for (const Day_& d : days)
        EXPECT_EQ(day_in_words(make_date(3, d.day, 2026)), std::string(d.words) + " day of March, 2026");

    const std::string capitals = std::string(45, 'A') + " " + std::string(24, 'B');  // 70 characters
    EXPECT_EQ(remark_lines(capitals), (std::pair{std::string(45, 'A'), std::string(24, 'B')}));
    const std::string short_mixed(65, 'a');
    EXPECT_EQ(remark_lines(short_mixed), (std::pair{short_mixed, std::string()}));
    const std::string long_mixed = std::string(50, 'a') + " " + std::string(19, 'b');  // no blank after 55
    EXPECT_EQ(remark_lines(long_mixed), (std::pair{long_mixed.substr(0, 65) + "-", long_mixed.substr(65)}));
}

class CertifiedReportTest : public CertifiedTest {
  protected:
    CertifiedReportTest() {
        posting::register_posting_control();
        PDFPATH = company.folder().string();
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        EXPECT_TRUE(posting::sample::write_employee({.id = 1, .name = "Ann Able", .k401 = true}));
        EXPECT_TRUE(posting::sample::write_employee({.id = 2, .name = "Bob Baker"}));
        add_job({"1000", "Harbor Pier", 1, 1, 4});
        add_job({"2000", "Shop Work", 0});
        add_job({"3000", "Quiet Bridge", 1, 1, 7});
        Access_PRCert().Clear();
        PRC.CertifiedID = "CARP";
        PRC.Description = "Carpenter";
        EXPECT_EQ(Access_PRCert().TryInsert(), data::Level::Benign);
        const auto hours = [](const char* h, const char* job, const char* craft) {
            SampleLine l;
            l.type = 1;
            l.hours = Decimal::from_text(h);
            l.rate = Decimal(30);
            l.amount = l.hours * Decimal(30);
            l.job = job;
            l.craft = craft;
            return l;
        };
        EXPECT_NE(posting::sample::write_timesheet(
                      1, 1, kWeek,
                      {hours("8", "1000", "CARP"), hours("4", "1000", "LAB"), hours("5", "2000", "CARP")}),
                  0u);
        EXPECT_NE(posting::sample::write_timesheet(1, 2, kWeek, {hours("7.5", "1000", "LAB")}), 0u);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        session.on_window("PrintCertifiedReport", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        session.on_preview("", [this](const report::PreviewRequest& r) {
            pages_.clear();
            for (const std::string& p : *r.pages) {
                std::vector<std::string> texts;
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page))
                        texts.push_back(trim(t.text));
                pages_.push_back(std::move(texts));
            }
            return report::PreviewAnswer{};
        });
    }
    ~CertifiedReportTest() override {
        EXECPR = 0;
        PDFPATH.clear();
        POSTTYPE = 0;
    }

    std::string sql(const std::string& q) const { return qal::testing::company_value(company.folder(), q); }
    // What the controller posted to job 1000, summed by the test itself (amounts in cents).
    std::string posted(const char* column, const char* where = "") const {
        return sql(std::string("SELECT printf('%.2f', SUM(\"") + column +
                   "\") / 100.0) FROM \"PRTrans\" WHERE \"TRANSID\" IN (SELECT \"TRANSID\" FROM \"PRDetail\" "
                   "WHERE \"JobID\" = '1000')" +
                   where);
    }

    void print(std::uint32_t id, const char* increase = "DO NOT increase Payroll Numbers on Any Jobs") {
        ReportFilter = std::to_string(id);
        ASSERT_TRUE(load(id));
        session.next_window("UpdatePayrollNumber", [increase](WindowDriver& d) {
            d.choose("?INCREMENTTYPE", increase);
            d.press("?OKBUTTON");
        });
        (void)ProcedureTable::instance().call("PRINTCERTSERVER");
    }
    static bool has(const std::vector<std::string>& page, const std::string& text) {
        return std::find(page.begin(), page.end(), text) != page.end();
    }
    std::uint32_t wh347(const char* title, bool no_work = false) {
        return add_definition(title, [no_work](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
            d.type("?PRLIM:DATEFROM", "6/14/2024");
            d.check("?PRLIM:INCLUDEJOBS", true);
            if (no_work) d.check("?PRLIM:PRINTINACTIVE", true);
        });
    }

    std::vector<std::vector<std::string>> pages_;
};

TEST_F(CertifiedReportTest, AWeeksWorkersPrintWithTheirHoursPayAndTheJobsTotals) {
    const std::uint32_t id = wh347("WH-347 week");
    print(id);
    ASSERT_EQ(pages_.size(), 1u);  // job 2000 is not certified, job 3000 had no work
    const auto& p = pages_[0];
    EXPECT_TRUE(has(p, "Certification Report for Period Ending " + trim(format_date(kWeek, "@D1"))));
    EXPECT_TRUE(has(p, "(FINAL)"));
    EXPECT_TRUE(has(p, "Harbor Pier"));
    EXPECT_TRUE(has(p, "4"));  // the job's kept payroll number
    EXPECT_TRUE(has(p, "Carpenter"));
    EXPECT_TRUE(has(p, "Not Found"));  // LAB is no craft of the set-up
    EXPECT_TRUE(has(p, "7.5"));        // one decimal where the hours have one
    EXPECT_TRUE(has(p, "2 Employees  Totals:"));
    EXPECT_TRUE(
        std::any_of(p.begin(), p.end(), [](const std::string& t) { return t.starts_with("Ann Able  ("); }));
    // The job's gross of all work and net pay are the posted paychecks' own sums.
    const std::string gross = posted("GrossPay");
    const std::string net = posted("NetPay");
    EXPECT_TRUE(has(p, trim(format(Decimal::from_text(gross), "@n-12.2"))));
    EXPECT_TRUE(has(p, trim(format(Decimal::from_text(net), "@n-12.2"))));
    // The hours of the job: 8 + 4 + 7.5.
    EXPECT_TRUE(has(p, "19.50"));

    const auto& mod = CertifiedModule();
    EXPECT_TRUE(mod.WorkedJobs.has("1000"));
    EXPECT_TRUE(mod.NoWorkJobs.has("3000"));
    EXPECT_FALSE(mod.WorkedJobs.has("2000"));
    ASSERT_FALSE(mod.SCQ.empty());
    EXPECT_EQ(mod.SCQ[0].job, "1000");
    EXPECT_EQ(mod.SCQ[0].fed.to_string(2), posted("Federal"));
    EXPECT_EQ(payroll_number("1000"), 4);  // the person chose not to raise it
}

TEST_F(CertifiedReportTest, AJobWithoutWorkGetsItsPageAndTheNumbersCanBeRaised) {
    const std::uint32_t id = wh347("WH-347 no work", true);
    print(id, "Increase Payroll Number ONLY for Jobs on which Work was Performed");
    ASSERT_EQ(pages_.size(), 2u);
    EXPECT_TRUE(has(pages_[1], "Quiet Bridge"));
    EXPECT_TRUE(has(pages_[1], "No Work Performed"));
    EXPECT_TRUE(has(pages_[1], "0 Employees  Totals:"));
    EXPECT_EQ(payroll_number("1000"), 5);
    EXPECT_EQ(payroll_number("3000"), 7);
}

TEST_F(CertifiedReportTest, EachJobsWeekGetsItsStatementPage) {
    JCH.JOBID = "3000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.SUBMITTERNAME = "Pat Lee";
    JCH.SUBMITTERTITLE = "Owner";
    JCH.CERTIFIEDREMARKS = "Crane idle all week";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    const std::uint32_t id = add_definition("WH-347 statements", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.check("?PRLIM:PRINTINACTIVE", true);
        d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
        d.choose("?LOC:STATEMENTOFCOMPLIANCE", "WH-347");
    });
    print(id);
    ASSERT_EQ(pages_.size(), 4u);  // each job's week, then its statement
    // A wrapped paragraph reads as its lines joined.
    const auto holds = [](const std::vector<std::string>& page, const std::string& part) {
        std::string all;
        for (const std::string& t : page) all += t + " ";
        return all.find(part) != std::string::npos;
    };
    EXPECT_TRUE(has(pages_[0], "Harbor Pier"));
    EXPECT_TRUE(holds(pages_[1], "Harbor Pier"));
    EXPECT_TRUE(holds(pages_[1], "8th day of June, 2024"));
    EXPECT_TRUE(holds(pages_[1], "14th day of June, 2024"));
    EXPECT_FALSE(holds(pages_[1], "PAYROLL"));  // the form's header stays off the statement
    EXPECT_TRUE(has(pages_[2], "PAYROLL"));     // and is back on the next job's page
    EXPECT_TRUE(has(pages_[3], "I, Pat Lee (Owner), do hereby state:"));
    EXPECT_TRUE(has(pages_[3], "NO WORK PERFORMED."));
    EXPECT_TRUE(has(pages_[3], "Crane idle all week"));
}

TEST_F(CertifiedReportTest, TheNameColumnShowsTheLastFourDigitsOrTheEmployeeId) {
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.SSN = 123456789;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    struct Case {
        const char* info;
        std::uint8_t may_see;
        const char* name;
    };
    const Case cases[] = {{"Full SSN", 1, "Ann Able  (6789)"},
                          {"Masked SSN", 1, "Ann Able  (6789)"},
                          {"Employee ID", 1, "Ann Able  (1)"},
                          {"Full SSN", 0, "Ann Able  ()"}};
    for (const Case& c : cases) {
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        const bool known = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
        USR.ViewConfidential = c.may_see;
        ASSERT_EQ(known ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), data::Level::Benign);
        const std::uint32_t id =
            add_definition(std::string(c.info) + std::to_string(c.may_see), [&c](WindowDriver& d) {
                d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
                d.type("?PRLIM:DATEFROM", "6/14/2024");
                d.choose("?PRLIM:PRIORYEAR", c.info);
            });
        print(id);
        ASSERT_EQ(pages_.size(), 1u) << c.info;
        EXPECT_TRUE(has(pages_[0], c.name)) << c.info << " " << int(c.may_see);
    }
}

TEST_F(CertifiedReportTest, RatesPrintWithTheDefinitionsDecimals) {
    struct Case {
        const char* decimals;
        const char* rate;
    };
    const Case cases[] = {{"2", "30.00"}, {"3", "30.000"}, {"4", "30.0000"}};
    for (const Case& c : cases) {
        const std::uint32_t id = add_definition(std::string("Rates ") + c.decimals, [&c](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
            d.type("?PRLIM:DATEFROM", "6/14/2024");
            d.type("?PRLIM:LABOR", c.decimals);
        });
        print(id);
        ASSERT_EQ(pages_.size(), 1u) << c.decimals;
        EXPECT_TRUE(has(pages_[0], c.rate)) << c.decimals;
    }
}

}  // namespace
}  // namespace qal::reports::certified::testing
