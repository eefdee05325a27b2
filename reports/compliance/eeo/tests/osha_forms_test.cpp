// The OSHA forms over cases recorded through the employee history form and paychecks the posting
// controller posted: the log's pages and their totals, the summary's counts, hours and average
// employees, the incident report blank, by definition and from the history form, and the
// confidential right that the forms naming employees ask for.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>

#include "core/ReportRun.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/launch.h"
#include "reports/compliance/eeo/OSHASummary.h"
#include "reports/compliance/eeo/tests/eeo_fixture.h"

namespace qal::reports::compliance::eeo::testing {
namespace {

TEST(OSHAAverageEmployees, PeriodsFollowTheLatestPeriodEnd) {
    struct Case {
        const char* what;
        Day latest;
        std::array<std::uint32_t, 4> entries;
        std::uint32_t average;
    };
    const Case cases[] = {
        {"Dec 27: a full year", make_date(12, 27, 2024), {520, 0, 0, 0}, 10},
        {"Jun 30: 26, 13, 12, 6 periods",
         make_date(6, 30, 2023),
         {26 * 2, 13 * 3, 12 * 4, 6 * 5},
         2 + 3 + 4 + 5},
        {"Dec 1: 48, 24, 23, 12 periods",
         make_date(12, 1, 2023),
         {48, 24 * 2, 23 * 3, 12 * 4},
         1 + 2 + 3 + 4},
        {"fractions dropped per frequency", make_date(12, 27, 2024), {30, 30, 0, 0}, 0 + 1},
        {"Jan 2 gives no period: one", make_date(1, 2, 2024), {10, 0, 0, 0}, 10},
        {"no paycheck", 0, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        PayPeriodCounts counts;
        counts.entries = c.entries;
        counts.latest = c.latest;
        EXPECT_EQ(average_employees(counts, c.latest ? year_of(c.latest) : 2024), c.average) << c.what;
    }
}

class OSHAFormsTest : public EEOTest {
  protected:
    OSHAFormsTest() {
        for (std::uint32_t id = 1; id <= 3; ++id)
            add_staff({id,
                       id == 1   ? "Ann Able"
                       : id == 2 ? "Bob Baker"
                                 : "Cal Cole",
                       id == 2 ? "Male" : "Female", "Caucasian"});
        post(1, make_date(6, 14, 2024),
             {{1, {hours("40", "")}}, {2, {hours("38.5", "")}}, {3, {hours("12", "")}}});
        post(2, make_date(6, 28, 2024), {{1, {hours("40", "")}}, {2, {hours("40", "")}}});
        grant_confidential(true);
        session.on_window("PrintOSHAForm", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        session.on_preview("", [this](const report::PreviewRequest& r) {
            read_pages(r);
            previews_.push_back(pages_);
            return report::PreviewAnswer{.make_pdf = make_pdf_};
        });
    }
    static void grant_confidential(bool on) {
        Access_UserFile().UseFile();
        Access_UserFile().Clear();
        USR.USERID = UserID.view();
        const bool known = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
        if (!known) {
            (void)Access_UserFile().PrimeRecord();
            USR.USERID = UserID.view();
        }
        USR.ViewConfidential = on ? 1 : 0;
        ASSERT_EQ(known ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), data::Level::Benign);
    }
    // A case recorded through the employee's history form.
    void record_case(std::uint32_t employee, const std::string& number, const char* completed,
                     const char* classification, const char* type, int days_away = 0,
                     const std::function<void(WindowDriver&)>& more = {}) {
        PRE.EmployeeID = employee;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PREH = PREmpHstRecord{};
        PREH.EMPLOYEEID = employee;
        session.next_window("UpdatePREmpHst", [=](WindowDriver& f) {
            f.type("?PREH:TYPE", "Injury").type("?PREH:DESCRIPTION", "Cut hand " + number);
            f.choose("?SHEET1", "OSHA Reportable Injury or Illness Information");
            f.type("?PREH:CASENO", number)
                .type("?PREH:COMPLETIONDATE", completed)
                .type("?PREH:LOCATION", "Yard");
            f.choose("?LOC:CLASSIFICATION", classification).choose("?LOC:INJURYTYPE", type);
            if (days_away) f.type("?PREH:DAYSAWAY", std::to_string(days_away));
            if (more) more(f);
            f.press("?OK");
        });
        ASSERT_EQ(open("UpdatePREmpHst", framework::InsertRecord), framework::RequestCompleted);
    }
    void add_osha(const std::string& title, const std::function<void(WindowDriver&)>& script) {
        session.next_window("UpdateOshaLimits", [title, script](WindowDriver& d) {
            EXPECT_EQ(d.title(), "Adding an OSHA Report  (New)");
            d.type("?PRLIM:REPORTTITLE", title);
            script(d);
            d.press("?OK");
        });
        session.next_window("BrowseOSHALimits", [](WindowDriver& d) {
            d.press("?INSERT");
            d.close();
        });
        (void)open("BrowseOSHALimits");
    }
    void print_osha(int row) {
        previews_.clear();
        session.next_window("BrowseOSHALimits", [row](WindowDriver& d) {
            d.select_row("?BROWSE:1", row);
            d.press("?PRINT");
            d.close();
        });
        (void)open("BrowseOSHALimits");
    }
    static bool has(const std::vector<std::string>& page, const std::string& text) {
        return std::find(page.begin(), page.end(), text) != page.end();
    }
    std::vector<std::vector<std::vector<std::string>>> previews_;
    bool make_pdf_ = false;  // the previews answered with a PDF
};

TEST_F(OSHAFormsTest, FourteenCasesMakeTwoLogPagesAndTheSummaryCountsThemAll) {
    const char* kClasses[] = {"Death", "Days away from work", "Job transfer or restriction",
                              "Other recordable cases"};
    const char* kTypes[] = {"Injury",    "Skin disorder", "Respiratory condition",
                            "Poisoning", "Hearing loss",  "All other illnesses"};
    for (int n = 0; n < 14; ++n)
        record_case(static_cast<std::uint32_t>(n % 3 + 1), "24-" + std::to_string(100 + n),
                    ("03/" + std::to_string(n + 1) + "/24").c_str(), kClasses[n % 4], kTypes[n % 6],
                    n == 1 ? 12 : 0);
    record_case(1, "23-999", "12/30/23", "Death", "Injury");  // another year: not on this log
    add_osha("Log 2024", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?PRLIM:W2YEAR"), std::to_string(year_of(today())));
        d.type("?PRLIM:W2YEAR", "2024");
        d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
        EXPECT_TRUE(d.visible("?PRLIM:SELECTEDCHECKDATES"));
        d.check("?PRLIM:SELECTEDCHECKDATES", true);
    });
    print_osha(1);
    ASSERT_EQ(previews_.size(), 2u);  // the log, then the summary
    const auto& log = previews_[0];
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(has(log[0], "24-100"));
    EXPECT_TRUE(has(log[0], "12 days"));
    EXPECT_TRUE(has(log[1], "24-113"));
    EXPECT_FALSE(has(log[1], "23-999"));
    EXPECT_TRUE(has(log[0], "Page totals") && has(log[1], "Page totals"));
    const auto& summary = previews_[1];
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_TRUE(has(summary[0], "Year 2024"));
    // Deaths are cases 0, 4, 8, 12: four; days away total 12.
    const std::string hours =
        sql("SELECT printf('%.2f', SUM(\"RegHours\" + \"OvtHours\" + \"PremiumHours\" - \"VacationHours\" - "
            "\"SickHours\" - \"PensionHours\") / 100.0) FROM \"PRTrans\" WHERE \"PeriodEndDate\" >= 0");
    EXPECT_TRUE(has(summary[0], hours)) << hours;
    EXPECT_TRUE(has(summary[0], "4"));
    EXPECT_TRUE(has(summary[0], "12"));
    EXPECT_TRUE(has(summary[0], "Q 1"));
}

// The log as a PDF on each paper, rendered: the page is the paper's size turned, and each case's
// number, employee, date and place read on one line from left to right, under the form's heads.
TEST_F(OSHAFormsTest, TheLogRendersOnItsPaperWithEachCaseAcrossOneLine) {
    record_case(2, "24-31", "04/02/24", "Days away from work", "Injury", 3);
    record_case(3, "24-32", "05/09/24", "Other recordable cases", "Hearing loss");
    struct Paper {
        const char* choice;
        int width, height;  // pixels at 60 a inch
    };
    const Paper papers[] = {{"Letter 8\u00bd x 11", 660, 510}, {"Legal 8\u00bd x 14", 840, 510}};
    const std::string pdf = (company.folder() / "log.pdf").string();
    make_pdf_ = true;
    session.on_file_dialog("PDF File Name", pdf);
    session.always_message("View PDF?", "No");
    int row = 0;
    for (const Paper& paper : papers) {
        std::filesystem::remove(pdf);
        add_osha(std::to_string(row + 1) + " " + paper.choice, [&](WindowDriver& d) {  // listed in this order
            d.type("?PRLIM:W2YEAR", "2024");
            d.choose("?PRLIM:PAPER", paper.choice);
        });
        print_osha(++row);
        ASSERT_TRUE(std::filesystem::exists(pdf)) << paper.choice;
        std::string out;
        const std::string png = (company.folder() / ("log" + std::to_string(row))).string();
        ASSERT_EQ(run_and_capture({"pdftoppm", "-png", "-r", "60", "-singlefile", pdf, png}, out, true), 0)
            << out;
        ASSERT_EQ(run_and_capture({"python3", "-c",
                                   "import struct,sys;d=open(sys.argv[1],'rb').read(24);"
                                   "print(*struct.unpack('>II',d[16:24]))",
                                   png + ".png"},
                                  out),
                  0);
        EXPECT_EQ(out, std::to_string(paper.width) + " " + std::to_string(paper.height) + "\n")
            << paper.choice;
        std::string text;
        ASSERT_EQ(run_and_capture({"pdftotext", "-layout", pdf, "-"}, text, true), 0);
        const auto line_of = [&text](const std::string& what) {
            const std::size_t at = text.find(what);
            if (at == std::string::npos) return std::string();
            const std::size_t begin = text.rfind('\n', at) + 1;
            return text.substr(begin, text.find('\n', at) - begin);
        };
        EXPECT_NE(text.find("Log of Work-Related Injuries and Illnesses"), std::string::npos);
        for (const auto& [number, name, date] :
             {std::tuple{"24-31", "Bob Baker", "4/02/24"}, std::tuple{"24-32", "Cal Cole", "5/09/24"}}) {
            const std::string line = line_of(number);
            const std::size_t n = line.find(number), e = line.find(name), d = line.find(date),
                              y = line.find("Yard");
            EXPECT_TRUE(n < e && e < d && d < y && y != std::string::npos) << paper.choice << ": " << line;
        }
        EXPECT_NE(line_of("24-31").find("3 days"), std::string::npos);
    }
}

// Answers of their full length print whole on either paper: in a smaller face, and what even that
// cannot hold on a continuation sheet after the form, headed with the case, the employee and the
// item; every check box has its caption, and the layout check finds nothing on any page.
TEST_F(OSHAFormsTest, IncidentReportsPrintLongAnswersWhole) {
    std::string answer;  // 300 characters, the last words "lifted it down"
    while (answer.size() < 285) answer += "holding the load at shoulder height ";
    answer = answer.substr(0, 285) + " lifted it down";
    answer = answer.substr(answer.size() - 300);
    ASSERT_EQ(answer.size(), 300u);
    record_case(2, "24-7", "05/06/24", "Other recordable cases", "Skin disorder", 0, [&](WindowDriver& f) {
        for (const char* item : {"?PREH:PREINCIDENT", "?PREH:WHATHAPPENED", "?PREH:INJURYDESCRIPTION"})
            f.type(item, answer);
        f.type("?PREH:OBJECTSUBSTANCE", answer.substr(0, 100));
    });
    const std::string findings = (company.folder() / "findings.txt").string();
    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", findings.c_str(), 1), 0);
    int row = 0;
    for (const char* paper : {"Letter 8\u00bd x 11", "Legal 8\u00bd x 14"}) {
        core::ReportRun::clear_layout_findings();
        add_osha(std::to_string(row + 1) + " " + paper, [paper](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "Form 301 - Injury and Illness Incident Report");
            d.choose("?PRLIM:PAPER", paper);
        });
        print_osha(++row);
        ASSERT_EQ(previews_.size(), 1u) << paper;
        std::string shown;  // every text of every page, in order
        for (const auto& page : previews_[0])
            for (const std::string& t : page) shown += t + " ";
        EXPECT_NE(shown.find("lifted it down"), std::string::npos) << paper;
        for (const char* caption : {"Male", "Female", "Yes", "No", "Check if time cannot be determined"})
            EXPECT_TRUE(has(previews_[0][0], caption)) << paper << ": " << caption;
        if (previews_[0].size() > 1) {
            EXPECT_TRUE(has(previews_[0][1], "Continued: case 24-7, Bob Baker, item 14")) << paper;
        }
        std::string listed;
        for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) listed += f.line() + "\n";
        EXPECT_EQ(listed, "") << paper;
    }
    unsetenv("QALPR_LAYOUT_CHECK");
}

