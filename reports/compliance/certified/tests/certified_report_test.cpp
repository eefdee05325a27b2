// The certified payroll report in the current WH-347 layout over lines the posting controller
// posted, run through the server as the definitions list runs it: a page per job and week, the
// workers' hours and pay cross-checked with the posted rows, the job's totals, a no-work page
// when asked for, the statement data left for the statements, and the payroll numbers offered.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/AccessRights.h"
#include "core/ReportRun.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/JCEXCEPT.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/report/text_ink.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/CertifiedRun.h"
#include "reports/compliance/certified/LcpWorkbook.h"
#include "reports/compliance/certified/Statements.h"
#include "reports/compliance/certified/WashingtonIntent.h"
#include "reports/compliance/certified/tests/certified_fixture.h"
#include "testing/module/company_sql.h"
#include "testing/temp_folder.h"

namespace qal::reports::compliance::certified::testing {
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

// A page's slanted lines (neither across nor down), its frames and the boxes of its one-letter
// texts (the letter's width in its face by the em height, where the alignment puts it).
class PageShapes final : public report::WmfVisitor {
  public:
    int slanted = 0;
    std::vector<report::Rect> frames;
    std::vector<std::array<report::Mils, 4>> slants;
    std::vector<std::pair<std::string, report::Rect>> letters;
    void text(const report::DrawState& s, report::Mils x, report::Mils y, const report::Rect*,
              std::string_view text, bool) override {
        if (text.size() != 1) return;
        const report::Mils w = CertifiedRun::widest(s.font, {text});
        const report::Mils left = s.text_align == report::Align::Right    ? x - w
                                  : s.text_align == report::Align::Center ? x - w / 2
                                                                          : x;
        letters.emplace_back(std::string(text), report::Rect{left, y, w, s.font_height});
    }
    void line(const report::DrawState&, report::Mils x1, report::Mils y1, report::Mils x2,
              report::Mils y2) override {
        if (x1 != x2 && y1 != y2) {
            ++slanted;
            slants.push_back({x1, y1, x2, y2});
        }
    }
    void rectangle(const report::DrawState&, const report::Rect& r) override { frames.push_back(r); }
    void ellipse(const report::DrawState&, const report::Rect&) override {}
    void image(const report::DrawState&, const report::Rect&, std::span<const std::uint8_t>) override {}
};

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
            images_.clear();
            slanted_.clear();
            slants_.clear();
            letters_.clear();
            placed_.clear();
            frames_.clear();
            bounds_.clear();
            for (const std::string& p : *r.pages) {
                std::vector<std::string> texts;
                std::vector<std::string> images;
                if (const auto page = report::WmfPage::load(p)) {
                    placed_.push_back(report::read_page_texts(*page));
                    for (const report::PageText& t : placed_.back()) texts.push_back(trim(t.text));
                    images = report::read_page_images(*page);
                    PageShapes shapes;
                    (void)report::play(*page, shapes);
                    slanted_.push_back(shapes.slanted);
                    slants_.push_back(shapes.slants);
                    letters_.push_back(shapes.letters);
                    frames_.push_back(std::move(shapes.frames));
                    bounds_.push_back(page->bounds());
                }
                pages_.push_back(std::move(texts));
                images_.push_back(std::move(images));
            }
            return report::PreviewAnswer{};
        });
    }
    ~CertifiedReportTest() override {
        EXECPR = 0;
        PDFPATH.clear();
        POSTTYPE = 0;
        REPORTFOOTERMESSAGE.clear();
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
    std::vector<std::vector<std::string>> images_;                  // the picture files each page draws
    std::vector<int> slanted_;                                      // the slanted lines each page draws
    std::vector<std::vector<std::array<report::Mils, 4>>> slants_;  // and their ends
    std::vector<std::vector<std::pair<std::string, report::Rect>>> letters_;  // one-letter texts
    std::vector<std::vector<report::PageText>> placed_;  // each page's texts where they stand
    std::vector<std::vector<report::Rect>> frames_;      // the frames each page draws
    std::vector<report::Rect> bounds_;                   // each page's size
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

// The Traditional Form asks for the signatory under a blank line; once a statement of the run
// names one, the caption stays off the run's later pages.
TEST_F(CertifiedReportTest, TheTraditionalCaptionAsksForTheSignatoryUntilOneIsNamed) {
    const auto statements = [this](const char* title) {
        const std::uint32_t id = add_definition(title, [](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
            d.type("?PRLIM:DATEFROM", "6/14/2024");
            d.check("?PRLIM:PRINTINACTIVE", true);
            d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
            d.choose("?LOC:STATEMENTOFCOMPLIANCE", "Traditional Form");
        });
        print(id);
    };
    const char* caption = "(Name of signatory party),(Title)";
    statements("Traditional, no signatory");
    ASSERT_EQ(pages_.size(), 4u);
    EXPECT_TRUE(has(pages_[1], caption));
    EXPECT_TRUE(has(pages_[3], caption));
    // Beneath the signatory line, above paragraph (1).
    const auto top_of = [this](const std::string& start) {
        for (const report::PageText& t : placed_[1])
            if (t.text.starts_with(start)) return static_cast<int>(t.y);
        return -1;
    };
    EXPECT_LT(top_of("I, "), top_of(caption));
    EXPECT_LT(top_of(caption), top_of("      (1)  That I pay"));

    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.SUBMITTERNAME = "Pat Lee";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    statements("Traditional, first job signed");
    ASSERT_EQ(pages_.size(), 4u);
    EXPECT_TRUE(has(pages_[1], "I, Pat Lee"));
    EXPECT_FALSE(has(pages_[1], caption));
    EXPECT_FALSE(has(pages_[3], caption));  // job 3000 names nobody, the run already did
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

// A week of wide figures prints each whole in its own column on every form: a worker's whole
// number beside a long name, a rate of 1,250.000 and days of 7.25 hours, under the layout check.
TEST_F(CertifiedReportTest, WideFiguresPrintWholeOnEveryForm) {
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.SSN = 900000202;
    PRE.FullName = "Robert O'Diaz, Jr";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    SampleLine l;
    l.type = 1;
    l.hours = Decimal::from_text("7.25");
    l.rate = Decimal(1250);
    l.amount = l.hours * l.rate;
    l.job = "1000";
    l.craft = "CARP";
    ASSERT_NE(posting::sample::write_timesheet(2, 2, kWeek, {l}), 0u);
    posting::sample::tag_batches({2});
    posting::PostingControl();
    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    for (const char* type :
         {"Form WH-347", "Form WH-347 Legacy", "Form A-1-131 (legal size)", "Certification Report"}) {
        core::ReportRun::clear_layout_findings();
        const std::uint32_t id = add_definition(std::string("Wide ") + type, [type](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", type);
            d.type("?PRLIM:DATEFROM", "6/14/2024");
        });
        print(id);
        ASSERT_FALSE(pages_.empty()) << type;
        EXPECT_TRUE(has(pages_[0], "1,250.000")) << type;
        EXPECT_TRUE(has(pages_[0], "7.25")) << type;
        std::string findings;
        for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) findings += f.line() + "\n";
        EXPECT_EQ(findings, "") << type;
    }
    unsetenv("QALPR_LAYOUT_CHECK");
}

// The legal-size A-1-131 prints inside a quarter inch of its paper's edges, where every printer
// prints: each text's ink, its figures at 7 points or more.
TEST_F(CertifiedReportTest, TheA1131KeepsAQuarterInchFromThePapersEdges) {
    const std::uint32_t id = add_definition("Margins A-1-131", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form A-1-131 (legal size)");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
    });
    print(id);
    ASSERT_FALSE(placed_.empty());
    const report::Rect paper = bounds_[0];
    EXPECT_EQ(paper.w, 14000);
    for (const report::PageText& t : placed_[0]) {
        if (trim(t.text).empty()) continue;
        const report::InkSpan ink = report::placed_ink(t.font, t.text, t.x, t.align);
        EXPECT_GE(ink.left, paper.x + 250 - 0.5) << t.text;
        EXPECT_LE(ink.right, paper.right() - 250 + 0.5) << t.text;
        EXPECT_GE(t.font.size, 7) << t.text;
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

// The government forms over the same posted week: each prints the job's page with its own
// columns, the totals equal to the posted paychecks' sums.
TEST_F(CertifiedReportTest, EachGovernmentFormPrintsTheWeekWithItsOwnColumns) {
    PRD.DEDNUMBER = 1;
    ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), data::Level::Benign);
    PRD.Abbreviation = "401k";
    ASSERT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
    const auto money = [this](const std::string& q) {
        return trim(format(Decimal::from_text(sql(q)), "@n-12.2"));
    };
    const std::string jobs = " IN (SELECT \"TRANSID\" FROM \"PRDetail\" WHERE \"JobID\" = '1000')";
    const std::string k401 = money(
        "SELECT printf('%.2f', SUM(\"AMOUNT\") / 100.0) FROM \"PRTDed\" WHERE \"DEDNUMBER\" = 1 AND "
        "\"TRANSID\"" +
        jobs);
    const std::string fica = money(
        "SELECT printf('%.2f', (SUM(\"SSWithheld\") + SUM(\"MCWithheld\")) / 100.0) FROM \"PRTrans\" WHERE "
        "\"TRANSID\"" +
        jobs);
    struct Case {
        const char* type;
        std::vector<std::string> shown;  // texts only this form prints
        int slanted;                     // the legacy form's OT/ST boxes are split by a diagonal
    };
    const Case cases[] = {
        {"Form WH-347", {"Paid for Week", "(9) Net Wages"}, 0},
        {"Form WH-347 Legacy", {"401K", k401, "(10) Net Wages", "Sun"}, 8},
        {"Form A-1-131 (legal size)", {"PUBLIC WORKS PAYROLL REPORTING FORM", "Pens.", "Health/", "Sun"}, 0},
    };
    for (const Case& c : cases) {
        const std::uint32_t id = add_definition(c.type, [&c](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", c.type);
            d.type("?PRLIM:DATEFROM", "6/14/2024");
        });
        print(id);
        ASSERT_EQ(pages_.size(), 1u) << c.type;
        const auto& p = pages_[0];
        EXPECT_TRUE(has(p, "Harbor Pier")) << c.type;
        EXPECT_TRUE(has(p, "2 Employees  Totals:")) << c.type;
        EXPECT_TRUE(has(p, "19.50")) << c.type;
        EXPECT_TRUE(has(p, trim(format(Decimal::from_text(posted("GrossPay")), "@n-12.2")))) << c.type;
        EXPECT_TRUE(has(p, trim(format(Decimal::from_text(posted("NetPay")), "@n-12.2")))) << c.type;
        EXPECT_TRUE(has(p, fica)) << c.type;
        for (const std::string& t : c.shown) EXPECT_TRUE(has(p, t)) << c.type << ": " << t;
        ASSERT_EQ(slanted_.size(), 1u);
        EXPECT_EQ(slanted_[0], c.slanted) << c.type;
    }
}