// A name, a case number, a job title and a description at their full widths: each prints whole on
// its row of the log (a smaller face, a second line where the row has room) and the layout check
// finds nothing.
TEST_F(OSHAFormsTest, TheLogPrintsWideEntriesWhole) {
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.FullName = "Wilhelmina Montgomery-Whitworth";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    const std::string description =
        "Laceration to the left forearm from the unguarded edge of a sheet metal duct";
    ASSERT_EQ(description.size(), 76u);
    record_case(2, "CASE-2026-0001", "04/02/24", "Days away from work", "Injury", 3,
                [&](WindowDriver& f) { f.type("?PREH:LOCATION", "North Ridgeville Township Yard 12"); });
    for (Access_PREmpHst().Set(); Access_PREmpHst().Next() == data::Level::Benign;)
        if (PREH.CaseNo.clip() == "CASE-2026-0001") {
            PREH.JobTitle = "Journeyman Sheet Metal Worker";
            PREH.Description = description;
            ASSERT_EQ(Access_PREmpHst().TryUpdate(), data::Level::Benign);
            break;
        }
    const std::string findings = (company.folder() / "findings.txt").string();
    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", findings.c_str(), 1), 0);
    int row = 0;
    for (const char* paper : {"Letter 8\u00bd x 11", "Legal 8\u00bd x 14"}) {
        previews_.clear();
        core::ReportRun::clear_layout_findings();
        add_osha(std::to_string(row + 1) + " " + paper, [paper](WindowDriver& d) {
            d.type("?PRLIM:W2YEAR", "2024");
            d.choose("?PRLIM:PAPER", paper);
        });
        print_osha(++row);
        ASSERT_FALSE(previews_.empty()) << paper;
        std::string shown;
        for (const std::string& t : previews_[0][0]) shown += t + " ";
        for (const std::string& whole :
             {std::string("Wilhelmina Montgomery-Whitworth"), std::string("CASE-2026-0001"),
              std::string("Journeyman Sheet Metal Worker")})
            EXPECT_TRUE(has(previews_[0][0], whole)) << paper << ": " << whole;
        EXPECT_NE(shown.find("unguarded edge of a sheet metal duct"), std::string::npos)
            << paper << ": " << shown;
        EXPECT_NE(shown.find("Laceration to the left forearm"), std::string::npos) << paper;
        std::string listed;
        for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) listed += f.line() + "\n";
        EXPECT_EQ(listed, "") << paper;
    }
    unsetenv("QALPR_LAYOUT_CHECK");
}