// Every statement form prints on its own page after the week, with the week's deductions on its
// lines and the free lines drawn blank.
TEST_F(CertifiedReportTest, EachStatementFormPrintsTheWeeksDeductions) {
    const std::string k401 =
        trim(format(Decimal::from_text(sql(
                        "SELECT printf('%.2f', SUM(\"AMOUNT\") / 100.0) FROM \"PRTDed\" WHERE \"DEDNUMBER\" "
                        "= 1 AND \"TRANSID\" IN (SELECT \"TRANSID\" FROM \"PRDetail\" WHERE \"JobID\" = "
                        "'1000')")),
                    "@n-12.2"));
    struct Case {
        const char* form;
        const char* shown;
        const char* certifies = "do hereby state";
        const char* type = "Form WH-347";  // the report the statement follows
    };
    const Case cases[] = {
        {"Traditional Form", "project or contract #", "do hereby certify under penalty of perjury:"},
        {"DD Form 879", "The public reporting burden"},
        {"WH-347 Legacy", "STATEMENT OF COMPLIANCE"},
        {"WH-347", "(c) EXCEPTIONS"},
        {"Florida DOT Form", "700-010-69"},
        {"California Form A-1-131", "A-1-131"},
        {"California Form A-1-131", "A-1-131", "do hereby state",
         "Form A-1-131 (legal size)"},  // edge to edge
    };
    for (const Case& c : cases) {
        const std::uint32_t id =
            add_definition("Statement " + std::to_string(&c - cases), [&c](WindowDriver& d) {
                d.choose("?PRLIM:REPORTTYPE", c.type);
                d.type("?PRLIM:DATEFROM", "6/14/2024");
                d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
                d.choose("?LOC:STATEMENTOFCOMPLIANCE", c.form);
            });
        print(id);
        ASSERT_EQ(pages_.size(), 2u) << c.form;
        std::string all;
        for (const std::string& t : pages_[1]) all += t + " ";
        EXPECT_NE(all.find(c.certifies), std::string::npos) << c.form;
        EXPECT_NE(all.find(c.shown), std::string::npos) << c.form;
        EXPECT_TRUE(has(pages_[1], "401(k)")) << c.form;
        EXPECT_TRUE(has(pages_[1], k401)) << c.form;
        // A free line is a blank to write on, as wide as its box holds.
        EXPECT_TRUE(std::any_of(pages_[1].begin(), pages_[1].end(), [](const std::string& t) {
            return t.size() >= 10 && t.find_first_not_of('_') == std::string::npos;
        })) << c.form;
        for (const report::PageText& t : placed_[1])  // clear of the paper's edge
            EXPECT_GE(t.x - bounds_[1].x, 200) << c.form << ": " << t.text;
    }
}

// The run's CSV B and TXT (MD) files, read back: a row per paycheck with the paycheck's own
// figures, and for TXT (MD) a row for the job's week without work.
// A row per craft block: Ann's 8 CARP and 4 LAB hours on one paycheck are two rows, her
// paycheck's gross, taxes, deductions, net and check on the first only.
TEST_F(CertifiedReportTest, TheRunWritesItsTextFileWithARowPerCraftBlock) {
    auto& sys = Access_Systems();
    sys.Clear();
    sys.Set();
    ASSERT_EQ(sys.Next(), data::Level::Benign);
    SYS.FedTaxID = "12-3456789";
    ASSERT_EQ(sys.TryUpdate(), data::Level::Benign);
    // A hostile address stays inside its field in both layouts.
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.Address1 = "12 Main, \"B\" |3";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    std::vector<std::string> shown;
    LauncherScope launcher([&shown](const LaunchRequest& r) {
        shown.push_back(r.argv.empty() ? "" : r.argv[0]);
        return LaunchResult{};
    });
    qal::testing::TempFolder folder;
    int runs = 0;
    // Each run a definition of its own title: a report's definitions do not share one.
    const auto run = [&](const char* kind, bool no_work) {
        const std::uint32_t id =
            add_definition(std::string(kind) + " " + std::to_string(++runs), [&](WindowDriver& d) {
                d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
                d.type("?PRLIM:DATEFROM", "6/14/2024");
                if (no_work) d.check("?PRLIM:PRINTINACTIVE", true);
                d.choose("?LOC:EXPORTTYPE", kind);
                d.type("?PRLIM:W2FILENAME", folder.path().string());
            });
        print(id);
    };
    const auto read = [](const std::string& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string l; std::getline(in, l);)
            lines.push_back(l.ends_with('\r') ? l.substr(0, l.size() - 1) : l);
        return lines;
    };
    const std::string ann_gross =
        sql("SELECT printf('%.2f', \"GrossPay\" / 100.0) FROM \"PRTrans\" WHERE \"EmployeeID\" = 1");

    run("Export CSV file B", false);
    const std::string csv_b = (folder.path() / "123456789_001.csv").string();
    ASSERT_TRUE(std::filesystem::exists(csv_b));
    ASSERT_EQ(shown, std::vector<std::string>{csv_b});
    std::string output;
    const std::string script =
        (std::filesystem::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() / "certified/tests/csv_readback.py")
            .string();
    ASSERT_EQ(run_and_capture({"python3", script, csv_b}, output, true), 0) << output;
    EXPECT_TRUE(output.starts_with("132\n")) << output;
    // Read back by the csv module every row has its 132 fields, the address whole in the 16th.
    EXPECT_NE(output.find("\n132\t4\t06/14/2024\t1\t"), std::string::npos) << output;
    EXPECT_NE(output.find("\t12 Main, \"B\" |3\t"), std::string::npos) << output;
    const std::vector<std::string> b = read(csv_b);
    ASSERT_EQ(b.size(), 4u);  // header, Ann's CARP and LAB, Bob
    EXPECT_TRUE(b[0].starts_with("PayrollNumber,WeekEndDate,AssignedEmpID,"));
    std::vector<std::string> ann;  // the row past its quoted address
    const std::string after = b[1].substr(b[1].find("|3\",") + 4);
    for (std::size_t at = 0, comma;; at = comma + 1) {
        comma = after.find(',', at);
        ann.push_back(after.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
    }
    ASSERT_EQ(ann.size(), 132u - 16u);
    EXPECT_EQ(ann[30 - 16], ann_gross);
    EXPECT_EQ(ann[33 - 16], "401(k)");
    EXPECT_EQ(ann[39 - 16], "CARP");
    std::vector<std::string> lab;  // Ann's second block
    const std::string after_lab = b[2].substr(b[2].find("|3\",") + 4);
    for (std::size_t at = 0, comma;; at = comma + 1) {
        comma = after_lab.find(',', at);
        lab.push_back(after_lab.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
    }
    ASSERT_EQ(lab.size(), 132u - 16u);
    EXPECT_EQ(lab[39 - 16], "LAB");
    EXPECT_EQ(lab[41 - 16], "120.00");  // the block's own gross: 4 hours at 30.00
    EXPECT_EQ(lab[60 - 16], "30.00");
    for (const std::size_t once : {27, 28, 29, 30, 31, 32, 33, 34})  // taxes, gross, net, check, deduction
        EXPECT_EQ(lab[once - 16], "") << once;

    run("Export TXT file (MD)", true);
    const std::string txt = (folder.path() / "123456789_001.txt").string();
    ASSERT_TRUE(std::filesystem::exists(txt));
    const std::vector<std::string> t = read(txt);
    ASSERT_EQ(t.size(), 4u);  // Ann's two blocks and Bob on job 1000, the week without work on job 3000
    for (const std::string& line : t) {
        EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 62) << line;
        EXPECT_TRUE(line.starts_with("123456789||C|06/08/2024|06/14/2024|")) << line;
    }
    EXPECT_EQ(t[3], "123456789||C|06/08/2024|06/14/2024|" + std::string(57, '|'));
    EXPECT_NE(t[0].find("|" + ann_gross + "|"), std::string::npos) << t[0];
    EXPECT_EQ(t[1].find("|" + ann_gross + "|"), std::string::npos) << t[1];
    EXPECT_NE(t[1].find("|LAB|"), std::string::npos) << t[1];
    EXPECT_NE(t[0].find("|12 Main, \"B\" 3|"), std::string::npos) << t[0];  // its pipe removed

    // The day's second CSV B file takes the next number; the first stays.
    run("Export CSV file B", false);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "123456789_002.csv"));
    EXPECT_TRUE(std::filesystem::exists(csv_b));
}

// The system's own layout: a name line per worker, the craft blocks with the paycheck columns on
// a paycheck's first block, the itemized deductions, and the job's totals; its export rows carry
// the same figures. With "Omit Check Information" the paycheck columns go from page and rows.
TEST_F(CertifiedReportTest, TheCertificationReportPrintsAndExportsTheWeek) {
    const auto rows = [] {
        std::vector<std::vector<std::string>> out;
        for (const ExportRow& r : RXQUEUE) {
            std::vector<std::string> cells;
            std::size_t at = 0;
            for (std::size_t tab; (tab = r.Line.find('\t', at)) != std::string::npos; at = tab + 1)
                cells.push_back(r.Line.substr(at, tab - at));
            cells.push_back(r.Line.substr(at));
            out.push_back(std::move(cells));
        }
        return out;
    };
    const std::string gross = trim(format(Decimal::from_text(posted("GrossPay")), "@n-12.2"));
    const std::string net = trim(format(Decimal::from_text(posted("NetPay")), "@n-12.2"));
    for (const bool omit : {false, true}) {
        const std::uint32_t id =
            add_definition(omit ? "Certification omit" : "Certification", [omit](WindowDriver& d) {
                d.choose("?PRLIM:REPORTTYPE", "Certification Report");
                d.type("?PRLIM:DATEFROM", "6/14/2024");
                d.check("?PRLIM:INCLUDEDEDUCTIONSUMMARY", true);
                d.check("?PRLIM:INCLUDEOTHER", omit);
            });
        print(id);
        ASSERT_EQ(pages_.size(), 1u) << omit;
        const auto& p = pages_[0];
        EXPECT_TRUE(has(p, "Job: (1000) Harbor Pier")) << omit;
        EXPECT_TRUE(has(p, "Ann Able")) << omit;
        EXPECT_TRUE(has(p, "Carpenter")) << omit;
        EXPECT_TRUE(has(p, "Not Found")) << omit;
        EXPECT_TRUE(has(p, "Totals this Job")) << omit;
        EXPECT_TRUE(has(p, "2 Employees")) << omit;
        EXPECT_TRUE(has(p, "19.50")) << omit;
        EXPECT_EQ(has(p, gross), !omit);
        EXPECT_EQ(has(p, net), !omit);
        EXPECT_EQ(has(p, "401(k)"), !omit);  // the itemized deduction

        const auto r = rows();
        const auto totals =
            std::find_if(r.begin(), r.end(), [](const auto& c) { return c[0] == "Totals this Job"; });
        ASSERT_NE(totals, r.end()) << omit;
        ASSERT_LT(std::distance(r.begin(), totals) + 2, static_cast<long>(r.size()));
        EXPECT_EQ((totals + 1)->at(0), "2 Employees");
        const auto& regular = *(totals + 2);
        EXPECT_EQ(regular.at(2), "Regular:");
        EXPECT_EQ(regular.at(10), "19.50");
        if (omit) {
            EXPECT_EQ(regular.size(), 13u);
        } else {
            ASSERT_EQ(regular.size(), 20u);
            EXPECT_EQ(regular[13], gross);
            EXPECT_EQ(regular[19], net);
        }
    }
}

// The California file of the job's week: valid against the document's elements, every value
// escaped, the hostile project id kept to a plain name inside the folder, and the job without a
// project id told at the end.
TEST_F(CertifiedReportTest, TheCaliforniaFileHoldsTheWeeksWorkers) {
    auto& sys = Access_Systems();
    sys.Clear();
    sys.Set();
    ASSERT_EQ(sys.Next(), data::Level::Benign);
    SYS.FedTaxID = "12-3456789";
    SYS.LicenseType = "B";
    ASSERT_EQ(sys.TryUpdate(), data::Level::Benign);
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.ProjectID = "..\\x&<";
    // With characters XML 1.0 forbids, as an import or a paste brings them: dropped.
    JCH.ContractingAgency = "Ports & \"Harbors\"\x01 <West>\x0b\x1f\uFFFF";
    JCH.City = "Oakland";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    std::vector<std::string> shown;
    LauncherScope launcher([&shown](const LaunchRequest& r) {
        shown.push_back(r.argv.empty() ? "" : r.argv[0]);
        return LaunchResult{};
    });
    qal::testing::TempFolder folder;
    session.expect_message("Failed to Generate XML Output", "OK");
    const std::uint32_t id = add_definition("California", [&](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form A-1-131 (legal size)");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.check("?PRLIM:PRINTINACTIVE", true);
        d.choose("?LOC:EXPORTTYPE", "XML (CA DIR)");
        d.type("?PRLIM:W2FILENAME", folder.path().string());
    });
    print(id);
    const auto told = session.message_transcript();
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told.back().find("3000  Quiet Bridge|"), std::string::npos) << told.back();

    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path()))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].parent_path(), folder.path());
    EXPECT_EQ(files[0].extension(), ".xml");
    EXPECT_TRUE(files[0].filename().string().starts_with("6789_")) << files[0];
    EXPECT_EQ(shown, std::vector<std::string>{files[0].string()});

    const std::string schema = (std::filesystem::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() /
                                "certified/tests/california_schema.xsd")
                                   .string();
    std::string output;
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", schema, files[0].string()}, output, true), 0)
        << output;
    std::ifstream in(files[0]);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(xml.find("<CPR:contractAgency>Ports &amp; \"Harbors\" &lt;West&gt;</CPR:contractAgency>"),
              std::string::npos);
    EXPECT_NE(xml.find("<CPR:projectID>..\\x&amp;&lt;</CPR:projectID>"), std::string::npos);
    EXPECT_NE(xml.find("<CPR:statementOfNP>false</CPR:statementOfNP>"), std::string::npos);
    EXPECT_NE(xml.find("<CPR:payrollNum>4</CPR:payrollNum>"), std::string::npos);
    EXPECT_NE(xml.find("<CPR:forWeekEnding>2024-06-14</CPR:forWeekEnding>"), std::string::npos);
    std::size_t workers = 0;
    for (std::size_t at = 0; (at = xml.find("<CPR:employee>", at)) != std::string::npos; ++at) ++workers;
    EXPECT_EQ(workers, 3u);  // Ann's two crafts and Bob's one: every block of the A-1-131
    const std::string net =
        sql("SELECT printf('%g', \"NetPay\" / 100.0) FROM \"PRTrans\" WHERE \"EmployeeID\" = 2");
    EXPECT_NE(xml.find("<CPR:netWagePaidWeek>" + net + "</CPR:netWagePaidWeek>"), std::string::npos) << net;
}

// DIR's eCPR schema: each contribution is the week's dollar amount of its category and the total
// adds the entry's elements. Cal works 8 hours as CARP and 4 as LAB on job 1000, one paycheck, each
// craft under its own table of health (category 2) at 2.00 an hour and pension (category 3) at 1.50:
// the CARP entry 16.00 and 12.00, the LAB entry 8.00 and 6.00, as the transactions of each craft
// tell them, none counted twice.
TEST_F(CertifiedReportTest, TheCaliforniaFileCarriesTheWeeksContributionsInDollars) {
    struct FringeRow {
        std::uint16_t fringe;
        const char* description;
        double rate;
        std::uint8_t category;
    };
    for (const FringeRow& f : {FringeRow{1, "Health", 2.0, 2}, FringeRow{2, "Pension", 1.5, 3}}) {
        Access_PRFringe().Clear();
        PRF.FRINGEID = f.fringe;
        PRF.Description = f.description;
        PRF.PAIDBY = "Employer";
        PRF.Account = "2190";
        ASSERT_EQ(Access_PRFringe().TryInsert(), data::Level::Benign);
        for (const std::uint16_t table : {7, 8}) {
            Access_PRUnDet().Clear();
            ASSERT_EQ(Access_PRUnDet().TryPrimeAutoInc(), data::Level::Benign);
            PRUD.TABLEID = table;
            PRUD.FRINGEID = f.fringe;
            PRUD.TYPE = "W";
            PRUD.RATE = f.rate;
            PRUD.PAIDBY = "Employer";
            PRUD.CERTCATEGORY = f.category;
            ASSERT_EQ(Access_PRUnDet().TryInsert(), data::Level::Benign);
        }
    }
    ASSERT_TRUE(posting::sample::write_employee({.id = 3, .name = "Cal Crane"}));
    SampleLine l;
    l.type = 1;
    l.hours = Decimal(8);
    l.rate = Decimal(30);
    l.amount = Decimal(240);
    l.job = "1000";
    l.craft = "CARP";
    l.fringe_table = 7;
    SampleLine labor = l;
    labor.hours = Decimal(4);
    labor.amount = Decimal(120);
    labor.craft = "LAB";
    labor.fringe_table = 8;
    ASSERT_NE(posting::sample::write_timesheet(2, 3, kWeek, {l, labor}), 0u);
    posting::sample::tag_batches({2});
    posting::PostingControl();
    const auto union_sum = [this](const char* craft) {
        return sql(
            "SELECT printf('%.2f', SUM(u.\"AMOUNT\") / 100.0) FROM \"PRUnTran\" u JOIN \"PRTrans\" t ON "
            "t.\"TransID\" = u.\"TRANSID\" WHERE t.\"EmployeeID\" = 3 AND u.\"CertifiedCraft\" = '" +
            std::string(craft) + "'");
    };
    ASSERT_EQ(union_sum("CARP"), "28.00");
    ASSERT_EQ(union_sum("LAB"), "14.00");
    ASSERT_EQ(sql("SELECT COUNT(DISTINCT \"TransID\") FROM \"PRTrans\" WHERE \"EmployeeID\" = 3"), "1");

    auto& sys = Access_Systems();
    sys.Clear();
    sys.Set();
    ASSERT_EQ(sys.Next(), data::Level::Benign);
    SYS.FedTaxID = "12-3456789";
    ASSERT_EQ(sys.TryUpdate(), data::Level::Benign);
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.ProjectID = "P-1";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    qal::testing::TempFolder folder;
    session.always_message("Failed to Generate XML Output", "OK");
    const std::uint32_t id = add_definition("California", [&](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form A-1-131 (legal size)");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.choose("?LOC:EXPORTTYPE", "XML (CA DIR)");
        d.type("?PRLIM:W2FILENAME", folder.path().string());
    });
    print(id);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    // Each entry's elements as Python reads them: the name, each category and the total, and
    // whether the total is the sum of the entry's deductions.
    const std::string script = R"PY(
import sys, xml.etree.ElementTree as ET
from decimal import Decimal
ns = {'CPR': ET.parse(sys.argv[1]).getroot().tag.split('}')[0][1:]}
for e in ET.parse(sys.argv[1]).getroot().iter('{%s}employee' % ns['CPR']):
    name = e.find('CPR:name', ns).text
    d = e.find('CPR:payroll/CPR:deductionsContribPay', ns)
    parts = [c for c in d if not c.tag.endswith('total') and not c.tag.endswith('notes')]
    added = sum(Decimal(c.text or '0') for c in parts)
    print(name, d.find('CPR:healthWelfare', ns).text, d.find('CPR:pension', ns).text,
          d.find('CPR:vacationHoliday', ns).text, Decimal(d.find('CPR:total', ns).text) == added)
)PY";
    std::string out;
    ASSERT_EQ(run_and_capture({"python3", "-c", script, files[0].string()}, out, true), 0) << out;
    EXPECT_NE(out.find("Cal Crane 16.00 12.00 0.00 True\nCal Crane 8.00 6.00 0.00 True"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("False"), std::string::npos) << out;
}

// A job worked as a subcontractor heads its pages with the contractor kept on the job, and its
// label carries the job's place; the export's job header rows say the same.
TEST_F(CertifiedReportTest, ASubcontractedJobIsHeadedByItsContractor) {
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.ContractorType = "S";
    JCH.ContractorName = "Dock Builders Inc";
    JCH.ContractorCity = "Alameda";
    JCH.CertifiedJobName = "Harbor Pier Phase 2";
    JCH.City = "Oakland";
    JCH.State = "CA";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    const std::uint32_t id = wh347("Subcontracted");
    print(id);
    ASSERT_EQ(pages_.size(), 1u);
    EXPECT_TRUE(has(pages_[0], "Dock Builders Inc"));
    EXPECT_TRUE(has(pages_[0], "Alameda"));
    EXPECT_TRUE(has(pages_[0], "Harbor Pier Phase 2, Oakland CA"));
    EXPECT_TRUE(has(pages_[0], "Oakland  CA"));  // the job's address
    bool contractor_row = false;
    for (const ExportRow& r : RXQUEUE)
        contractor_row |= r.Line.starts_with("Contractor: Dock Builders Inc\t") &&
                          r.Line.find("Job: Harbor Pier Phase 2, Oakland CA\t") != std::string::npos;
    EXPECT_TRUE(contractor_row);
}