// Answers of 300 characters in the widest capitals: every word of items 14 to 16 prints once each,
// what the form cannot hold on as many continuation lines as it needs; the form carries the
// agency's OMB number.
TEST_F(OSHAFormsTest, IncidentReportsKeepEveryWordOfWideAnswers) {
    std::string answer;
    std::vector<std::string> words;
    for (int n = 1; answer.size() + 9 <= 300; ++n) {
        words.push_back(std::string("WMWMWM") + (n < 10 ? "0" : "") + std::to_string(n));
        answer += (answer.empty() ? "" : " ") + words.back();
    }
    answer += std::string(300 - answer.size() - 1, 'M').insert(0, " ");
    words.push_back(answer.substr(answer.rfind(' ') + 1));
    ASSERT_EQ(answer.size(), 300u);
    record_case(2, "24-7", "05/06/24", "Other recordable cases", "Skin disorder", 0, [&](WindowDriver& f) {
        for (const char* item : {"?PREH:PREINCIDENT", "?PREH:WHATHAPPENED", "?PREH:INJURYDESCRIPTION"})
            f.type(item, answer);
    });
    int row = 0;
    for (const char* paper : {"Letter 8\u00bd x 11", "Legal 8\u00bd x 14"}) {
        previews_.clear();
        add_osha(std::to_string(row + 1) + " " + paper, [paper](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "Form 301 - Injury and Illness Incident Report");
            d.choose("?PRLIM:PAPER", paper);
        });
        print_osha(++row);
        ASSERT_EQ(previews_.size(), 1u) << paper;
        EXPECT_TRUE(has(previews_[0][0], "Form approved OMB no. 1218-0176")) << paper;
        std::map<std::string, int> seen;
        for (const auto& page : previews_[0])
            for (const std::string& t : page)
                for (std::size_t at = 0; at < t.size();) {
                    const std::size_t end = std::min(t.find(' ', at), t.size());
                    if (end > at) ++seen[t.substr(at, end - at)];
                    at = end + 1;
                }
        for (const std::string& w : words) EXPECT_EQ(seen[w], 3) << paper << ": " << w;
    }
}

TEST_F(OSHAFormsTest, FormsNamingEmployeesNeedTheConfidentialRight) {
    record_case(2, "24-1", "04/02/24", "Days away from work", "Injury", 3);
    add_osha("Log", [](WindowDriver& d) {
        d.type("?PRLIM:W2YEAR", "2024");
        d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
    });
    grant_confidential(false);
    session.expect_message("Insufficient Access", "OK");
    print_osha(1);
    // The log is refused; the summary, counts only, still prints.
    ASSERT_EQ(previews_.size(), 1u);
    EXPECT_TRUE(has(previews_[0][0], "Year 2024"));
}

TEST_F(OSHAFormsTest, IncidentReportsBlankByDefinitionAndFromTheHistoryForm) {
    record_case(2, "24-7", "05/06/24", "Other recordable cases", "Skin disorder");
    add_osha("Blank", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form 301 - Injury and Illness Incident Report");
        EXPECT_FALSE(d.visible("?PRLIM:W2YEAR"));
        d.check("?PRLIM:PRIORYEAR", true);
    });
    print_osha(1);
    ASSERT_EQ(previews_.size(), 1u);
    ASSERT_EQ(previews_[0].size(), 1u);
    EXPECT_FALSE(has(previews_[0][0], "24-7"));
    EXPECT_TRUE(has(previews_[0][0], "Injury and Illness Incident Report"));

    // From the history form: that one entry, on the paper chosen, and the temporary definition gone.
    for (const bool right : {true, false}) {
        grant_confidential(right);
        previews_.clear();
        PREH.RECORDID = 1;
        ASSERT_EQ(Access_PREmpHst().TryFetch(PREH_KEYRECORDID), data::Level::Benign);
        PRE.EmployeeID = PREH.EMPLOYEEID;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        session.expect_message("Please Select Paper Size", "Legal");
        if (!right) session.expect_message("Insufficient Access", "OK");
        session.next_window("UpdatePREmpHst", [](WindowDriver& f) {
            f.choose("?SHEET1", "OSHA Reportable Injury or Illness Information");
            f.press("?PRINTOSHA");
            f.press("?CANCEL");
        });
        (void)open("UpdatePREmpHst", framework::ChangeRecord);
        if (right) {
            ASSERT_EQ(previews_.size(), 1u);
            ASSERT_EQ(previews_[0].size(), 1u);
            EXPECT_TRUE(has(previews_[0][0], "24-7"));
            EXPECT_TRUE(has(previews_[0][0], "Bob Baker"));
        } else {
            EXPECT_TRUE(previews_.empty());
        }
        EXPECT_EQ(sql("SELECT COUNT(*) FROM \"PRLimits\" WHERE \"ReportTitle\" = 'Temp'"), "0");
    }
}

}  // namespace
}  // namespace qal::reports::compliance::eeo::testing