// The TransXML file of the job's week: valid against the payroll elements, one labor hour per day
// worked, the partial number only for a user who may see identification.
TEST_F(CertifiedReportTest, TheTransXmlFileListsTheDaysWorked) {
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.ProjectID = "P-7";
    JCH.ContractID = "C<1>\x01&2\x1f\uFFFF";  // characters XML 1.0 forbids: dropped
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.SSN = 123456789;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    const std::string schema = (std::filesystem::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() /
                                "certified/tests/transxml_schema.xsd")
                                   .string();
    for (const std::uint8_t may_see : {std::uint8_t{1}, std::uint8_t{0}}) {
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        const bool known = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
        USR.ViewConfidential = may_see;
        ASSERT_EQ(known ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), data::Level::Benign);
        qal::testing::TempFolder folder;
        session.expect_message("Failed to Generate XML Output", "OK");  // job 3000 has no project id
        const std::uint32_t id = add_definition("TransXML " + std::to_string(may_see), [&](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
            d.type("?PRLIM:DATEFROM", "6/14/2024");
            d.check("?PRLIM:PRINTINACTIVE", true);
            d.choose("?LOC:EXPORTTYPE", "XML (AASHTO)");
            d.type("?PRLIM:W2FILENAME", folder.path().string());
        });
        print(id);
        const std::filesystem::path file =
            folder.path() / "_P-7_2024-06-14.xml";  // the sample has no federal id
        ASSERT_TRUE(std::filesystem::exists(file));
        std::string output;
        EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", schema, file.string()}, output, true), 0)
            << output;
        std::ifstream in(file);
        const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(xml.find("<contractID>C&lt;1&gt;&amp;2</contractID>"), std::string::npos);
        EXPECT_NE(xml.find("<payrollNumber>4</payrollNumber>"), std::string::npos);
        EXPECT_EQ(xml.find("<PartialSsn>6789</PartialSsn>") != std::string::npos, may_see == 1);
        std::size_t days = 0;
        for (std::size_t at = 0; (at = xml.find("<PayrollEmployeeLaborHour>", at)) != std::string::npos; ++at)
            ++days;
        EXPECT_EQ(days, 3u);  // every block (Ann's CARP and LAB, Bob's), each worked on one day
        // Ann's net pay once, on her first block; her LAB block carries none.
        const std::string ann_net =
            sql("SELECT printf('%.2f', \"NetPay\" / 100.0) FROM \"PRTrans\" WHERE \"EmployeeID\" = 1");
        const std::string net = "<txl:amount>" + ann_net + "</txl:amount>";
        EXPECT_NE(xml.find(net), std::string::npos) << ann_net;
        EXPECT_EQ(xml.find(net, xml.find(net) + 1), std::string::npos) << xml;
    }
}

// A folder that cannot take the file is told before any row; the report still prints and nothing
// is shown as written.
TEST_F(CertifiedReportTest, AFileThatCannotBeCreatedIsToldAndNothingIsShown) {
    std::vector<std::string> shown;
    LauncherScope launcher([&shown](const LaunchRequest& r) {
        shown.push_back(r.argv.empty() ? "" : r.argv[0]);
        return LaunchResult{};
    });
    qal::testing::TempFolder folder;
    const std::string missing = (folder.path() / "gone").string();
    session.expect_message("Creating XPTFile", "OK");
    const std::uint32_t id = add_definition("No folder", [&](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.choose("?LOC:EXPORTTYPE", "Export CSV file");
        d.type("?PRLIM:W2FILENAME", missing);
    });
    print(id);
    EXPECT_EQ(pages_.size(), 1u);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// The Washington file of the job's week: a worker's blocks merged by trade and rate under one
// employee, the paycheck's pay written as plain numbers.
TEST_F(CertifiedReportTest, TheWashingtonFileMergesAWorkersBlocks) {
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.ProjectID = "WA-9";
    JCH.County = "King\x0b & Co\x01\uFFFE";  // characters XML 1.0 forbids: dropped
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    qal::testing::TempFolder folder;
    const std::uint32_t id = add_definition("Washington", [&](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.choose("?LOC:EXPORTTYPE", 6);  // "XML (WA L&I)"
        d.type("?PRLIM:W2FILENAME", folder.path().string());
    });
    // The job has no intent id yet: asked once, a text refused, the number kept with the job.
    int asked = 0;
    session.on_window("EnterWashingtonIntentID", [&asked](WindowDriver& d) {
        ++asked;
        d.type("?MOD:WASHINGTONINTENTID", "WA-9");
        d.press("?OK");
        EXPECT_TRUE(d.is_open());
        d.type("?MOD:WASHINGTONINTENTID", "4501788");
        d.press("?OK");
    });
    session.expect_message("Intent ID", "OK");
    print(id);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(washington_intent_id("1000"), "4501788");
    const std::filesystem::path file = folder.path() / "_WA-9_061424.xml";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::string output;
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", file.string()}, output, true), 0) << output;
    std::ifstream in(file);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto count = [&xml](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = 0; (at = xml.find(what, at)) != std::string::npos; ++at) ++n;
        return n;
    };
    EXPECT_EQ(count("<employee>"), 2u);        // Ann and Bob
    EXPECT_EQ(count("<tradeHoursWage>"), 3u);  // Ann's CARP and LAB, Bob's LAB
    EXPECT_NE(xml.find("<county>King &amp; Co</county>"), std::string::npos);
    EXPECT_NE(xml.find("<endOfWeekDate>2024-06-14</endOfWeekDate>"), std::string::npos);
    EXPECT_NE(xml.find("<intentId>4501788</intentId>"), std::string::npos);  // never the project id
    const std::string gross =
        sql("SELECT printf('%.2f', \"GrossPay\" / 100.0) FROM \"PRTrans\" WHERE \"EmployeeID\" = 1");
    EXPECT_NE(xml.find("<grossPay>" + gross + "</grossPay>"), std::string::npos) << gross;
}

// The Washington file's number keeps its leading zero, and a masked one shows the last four only.
TEST_F(CertifiedReportTest, TheWashingtonFileWritesNineDigitsOrTheMaskedLastFour) {
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.ProjectID = "WA-9";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    ASSERT_TRUE(set_washington_intent_id("1000", "4501788"));
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.SSN = 12345678;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    const bool known = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
    USR.ViewConfidential = 1;
    ASSERT_EQ(known ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), data::Level::Benign);
    ASSERT_TRUE(core::UserHasRight(&UserFileRecord::ViewConfidential));
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    for (const auto& [info, ssn] :
         {std::pair{"Full SSN", "<ssn>012345678</ssn>"}, std::pair{"Masked SSN", "<ssn>xxxxx5678</ssn>"}}) {
        qal::testing::TempFolder folder;
        const std::uint32_t id = add_definition(std::string("Washington ") + info, [&](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
            d.type("?PRLIM:DATEFROM", "6/14/2024");
            d.choose("?PRLIM:PRIORYEAR", info);
            d.choose("?LOC:EXPORTTYPE", 6);  // "XML (WA L&I)"
            d.type("?PRLIM:W2FILENAME", folder.path().string());
        });
        print(id);
        std::ifstream in(folder.path() / "_WA-9_061424.xml");
        const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(xml.find(ssn), std::string::npos) << info << "\n" << xml.substr(0, 2000);
    }
}

// A job whose intent id is not given gets no Washington file, and the run says which job waits
// for it; nothing stands in for it.
TEST_F(CertifiedReportTest, TheWashingtonFileWaitsForTheJobsIntentId) {
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.ProjectID = "WA-9";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    qal::testing::TempFolder folder;
    const std::uint32_t id = add_definition("Washington waits", [&](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.choose("?LOC:EXPORTTYPE", 6);  // "XML (WA L&I)"
        d.type("?PRLIM:W2FILENAME", folder.path().string());
    });
    session.on_window("EnterWashingtonIntentID", [](WindowDriver& d) { d.press("?CANCEL"); });
    session.expect_message("Failed to Generate XML Output", "OK");
    print(id);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(washington_intent_id("1000"), "");
    const auto told = session.message_transcript();
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told.back().find("1000  Harbor Pier|"), std::string::npos) << told.back();
    EXPECT_NE(told.back().find("Intent ID"), std::string::npos) << told.back();
}

// The upload workbook: a heading row, then one row per paycheck of the jobs with a project id,
// read back with openpyxl; the figures cross-checked with the posted rows, the identification
// masked for a user who may not see it, and the job without a project id told and left out.
class CertifiedWorkbookTest : public CertifiedReportTest {
  protected:
    static std::map<std::string, std::string> read_workbook(const std::string& file) {
        const std::string script = (std::filesystem::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() /
                                    "certified/tests/xlsx_readback.py")
                                       .string();
        // openpyxl is the distribution's package: the system interpreter has it.
        const std::string python =
            std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        std::string output;
        EXPECT_EQ(run_and_capture({python, script, file}, output, true), 0) << output;
        std::map<std::string, std::string> cells;  // "2 H" -> "s 1"
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) {
            const std::size_t second = line.find(' ', line.find(' ') + 1);
            cells[line.substr(0, second)] = line.substr(second + 1);
        }
        return cells;
    }
};

// A row per craft block: Ann's CARP and LAB hours of one paycheck are two rows, each with its own
// hours in its days and total, her paycheck's figures on the first only.
TEST_F(CertifiedWorkbookTest, TheWorkbookHoldsARowPerCraftBlockOfTheJobsWithAProjectId) {
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.ProjectID = "P-1";
    JCH.ProjectNumber = "PN-77";
    JCH.ContractID = "C&9, \"x\"";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.SSN = 123456789;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    const bool known = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
    USR.ViewConfidential = 0;
    ASSERT_EQ(known ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), data::Level::Benign);
    std::vector<std::string> shown;
    LauncherScope launcher([&shown](const LaunchRequest& r) {
        shown.push_back(r.argv.empty() ? "" : r.argv[0]);
        return LaunchResult{};
    });
    qal::testing::TempFolder folder;
    session.expect_message("Failed to Generate XML Output", "OK");  // job 3000 has no project id
    session.expect_message("Spreadsheet Created", "OK");
    const std::uint32_t id = add_definition("Upload", [&](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.check("?PRLIM:PRINTINACTIVE", true);
        d.choose("?LOC:EXPORTTYPE", "LCPtracker Spreadsheet");
        d.type("?PRLIM:W2FILENAME", folder.path().string());
    });
    print(id);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    EXPECT_TRUE(name.starts_with("LCPUpload ") && name.ends_with(".xlsx")) << name;
    EXPECT_EQ(shown, std::vector<std::string>{folder.path().string()});
    EXPECT_NE(session.message_transcript().back().find(folder.path().string() + ".|"), std::string::npos);
    // The folder is shown as the desktop shows it, and the message says so.
    EXPECT_NE(
        session.message_transcript().back().find("will now open the folder|" + folder.path().string() + "."),
        std::string::npos)
        << session.message_transcript().back();
    EXPECT_EQ(session.message_transcript().back().find("File Manager"), std::string::npos);

    const auto cells = read_workbook(files[0].string());
    EXPECT_EQ(cells.at("1 B"), "s Project Number");
    const auto money = [this](const std::string& expr, int employee) {
        return "n " + sql("SELECT printf('%.2f', (" + expr +
                          ") / 100.0) FROM \"PRTrans\" WHERE \"EmployeeID\" = " + std::to_string(employee));
    };
    // By name: Ann's CARP and LAB, then Bob.
    for (const auto& [employee, line] : {std::pair{1, 2}, std::pair{2, 4}}) {
        const std::string row = std::to_string(line) + " ";
        EXPECT_EQ(cells.at(row + "B"), "s PN-77");
        EXPECT_EQ(cells.at(row + "C"), "s C&9, \"x\"");
        EXPECT_EQ(cells.at(row + "E"), "s 06/14/2024");
        EXPECT_EQ(cells.at(row + "H"), "s " + std::to_string(employee));
        EXPECT_EQ(cells.at(row + "K"), money("\"GrossPay\" + \"NonTaxPay\"", employee));
        EXPECT_EQ(cells.at(row + "M"), money("\"NetPay\"", employee));
        EXPECT_EQ(cells.at(row + "AR"), money("\"SSWithheld\"", employee));
        // Taxes and deductions add up to what the paycheck kept back.
        EXPECT_EQ(cells.at(row + "AY"), money("\"GrossPay\" + \"NonTaxPay\" - \"NetPay\"", employee));
        EXPECT_EQ(cells.at(row + "CW"), "n 0.00");
    }
    // Each row's total hours are its days' hours: Ann's 8 as CARP and 4 as LAB (her 5 hours on the
    // uncertified job are in neither), Bob's 7.5.
    for (const auto& [line, hours] : {std::pair{2, "8.00"}, std::pair{3, "4.00"}, std::pair{4, "7.50"}})
        EXPECT_EQ(cells.at(std::to_string(line) + " AI"), std::string("n ") + hours) << line;
    EXPECT_EQ(cells.at("2 T"), "n 8.00");  // the week's last day
    EXPECT_EQ(cells.at("3 T"), "n 4.00");
    EXPECT_EQ(cells.at("3 J"), "n 120.00");  // the LAB block's gross
    EXPECT_EQ(cells.at("3 H"), "s 1");
    for (const char* once : {"F", "K", "M", "AQ", "AR", "AS", "AT", "AX", "AY", "CH"})
        EXPECT_EQ(cells.count(std::string("3 ") + once), 0u) << once;
    EXPECT_EQ(cells.at("2 G"), "s ***-**-6789");
    const std::string k401 =
        sql("SELECT printf('%.2f', SUM(\"AMOUNT\") / 100.0) FROM \"PRTDed\" WHERE \"DEDNUMBER\" = 1 AND "
            "\"TRANSID\" IN (SELECT \"TRANSID\" FROM \"PRTrans\" WHERE \"EmployeeID\" = 1)");
    EXPECT_EQ(cells.at("2 AX"), "n " + k401);
    EXPECT_EQ(cells.at("2 CH"), "s 401(k): " + k401);
    EXPECT_EQ(cells.count("4 AX"), 0u);  // Bob has no deductions
    EXPECT_EQ(cells.count("4 CH"), 0u);
    EXPECT_EQ(cells.count("5 B"), 0u);  // nothing of job 3000
}

// A job with a project id and no project number of its own: its rows carry the project id, the
// number every other file of the job carries.
TEST_F(CertifiedWorkbookTest, AJobWithoutAProjectNumberUploadsItsProjectId) {
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.ProjectID = "LCA-2026-01";
    JCH.ProjectNumber = "";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    qal::testing::TempFolder folder;
    session.always_message("Failed to Generate XML Output", "OK");
    session.expect_message("Spreadsheet Created", "OK");
    const std::uint32_t id = add_definition("Upload by id", [&](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.choose("?LOC:EXPORTTYPE", "LCPtracker Spreadsheet");
        d.type("?PRLIM:W2FILENAME", folder.path().string());
    });
    print(id);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    const auto cells = read_workbook(files[0].string());
    for (const char* row : {"2", "3", "4"})
        EXPECT_EQ(cells.at(std::string(row) + " B"), "s LCA-2026-01") << row;
}

// A workbook that cannot be saved is told and nothing is shown; two workbooks of one second get
// names of their own.
TEST_F(CertifiedWorkbookTest, AFailedSaveIsToldAndNamesNeverRepeat) {
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.ProjectID = "P-1";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    std::vector<std::string> shown;
    LauncherScope launcher([&shown](const LaunchRequest& r) {
        shown.push_back(r.argv.empty() ? "" : r.argv[0]);
        return LaunchResult{};
    });
    qal::testing::TempFolder folder;
    const std::string missing = (folder.path() / "gone").string();
    session.expect_message("No Spreadsheet Created", "OK");
    const std::uint32_t id = add_definition("Upload nowhere", [&](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.choose("?LOC:EXPORTTYPE", "LCPtracker Spreadsheet");
        d.type("?PRLIM:W2FILENAME", missing);
    });
    print(id);
    EXPECT_EQ(pages_.size(), 1u);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(std::filesystem::exists(missing));
    const auto told = session.message_transcript();
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told.back().find("could not be saved"), std::string::npos) << told.back();

    const Day day = make_date(7, 4, 2025);
    const Time time = make_time(14, 5, 33);
    const std::string first = LcpTrackerWorkbook::file_name(folder.path().string(), day, time);
    EXPECT_EQ(std::filesystem::path(first).filename(), "LCPUpload 2025-07-04 14-05-33.xlsx");
    std::ofstream(first).put('x');
    EXPECT_EQ(
        std::filesystem::path(LcpTrackerWorkbook::file_name(folder.path().string(), day, time)).filename(),
        "LCPUpload 2025-07-04 14-05-33 (2).xlsx");
}