namespace qal::reports::compliance::eeo::testing {
namespace {

TEST_F(OSHAFormsTest, TheSummaryCountsItsOwnDefinitionsCasesAloneOrAfterAnotherLog) {
    record_case(1, "24-1", "02/02/24", "Death", "Injury");
    record_case(2, "24-2", "03/03/24", "Other recordable cases", "Poisoning");
    add_osha("Ann only", [](WindowDriver& d) {
        d.type("?PRLIM:W2YEAR", "2024");
        d.choose("?PRLIM:SELECTEDEMPLOYEES", "Range");
        d.type("?PRLIM:EMPLOYEEFROM", "1").type("?PRLIM:EMPLOYEETO", "1");
    });
    add_osha("Everyone", [](WindowDriver& d) { d.type("?PRLIM:W2YEAR", "2024"); });
    // The log of everyone first; the summary of Ann's definition then counts one death, not two cases.
    print_osha(2);
    for (const auto& [id, deaths, others] : {std::tuple{"1", "1", "0"}, std::tuple{"2", "1", "1"}}) {
        previews_.clear();
        ReportFilter = std::string(id);
        (void)open("PrintOSHAForm300a");
        ASSERT_EQ(previews_.size(), 1u);
        const auto& page = previews_[0][0];
        const auto at = std::find(page.begin(), page.end(), "Number of Cases");
        ASSERT_NE(at, page.end());
        EXPECT_EQ(*(at + 1), deaths) << id;
        const auto other = std::find(page.begin(), page.end(), "(I)");
        ASSERT_NE(other, page.end());
        EXPECT_EQ(*(other + 1), others) << id;
    }
    // An id that names no definition prints nothing.
    previews_.clear();
    session.expect_message("Nothing to", "OK");
    ReportFilter = "999";
    (void)open("PrintOSHAForm300a");
    EXPECT_TRUE(previews_.empty());
}

}  // namespace
}  // namespace qal::reports::compliance::eeo::testing