// The statements on their own print every job and week the last run left, in the procedure's
// form, with the week's deductions and a no-work week's remark; nothing is read from payroll.
TEST_F(CertifiedReportTest, TheStatementProceduresPrintTheLastRunsWeeks) {
    const std::string k401 =
        trim(format(Decimal::from_text(sql(
                        "SELECT printf('%.2f', SUM(\"AMOUNT\") / 100.0) FROM \"PRTDed\" WHERE \"DEDNUMBER\" "
                        "= 1 AND \"TRANSID\" IN (SELECT \"TRANSID\" FROM \"PRDetail\" WHERE \"JobID\" = "
                        "'1000')")),
                    "@n-12.2"));
    struct Case {
        const char* procedure;
        const char* definition_form;
        const char* shown;
        const char* number;  // the payroll number as the page prints it; none on the WH-347 pages
    };
    const Case cases[] = {
        {"PrintCompliance879", "Traditional Form", "2. Payroll Payment Date 6/18/24", "1. Payroll Number 4 "},
        {"PrintComplianceLegacy", "DD Form 879", "Job 1000", "PAYROLL NUMBER:  4 "},
        {"PrintCompliance347", "WH-347 Legacy", "(c) EXCEPTIONS", nullptr},
        {"PrintCompliance347", "Florida DOT Form", "700-010-69", nullptr},
    };
    REPORTFOOTERMESSAGE = "Kept with the payroll records";
    // Remarks as long as the job keeps them print whole on the statements on their own.
    JCH.JOBID = "1000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    std::string remarks;
    while (remarks.size() < 270) remarks += "Crane idle for inspection. ";
    remarks += "End of remarks.";
    JCH.CERTIFIEDREMARKS = remarks;
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    for (const Case& c : cases) {
        session.on_window(c.procedure, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        const std::uint32_t id =
            add_definition(std::string(c.procedure) + " " + c.definition_form, [&c](WindowDriver& d) {
                d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
                d.type("?PRLIM:DATEFROM", "6/14/2024");
                d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
                d.choose("?LOC:STATEMENTOFCOMPLIANCE", c.definition_form);
            });
        print(id);
        // The payment date confirmed in its window, as the clerk does before the statements.
        session.next_window("GetPaymentDate", [](WindowDriver& d) {
            d.type("?MOD:PAYMENTDATE", "6/18/2024");
            d.press("?OK");
        });
        (void)ProcedureTable::instance().call("GetPaymentDate");
        pages_.clear();
        ReportFilter = std::to_string(id);
        session.next_window("UpdatePayrollNumber", [](WindowDriver& d) {
            d.choose("?INCREMENTTYPE", "DO NOT increase Payroll Numbers on Any Jobs");
            d.press("?OKBUTTON");
        });
        (void)ProcedureTable::instance().call(c.procedure);
        ASSERT_EQ(pages_.size(), 2u) << c.procedure;  // job 1000's week, job 3000's week without work
        std::string worked, idle;
        for (const std::string& t : pages_[0]) worked += t + " ";
        for (const std::string& t : pages_[1]) idle += t + " ";
        EXPECT_NE(worked.find(c.shown), std::string::npos) << c.procedure << " " << c.definition_form;
        EXPECT_NE(worked.find("Harbor Pier"), std::string::npos) << c.procedure;
        if (c.number)
            EXPECT_NE(worked.find(c.number), std::string::npos) << c.procedure;
        else
            EXPECT_EQ(upper(worked).find("PAYROLL N"), std::string::npos) << c.definition_form;
        EXPECT_TRUE(has(pages_[0], "401(k)")) << c.procedure;
        EXPECT_TRUE(has(pages_[0], k401)) << c.procedure;
        EXPECT_NE(idle.find("Quiet Bridge"), std::string::npos) << c.procedure;
        EXPECT_NE(idle.find("NO WORK PERFORMED."), std::string::npos) << c.procedure;
        EXPECT_EQ(worked.find("NO WORK PERFORMED."), std::string::npos) << c.procedure;
        EXPECT_NE(worked.find("End of remarks."), std::string::npos)
            << c.procedure << " " << c.definition_form;
        EXPECT_NE(worked.find("Kept with the payroll records"), std::string::npos) << c.procedure;
    }
}

// Over several weeks the manual numbers count each job's own weeks from the starting number, and
// each page is dated by its week.
TEST_F(CertifiedReportTest, StatementNumbersOverSeveralWeeksCountPerJob) {
    session.on_window("PrintCompliance879", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    const std::uint32_t id = add_definition("Two weeks", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/7/2024");
        d.type("?PRLIM:DATETO", "6/14/2024");
        d.type("?PRLIM:W2YEAR", "10");
        d.check("?PRLIM:PRINTINACTIVE", true);
    });
    ReportFilter = std::to_string(id);
    ASSERT_TRUE(load(id));
    (void)ProcedureTable::instance().call("PRINTCERTSERVER");  // several weeks: no numbers offered
    pages_.clear();
    (void)ProcedureTable::instance().call("PrintCompliance879");
    ASSERT_EQ(pages_.size(), 4u);  // jobs 1000 and 3000, two weeks each
    const char* const expected[][2] = {{"1. Payroll Number 10 ", "4. Date 6/07/24"},
                                       {"1. Payroll Number 11 ", "4. Date 6/14/24"},
                                       {"1. Payroll Number 10 ", "4. Date 6/07/24"},
                                       {"1. Payroll Number 11 ", "4. Date 6/14/24"}};
    for (std::size_t n = 0; n < 4; ++n) {
        std::string all;
        for (const std::string& t : pages_[n]) all += t + " ";
        EXPECT_NE(all.find(expected[n][0]), std::string::npos) << n;
        EXPECT_NE(all.find(expected[n][1]), std::string::npos) << n;
    }
}

// A job's signature record signs its statements: a picture (a file of a kind the forms draw), or
// a typed signature; a picture of another kind leaves the form unsigned.
TEST_F(CertifiedReportTest, TheStatementsCarryTheJobsSignature) {
    qal::testing::TempFolder folder;
    const std::string png = (folder.path() / "sign.PNG").string();
    const std::string tiff = (folder.path() / "sign.tif").string();
    const char kPixel[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08"
        "\x06"
        "\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\x64\x60\xf8\x5f\x0f\x00\x02"
        "\x87"
        "\x01\x80\xeb\x47\xba\x92\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    for (const std::string& f : {png, tiff})
        std::ofstream(f, std::ios::binary).write(kPixel, sizeof kPixel - 1);
    const auto add_signature = [](const char* job, const std::string& file, const char* typed) {
        Access_Images().Clear();
        ASSERT_EQ(Access_Images().TryPrimeAutoInc(), data::Level::Benign);
        IMG.Type = "Signature";
        IMG.FILENAME = file;
        IMG.TypedSignature = typed ? 1 : 0;
        IMG.SignatureText = typed ? typed : "";
        IMG.SignatureFont = "DejaVu";
        IMG.SignatureFont2 = " Sans";
        IMG.SignatureFontSize = 14;
        ASSERT_EQ(Access_Images().TryInsert(), data::Level::Benign);
        JCH.JOBID = job;
        ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
        JCH.SignatureID = IMG.RECORDID;
        ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    };
    struct Case {
        const char* picture_job;  // signed with the picture
        const std::string* picture;
        bool drawn;
    };
    const Case cases[] = {{"1000", &png, true}, {"1000", &tiff, false}};
    for (const Case& c : cases) {
        add_signature(c.picture_job, *c.picture, nullptr);
        add_signature("3000", "", "J. Q. Signer");
        const std::uint32_t id = add_definition("Signed " + *c.picture, [](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
            d.type("?PRLIM:DATEFROM", "6/14/2024");
            d.check("?PRLIM:PRINTINACTIVE", true);
            d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
            d.choose("?LOC:STATEMENTOFCOMPLIANCE", "DD Form 879");
        });
        print(id);
        ASSERT_EQ(pages_.size(), 4u);  // each job's week and its statement
        const std::vector<std::string> drawn =
            c.drawn ? std::vector<std::string>{std::filesystem::absolute(*c.picture).string()}
                    : std::vector<std::string>{};
        EXPECT_EQ(images_[1], drawn) << *c.picture;
        EXPECT_TRUE(images_[3].empty());
        EXPECT_TRUE(has(pages_[3], "J. Q. Signer"));
        EXPECT_FALSE(has(pages_[1], "J. Q. Signer"));
    }
}

// The certification report lists a paycheck's employer fringes of the job's hours only (not those
// of its hours on another job), two lines to a row.
TEST_F(CertifiedReportTest, TheFringeListHoldsTheJobsFringesTwoToARow) {
    struct FringeRow {
        std::uint16_t fringe;
        const char* description;
        std::uint16_t table;
        double rate;
    };
    const FringeRow fringes[] = {{1, "Health", 7, 2.0}, {2, "Pension", 7, 1.5}, {3, "Training", 8, 0.5}};
    for (const FringeRow& f : fringes) {
        Access_PRFringe().Clear();
        PRF.FRINGEID = f.fringe;
        PRF.Description = f.description;
        PRF.PAIDBY = "Employer";
        PRF.Account = "2190";  // the sample chart's payable
        ASSERT_EQ(Access_PRFringe().TryInsert(), data::Level::Benign);
        Access_PRUnDet().Clear();
        ASSERT_EQ(Access_PRUnDet().TryPrimeAutoInc(), data::Level::Benign);
        PRUD.TABLEID = f.table;
        PRUD.FRINGEID = f.fringe;
        PRUD.TYPE = "W";
        PRUD.RATE = f.rate;
        PRUD.PAIDBY = "Employer";
        ASSERT_EQ(Access_PRUnDet().TryInsert(), data::Level::Benign);
    }
    ASSERT_TRUE(posting::sample::write_employee({.id = 3, .name = "Cal Crane"}));
    const auto hours = [](const char* h, const char* job, std::uint16_t table) {
        SampleLine l;
        l.type = 1;
        l.hours = Decimal::from_text(h);
        l.rate = Decimal(30);
        l.amount = l.hours * Decimal(30);
        l.job = job;
        l.craft = "CARP";
        l.fringe_table = table;
        return l;
    };
    ASSERT_NE(posting::sample::write_timesheet(2, 3, kWeek, {hours("8", "1000", 7), hours("4", "2000", 8)}),
              0u);
    posting::sample::tag_batches({2});
    posting::PostingControl();
    ASSERT_EQ(sql("SELECT COUNT(*) FROM \"PRUnTran\""), "3");  // the controller posted all three

    const std::uint32_t id = add_definition("Fringes", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Certification Report");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.check("?PRLIM:INCLUDEFRINGES", true);
    });
    print(id);
    ASSERT_EQ(placed_.size(), 1u);
    const auto at = [this](const char* text) -> const report::PageText* {
        for (const report::PageText& t : placed_[0])
            if (trim(t.text) == text) return &t;
        return nullptr;
    };
    const report::PageText* health = at("Health");
    const report::PageText* pension = at("Pension");
    ASSERT_TRUE(health && pension);
    EXPECT_EQ(health->y, pension->y);  // one row
    EXPECT_LT(health->x, pension->x);
    EXPECT_EQ(at("Training"), nullptr);    // its hours were on job 2000
    EXPECT_TRUE(has(pages_[0], "16.00"));  // Health: 8 hours at 2.00
}

// Every form lists the job's exceptions, up to sixteen: ten print whole on each, in the run and,
// for WH-347 legacy and Florida, on their own too.
TEST_F(CertifiedReportTest, EachFormListsTheJobsExceptions) {
    for (int n = 1; n <= 10; ++n) {
        Access_JCEXCEPT().Clear();
        ASSERT_EQ(Access_JCEXCEPT().TryPrimeAutoInc(), data::Level::Benign);
        JCE.JOBID = "1000";
        JCE.Craft = "Craft " + std::to_string(n);
        JCE.Explanation = "Reason " + std::to_string(n);
        ASSERT_EQ(Access_JCEXCEPT().TryInsert(), data::Level::Benign);
    }
    struct Case {
        const char* form;
        bool alone;  // printed on its own as well
    };
    const Case cases[] = {{"Traditional Form", false},
                          {"DD Form 879", false},
                          {"WH-347 Legacy", true},
                          {"Florida DOT Form", true}};
    session.on_window("PrintCompliance347", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    for (const Case& c : cases) {
        const std::uint32_t id = add_definition(std::string("Exceptions ") + c.form, [&c](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
            d.type("?PRLIM:DATEFROM", "6/14/2024");
            d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
            d.choose("?LOC:STATEMENTOFCOMPLIANCE", c.form);
        });
        print(id);
        ASSERT_EQ(pages_.size(), 2u) << c.form;
        std::vector<std::vector<std::string>> shown{pages_[1]};
        if (c.alone) {  // and the same form printed on its own
            session.next_window("UpdatePayrollNumber", [](WindowDriver& d) {
                d.choose("?INCREMENTTYPE", "DO NOT increase Payroll Numbers on Any Jobs");
                d.press("?OKBUTTON");
            });
            (void)ProcedureTable::instance().call("PrintCompliance347");
            ASSERT_EQ(pages_.size(), 2u) << c.form;
            shown.push_back(pages_[0]);
        }
        for (const auto& page : shown) {
            EXPECT_TRUE(has(page, "Craft 8")) << c.form;
            EXPECT_TRUE(has(page, "Reason 8")) << c.form;
            EXPECT_TRUE(has(page, "Craft 9")) << c.form;
            EXPECT_TRUE(has(page, "Reason 10")) << c.form;
        }
    }
}

// DD Form 879 frames its five numbered boxes, its remarks and its three signatory boxes, and its
// public-burden notice and foot print whole on the run's landscape page as on its own portrait one.
TEST_F(CertifiedReportTest, DdForm879FramesItsBoxesAndKeepsItsNoticeWhole) {
    const std::uint32_t id = add_definition("DD 879 frames", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
        d.choose("?LOC:STATEMENTOFCOMPLIANCE", "DD Form 879");
    });
    print(id);
    ASSERT_EQ(pages_.size(), 2u);
    struct Page {
        std::vector<report::PageText> texts;
        std::vector<report::Rect> frames;
        report::Rect bounds;
    };
    std::vector<Page> shown{{placed_[1], frames_[1], bounds_[1]}};
    session.on_window("PrintCompliance879", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.next_window("UpdatePayrollNumber", [](WindowDriver& d) {
        d.choose("?INCREMENTTYPE", "DO NOT increase Payroll Numbers on Any Jobs");
        d.press("?OKBUTTON");
    });
    (void)ProcedureTable::instance().call("PrintCompliance879");
    ASSERT_EQ(pages_.size(), 2u);
    shown.push_back({placed_[0], frames_[0], bounds_[0]});
    EXPECT_GT(shown[0].bounds.w, shown[0].bounds.h);  // the run's page lies
    EXPECT_LT(shown[1].bounds.w, shown[1].bounds.h);
    const char* const boxes[] = {"1. Payroll Number",
                                 "2. Payroll Payment Date",
                                 "3. Contract Number",
                                 "4. Date",
                                 "5. Wage Decision Number",
                                 "5. REMARKS",
                                 "6. NAME",
                                 "7. TITLE",
                                 "8. SIGNATURE"};
    for (const Page& p : shown) {
        for (const char* caption : boxes) {
            const auto t = std::find_if(p.texts.begin(), p.texts.end(), [caption](const report::PageText& t) {
                return trim(t.text) == caption;
            });
            ASSERT_NE(t, p.texts.end()) << caption;
            EXPECT_TRUE(std::any_of(p.frames.begin(), p.frames.end(), [&t](const report::Rect& r) {
                return t->x >= r.x && t->x < r.x + r.w && t->y >= r.y && t->y < r.y + r.h;
            })) << caption;
        }
        std::string all;
        for (const report::PageText& t : p.texts) {
            all += trim(t.text) + " ";
            EXPECT_LT(t.y, p.bounds.y + p.bounds.h) << t.text;
            EXPECT_LT(t.x, p.bounds.x + p.bounds.w) << t.text;
        }
        EXPECT_NE(all.find("if it does not display a currently valid OMB control number."),
                  std::string::npos);
        EXPECT_NE(all.find("DD FORM 879, APR 1998"), std::string::npos);
        EXPECT_NE(all.find("PREVIOUS EDITION MAY BE USED."), std::string::npos);
        EXPECT_NE(all.find("Expires June 30, 2000"), std::string::npos);
    }
}

// The Florida statement prints the form's own heading and its statement in lines with blanks,
// the week's values on the blanks they belong to.
TEST_F(CertifiedReportTest, TheFloridaStatementFillsItsBlanks) {
    const std::uint32_t id = add_definition("Florida blanks", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
        d.choose("?LOC:STATEMENTOFCOMPLIANCE", "Florida DOT Form");
    });
    // Under the layout check: no value printed over the words or blanks of its line.
    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    core::ReportRun::clear_layout_findings();
    print(id);
    unsetenv("QALPR_LAYOUT_CHECK");
    for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) ADD_FAILURE() << f.line();
    ASSERT_EQ(pages_.size(), 2u);
    const auto& page = pages_[1];
    for (const char* text : {"STATE OF FLORIDA DEPARTMENT OF TRANSPORTATION", "WAGE AND HOUR RECORD",
                             "Statement of Compliance:", "700-010-69", "Construction", "02/11",
                             "(Name of Signatory Party)", "(Title)", "do hereby state:", "(Building or work)",
                             "Federal Withholding", "FICA Withholding", "State Withholding"})
        EXPECT_TRUE(has(page, text)) << text;
    EXPECT_EQ(std::count(page.begin(), page.end(), clip(COMPANYNAME)), 2);  // both contractor blanks
    const auto at = [this](const std::string& start) {
        for (const report::PageText& t : placed_[1])
            if (trim(t.text).starts_with(start)) return t;
        ADD_FAILURE() << start;
        return report::PageText{};
    };
    // Each value stands on the drawn line of its blank, between the words around it.
    const report::PageText day = at("8th"), from = at("day of");
    EXPECT_LT(std::abs(day.y - from.y), 150);
    EXPECT_LT(day.x, from.x);
    const report::PageText ending = at("and ending the"), last = at("14th");
    EXPECT_LT(std::abs(last.y - ending.y), 150);
    EXPECT_GT(last.x, ending.x);
}

// The user's report font takes the traditional and WH-347 statements, larger type and all; DD
// Form 879 keeps the form's own.
TEST_F(CertifiedReportTest, TheUsersReportFontTakesEveryStatementButDdForm879) {
    USR.USERID = UserID.view();
    const bool known = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
    if (!known) {
        Access_UserFile().Clear();
        USR.USERID = UserID.view();
    }
    USR.ReportFontName = "Courier New";
    USR.ReportFontSize = 9;
    ASSERT_EQ(known ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), data::Level::Benign);
    const std::uint32_t id = add_definition("Fonts", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
        d.choose("?LOC:STATEMENTOFCOMPLIANCE", "WH-347 Legacy");
    });
    print(id);
    struct Case {
        const char* procedure;
        const char* font;
    };
    const Case cases[] = {{"PrintCompliance879", "Arial"},
                          {"PrintComplianceLegacy", "Courier New"},
                          {"PrintCompliance347", "Courier New"}};
    for (const Case& c : cases) {
        session.on_window(c.procedure, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        session.next_window("UpdatePayrollNumber", [](WindowDriver& d) {
            d.choose("?INCREMENTTYPE", "DO NOT increase Payroll Numbers on Any Jobs");
            d.press("?OKBUTTON");
        });
        (void)ProcedureTable::instance().call(c.procedure);
        ASSERT_FALSE(placed_.empty()) << c.procedure;
        int texts = 0;
        for (const report::PageText& t : placed_[0])
            if (!trim(t.text).empty()) {
                ++texts;
                EXPECT_EQ(t.font.name, c.font) << c.procedure << ": " << t.text;
            }
        EXPECT_GT(texts, 20) << c.procedure;
        // Laid out for the larger type, the paragraphs print whole.
        std::string all;
        for (const std::string& t : pages_[0]) all += t + " ";
        EXPECT_NE(all.find("and described below:"), std::string::npos) << c.procedure;
        EXPECT_NE(all.find("United States Department of Labor."), std::string::npos) << c.procedure;
    }
}

// A worker of two crafts with a craft of two rates: Maria Alvarez works 6 hours as CARP at 30.00,
// 2 as CARP at 45.00 and 4.50 as LAB at 25.00 on job 1000, one paycheck (check 3019) with her
// union dues deduction (25.00) and the Los Angeles tax; the union takes 1.00 an hour in dues
// (category 6) and 2.00 in pension (category 3), by the hour worked.
class CertifiedTwoCraftsTest : public CertifiedReportTest {
  protected:
    CertifiedTwoCraftsTest() {
        struct FringeRow {
            std::uint16_t fringe;
            const char* description;
            double rate;
            std::uint8_t category;
        };
        for (const FringeRow& f : {FringeRow{11, "Dues", 1.0, 6}, FringeRow{12, "Pension", 2.0, 3}}) {
            Access_PRFringe().Clear();
            PRF.FRINGEID = f.fringe;
            PRF.Description = f.description;
            PRF.PAIDBY = "Employer";
            PRF.Account = "2190";
            EXPECT_EQ(Access_PRFringe().TryInsert(), data::Level::Benign);
            Access_PRUnDet().Clear();
            EXPECT_EQ(Access_PRUnDet().TryPrimeAutoInc(), data::Level::Benign);
            PRUD.TABLEID = 9;
            PRUD.FRINGEID = f.fringe;
            PRUD.TYPE = "W";
            PRUD.RATE = f.rate;
            PRUD.PAIDBY = "Employer";
            PRUD.CERTCATEGORY = f.category;
            EXPECT_EQ(Access_PRUnDet().TryInsert(), data::Level::Benign);
        }
        EXPECT_TRUE(posting::sample::write_employee({.id = 4, .name = "Maria Alvarez", .union_dues = true}));
        const auto line = [](const char* craft, const char* hours, const char* rate) {
            SampleLine l;
            l.type = 1;
            l.hours = Decimal::from_text(hours);
            l.rate = Decimal::from_text(rate);
            l.amount = (l.hours * l.rate).rounded(2);
            l.job = "1000";
            l.craft = craft;
            l.state = "CA";
            l.locality = "LA";
            l.fringe_table = 9;
            return l;
        };
        EXPECT_NE(
            posting::sample::write_timesheet(
                3, 4, kWeek, {line("CARP", "6", "30"), line("CARP", "2", "45"), line("LAB", "4.5", "25")}),
            0u);
        posting::sample::tag_batches({3});
        posting::PostingControl();
        std::uint32_t next = 3019;
        EXPECT_TRUE(posting::sample::pay_unpaid({.date = kWeek, .next_check = &next, .employee = 4}));
        JCH.JOBID = "1000";
        EXPECT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
        JCH.ProjectID = "LCA-2026-01";
        EXPECT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    }
    // Maria's paycheck as posted, in cents to two decimals.
    std::string maria(const std::string& expr) const {
        return sql("SELECT printf('%.2f', (" + expr + ") / 100.0) FROM \"PRTrans\" WHERE \"EmployeeID\" = 4");
    }
    static std::string page_amount(const std::string& amount) {
        return trim(format(Decimal::from_text(amount), "@n-12.2"));
    }
};

// The California file: an entry per block, her paycheck's gross of all work, taxes, deductions,
// net and check on the first entry only (DIR's schema requires every element: zero on the others),
// this project's gross her wages only, the union's dues and her dues deduction under dues, the
// local tax under other, each entry's total its parts. The printed A-1-131 shows the same row.
TEST_F(CertifiedTwoCraftsTest, TheCaliforniaFileAndFormCarryHerPaycheckOnceAndARowPerRate) {
    ASSERT_EQ(sql("SELECT \"CheckNo\" FROM \"PRTrans\" WHERE \"EmployeeID\" = 4"), "3019");
    ASSERT_NE(maria("\"Local\""), "0.00");  // the locality taxed her
    auto& sys = Access_Systems();
    sys.Clear();
    sys.Set();
    ASSERT_EQ(sys.Next(), data::Level::Benign);
    SYS.FedTaxID = "12-3456789";
    ASSERT_EQ(sys.TryUpdate(), data::Level::Benign);
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    qal::testing::TempFolder folder;
    session.always_message("Failed to Generate XML Output", "OK");
    const std::uint32_t id = add_definition("California two crafts", [&](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form A-1-131 (legal size)");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.choose("?LOC:EXPORTTYPE", "XML (CA DIR)");
        d.press("?PRLIM:INCLUDEUNIONFRINGES:RADIO2");  // fringes a rate of their own
        d.type("?PRLIM:W2FILENAME", folder.path().string());
    });
    print(id);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    const std::string schema = (std::filesystem::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() /
                                "certified/tests/california_schema.xsd")
                                   .string();
    std::string output;
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", schema, files[0].string()}, output, true), 0)
        << output;
    const std::string script = R"PY(
import sys, xml.etree.ElementTree as ET
from decimal import Decimal
root = ET.parse(sys.argv[1]).getroot()
ns = {'CPR': root.tag.split('}')[0][1:]}
net = Decimal(0)
for e in root.iter('{%s}employee' % ns['CPR']):
    if e.find('CPR:name', ns).text != 'Maria Alvarez':
        continue
    p = e.find('CPR:payroll', ns)
    d = p.find('CPR:deductionsContribPay', ns)
    parts = [c for c in d if not c.tag.endswith('total') and not c.tag.endswith('notes')]
    added = sum(Decimal(c.text or '0') for c in parts)
    net += Decimal(p.find('CPR:netWagePaidWeek', ns).text)
    print('|'.join([e.find('CPR:workClass', ns).text or '',
                    p.find('CPR:totHrs/CPR:totHrsStraightTime', ns).text,
                    p.find('CPR:hrlyPayRate/CPR:hrlyPayRateStraightTime', ns).text,
                    p.find('CPR:grossAmountEarned/CPR:thisProject', ns).text,
                    p.find('CPR:grossAmountEarned/CPR:allWork', ns).text]
                   + [d.find('CPR:' + t, ns).text for t in ('fedTax', 'FICA', 'stateTax', 'pension', 'dues', 'other')]
                   + [p.find('CPR:netWagePaidWeek', ns).text, p.find('CPR:checkNum', ns).text or '',
                      str(Decimal(d.find('CPR:total', ns).text) == added)]))
print('net', net)
)PY";
    std::string read;
    ASSERT_EQ(run_and_capture({"python3", "-c", script, files[0].string()}, read, true), 0) << read;
    std::vector<std::string> entries;
    std::istringstream in(read);
    for (std::string l; std::getline(in, l);) entries.push_back(l);
    ASSERT_EQ(entries.size(), 4u) << read;
    const auto plain = [](const std::string& cents) { return Decimal::from_text(cents).to_string(); };
    // The first entry: CARP at 30.00 with the paycheck and the union's amounts of the paycheck
    // (one table for both crafts: 12.50 hours of dues and pension).
    EXPECT_EQ(entries[0], "Carpenter|6|30|180|" + plain(maria("\"GrossPay\" + \"NonTaxPay\"")) + "|" +
                              plain(maria("\"Federal\"")) + "|" +
                              plain(maria("\"SSWithheld\" + \"MCWithheld\"")) + "|" +
                              plain(maria("\"State\"")) + "|25.00|37.50|" + maria("\"Local\"") + "|" +
                              plain(maria("\"NetPay\"")) + "|3019|True");
    EXPECT_EQ(entries[1], "Carpenter|2|45|90|0|0|0|0|0.00|0.00|0.00|0||True");
    EXPECT_EQ(entries[2], "Not Found|4.5|25|112.5|0|0|0|0|0.00|0.00|0.00|0||True");
    EXPECT_EQ(entries[3], "net " + maria("\"NetPay\""));  // her net counted once

    // The printed form: her rates as paid, never the average 33.750 of her CARP hours; dues and
    // other beside her taxes, adding to her total deductions.
    ASSERT_FALSE(pages_.empty());
    const auto& p = pages_[0];
    for (const char* rate : {"30.000", "45.000", "25.000"}) EXPECT_TRUE(has(p, rate)) << rate;
    EXPECT_FALSE(has(p, "33.750"));
    EXPECT_TRUE(has(p, "37.50"));  // 12.50 of the union's dues and her 25.00 deduction
    EXPECT_TRUE(has(p, page_amount(maria("\"Local\""))));
    // What was withheld from her pay is in the columns: taxes, her dues deduction and other.
    const Decimal withheld =
        Decimal::from_text(
            maria("\"Federal\" + \"SSWithheld\" + \"MCWithheld\" + \"State\" + \"SDIWithheld\"")) +
        Decimal(25) + Decimal::from_text(maria("\"Local\""));
    EXPECT_EQ(withheld.to_string(2), maria("\"GrossPay\" + \"NonTaxPay\" - \"NetPay\""));
    EXPECT_TRUE(has(p, page_amount(maria("\"GrossPay\" + \"NonTaxPay\" - \"NetPay\""))));
}

// Layout C's "Totals this Job": each total sums the column it stands under, the workers' other
// deductions ("Deduct.") as well, on the page and in the export rows; Maria's paycheck columns
// stand once, on her first block.
TEST_F(CertifiedTwoCraftsTest, TheCertificationReportsTotalsFootTheirColumns) {
    const std::uint32_t id = add_definition("Certification two crafts", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Certification Report");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
    });
    print(id);
    std::vector<std::vector<std::string>> rows;
    for (const ExportRow& r : RXQUEUE) {
        std::vector<std::string> cells;
        std::size_t at = 0;
        for (std::size_t tab; (tab = r.Line.find('\t', at)) != std::string::npos; at = tab + 1)
            cells.push_back(r.Line.substr(at, tab - at));
        cells.push_back(r.Line.substr(at));
        rows.push_back(std::move(cells));
    }
    const auto totals =
        std::find_if(rows.begin(), rows.end(), [](const auto& c) { return c[0] == "Totals this Job"; });
    ASSERT_NE(totals, rows.end());
    // Columns 14 to 20: gross of all work, federal, state, local, FICA, deductions, net pay.
    const auto number = [](std::string text) {
        std::erase(text, ',');
        return Decimal::from_text(text);
    };
    std::array<Decimal, 7> sums{};
    int paychecks = 0, maria_blocks = 0;
    for (auto r = rows.begin(); r != totals; ++r) {
        if (r->size() < 3 || r->at(2) != "Regular:") continue;
        if (r->size() < 20 || r->at(13).empty()) continue;
        ++paychecks;
        for (std::size_t n = 0; n < 7; ++n) sums[n] += number(r->at(13 + n));
    }
    for (const auto& r : rows)
        if (!r.empty() && r[0] == "Maria Alvarez") ++maria_blocks;
    EXPECT_EQ(maria_blocks, 1);  // her name line
    EXPECT_EQ(paychecks, 3);     // Ann's, Bob's and Maria's paycheck columns, once each
    const auto& regular = *(totals + 2);
    ASSERT_GE(regular.size(), 20u);
    for (std::size_t n = 0; n < 7; ++n)
        EXPECT_EQ(number(regular.at(13 + n)).to_string(2), sums[n].to_string(2)) << n + 14;
    const Decimal other = sums[5];
    EXPECT_EQ(other.to_string(2),
              sql("SELECT printf('%.2f', SUM(\"GrossPay\" + \"NonTaxPay\" - \"NetPay\" - \"SSWithheld\" - "
                  "\"MCWithheld\" - \"State\" - \"Federal\" - \"Local\" - \"SDIWithheld\") / 100.0) FROM "
                  "\"PRTrans\" WHERE \"TRANSID\" IN (SELECT \"TRANSID\" FROM \"PRDetail\" WHERE \"JobID\" = "
                  "'1000')"));
    EXPECT_TRUE(std::any_of(pages_.begin(), pages_.end(),
                            [&](const auto& p) { return has(p, page_amount(other.to_string(2))); }));
}

// The legacy WH-347's OT/ST boxes: "O" above the diagonal at the box's left, "S" below it at the
// right, each in its own row, and no letter touched by a diagonal (at 200 dpi the "S" read "$").
TEST_F(CertifiedTwoCraftsTest, TheLegacyFormsLettersStandClearOfTheDiagonals) {
    const std::uint32_t id = add_definition("Legacy two crafts", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347 Legacy");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
    });
    print(id);
    ASSERT_FALSE(pages_.empty());
    const auto crosses = [](const std::array<report::Mils, 4>& l, const report::Rect& r) {
        for (int step = 0; step <= 1000; ++step) {
            const double x = l[0] + (l[2] - l[0]) * step / 1000.0, y = l[1] + (l[3] - l[1]) * step / 1000.0;
            if (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h) return true;
        }
        return false;
    };
    int boxes = 0;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        std::vector<report::Rect> os, ss;
        for (const auto& [text, box] : letters_[p]) {
            if (text == "O") os.push_back(box);
            if (text == "S") ss.push_back(box);
        }
        EXPECT_FALSE(os.empty() || ss.empty()) << "page " << p + 1;
        for (const auto& line : slants_[p]) {
            ++boxes;
            for (const auto& [text, box] : letters_[p])
                EXPECT_FALSE(crosses(line, box))
                    << "page " << p + 1 << " \"" << text << "\" at " << box.x << "," << box.y;
        }
        // Every "O" stands left of every "S" of its box and above it.
        for (const report::Rect& o : os)
            for (const report::Rect& s : ss)
                if (s.y > o.y && s.y - o.y < 300) {
                    EXPECT_LT(o.x + o.w, s.x) << "page " << p + 1;
                }
    }
    EXPECT_EQ(boxes, 8 * static_cast<int>(pages_.size()));  // the eight ruled rows of each page
}

// A worker's blocks stay on one page: the legacy form holds eight; Ann's two, Maria's three and
// Bob's one leave two, so Zed Young's three go whole to the next page under his name.
TEST_F(CertifiedTwoCraftsTest, AWorkersBlocksStayTogetherOnAPage) {
    ASSERT_TRUE(posting::sample::write_employee({.id = 5, .name = "Zed Young"}));
    const auto line = [](const char* craft, const char* hours, const char* rate) {
        SampleLine l;
        l.type = 1;
        l.hours = Decimal::from_text(hours);
        l.rate = Decimal::from_text(rate);
        l.amount = (l.hours * l.rate).rounded(2);
        l.job = "1000";
        l.craft = craft;
        return l;
    };
    ASSERT_NE(posting::sample::write_timesheet(
                  4, 5, kWeek, {line("CARP", "3", "30"), line("CARP", "1", "45"), line("LAB", "2", "25")}),
              0u);
    posting::sample::tag_batches({4});
    posting::PostingControl();
    const std::uint32_t id = add_definition("Legacy pages", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347 Legacy");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
    });
    print(id);
    ASSERT_EQ(pages_.size(), 2u);
    const auto named = [](const std::vector<std::string>& page, const char* name) {
        return std::any_of(page.begin(), page.end(),
                           [name](const std::string& t) { return t.starts_with(name); });
    };
    EXPECT_TRUE(named(pages_[0], "Maria Alvarez  ("));
    EXPECT_FALSE(named(pages_[0], "Zed Young  ("));
    EXPECT_TRUE(named(pages_[1], "Zed Young  ("));
    EXPECT_TRUE(has(pages_[1], "45.000"));  // his block at 45.00 with the other two
    EXPECT_TRUE(has(pages_[1], "4 Employees  Totals:"));
    // Each name once on its page: Ann's two blocks and Maria's three under one name each.
    for (const char* name : {"Ann Able  (", "Maria Alvarez  ("})
        EXPECT_EQ(std::count_if(pages_[0].begin(), pages_[0].end(),
                                [name](const std::string& t) { return t.starts_with(name); }),
                  1)
            << name;
}

// The CSV file (41 columns, read back by the csv module): a row per block of Maria's, each its
// craft, rate and hours with its days adding to its craft hours, her taxes, deductions, gross and
// net on the first row, zero on the others.
TEST_F(CertifiedTwoCraftsTest, TheCsvFileHasARowPerCraftAndRate) {
    auto& sys = Access_Systems();
    sys.Clear();
    sys.Set();
    ASSERT_EQ(sys.Next(), data::Level::Benign);
    SYS.FedTaxID = "12-3456789";
    ASSERT_EQ(sys.TryUpdate(), data::Level::Benign);
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    qal::testing::TempFolder folder;
    const std::uint32_t id = add_definition("CSV two crafts", [&](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.choose("?LOC:EXPORTTYPE", "Export CSV file");
        d.type("?PRLIM:W2FILENAME", folder.path().string());
    });
    print(id);
    const std::string csv = (folder.path() / "123456789_001.csv").string();
    ASSERT_TRUE(std::filesystem::exists(csv));
    const std::string script = R"PY(
import csv, sys
from decimal import Decimal
for r in list(csv.reader(open(sys.argv[1], newline='')))[1:]:
    if r[2] != 'Maria Alvarez':  # the sample keeps the whole name as the last
        continue
    days = sum(Decimal(r[6 + 3 * k]) for k in range(7))
    print('|'.join([r[4], r[27], r[30], str(days == Decimal(r[30]))] + r[34:41]))
)PY";
    std::string out;
    ASSERT_EQ(run_and_capture({"python3", "-c", script, csv}, out, true), 0) << out;
    const auto plain = [](const std::string& cents) { return Decimal::from_text(cents).to_string(); };
    EXPECT_EQ(out,
              "CARP|30|6|True|" + plain(maria("\"Federal\"")) + "|" + plain(maria("\"SSWithheld\"")) + "|" +
                  plain(maria("\"MCWithheld\"")) + "|" + plain(maria("\"State\"")) + "|" +
                  plain(maria("\"GrossPay\" + \"NonTaxPay\" - \"NetPay\" - \"SSWithheld\" - \"MCWithheld\" - "
                              "\"State\" - \"Federal\" - \"Local\" - \"SDIWithheld\"")) +
                  "|" + plain(maria("\"GrossPay\"")) + "|" + plain(maria("\"NetPay\"")) +
                  "\nCARP|45|2|True|0|0|0|0|0|0|0\nLAB|25|4.5|True|0|0|0|0|0|0|0\n");
}

}  // namespace
}  // namespace qal::reports::compliance::certified::testing
