// The railroad definitions and their dispatch, and the Board forms printed from the posted year:
// who may print them, what they print where, and the G-440 that follows each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>

#include "platform/data/globals.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/picture.h"
#include "reports/compliance/railroad/Ct1Figures.h"
#include "reports/compliance/railroad/RailroadDefinition.h"
#include "reports/compliance/railroad/RailroadModule.h"
#include "reports/compliance/railroad/tests/railroad_fixture.h"

namespace qal::reports::compliance::railroad::testing {
namespace {

namespace fs = std::filesystem;

void run_to_end(WindowDriver& d) {
    while (d.is_open()) d.tick();
}

class RailroadFormsTest : public RailroadTest {
  protected:
    void SetUp() override {
        post_year();
        ClearRailroadModule();
        capture_previews();
        for (const char* p : {"PrintFormBA3", "PrintFormBA6a", "PrintFormBA11", "PrintFormG440",
                              "PrintFormDC1", "PrintCT1", "PrintCT1_2", "Print945A1", "Print945A2"})
            session.on_window(p, run_to_end);
    }
    // Prints the definition from the list, as the user would.
    void print_from_list(const std::string& title) {
        session.next_window("BrowseRRLimits", [title](WindowDriver& d) {
            const int row = d.find_row("?BROWSE:1", 1, title);
            ASSERT_GT(row, 0);
            d.select_row("?BROWSE:1", row).press("?PRINT").press("?CLOSE");
        });
        EXPECT_EQ(open("BrowseRRLimits"), framework::RequestCompleted);
    }
    const Previewed* preview(std::string_view title) const {
        for (const auto& p : previewed)
            if (p.title == title) return &p;
        return nullptr;
    }
    static const report::PageText* find(const std::vector<report::PageText>& page, std::string_view text) {
        for (const auto& t : page)
            if (trim(t.text) == text) return &t;
        return nullptr;
    }
};

TEST_F(RailroadFormsTest, ANewDefinitionStartsAsTheFormSaysAndADc1WaitsForItsQuarter) {
    session.next_window("UpdateRRLimits",
                        [](WindowDriver& d) { d.type("?PRLIM:REPORTTITLE", "As it comes").press("?OK"); });
    EXPECT_EQ(open("UpdateRRLimits", framework::InsertRecord), framework::RequestCompleted);
    const PRLimitsRecord fresh = stored("As it comes");
    EXPECT_EQ(fresh.REPORTTYPE.clip(), "BA1");
    EXPECT_EQ(fresh.LABELFORMAT.clip(), "Annual");
    EXPECT_EQ(fresh.LOCALTAX, 0);  // "Secure Email"
    EXPECT_EQ(fresh.INCLUDEOTHER, 0);
    EXPECT_EQ(fresh.USERID.clip(), "ADM");
    EXPECT_EQ(fresh.DATEFROM, today());

    session.next_window("UpdateRRLimits", [](WindowDriver& d) {
        EXPECT_TRUE(d.enabled("?G440GROUP"));
        d.type("?PRLIM:REPORTTITLE", "DC-1 Q2").press("?PRLIM:REPORTTYPE:RADIO2");
        EXPECT_FALSE(d.enabled("?G440GROUP"));
        // OK without a quarter keeps the form open, on the first quarter.
        d.press("?OK");
        EXPECT_TRUE(d.is_open());
        d.press("?PRLIM:QUARTER:RADIO2").press("?OK");
    });
    EXPECT_EQ(open("UpdateRRLimits", framework::InsertRecord), framework::RequestCompleted);
    const PRLimitsRecord r = stored("DC-1 Q2");
    EXPECT_EQ(r.Report.clip(), "Railroad");
    EXPECT_EQ(r.QUARTER, 2);
    EXPECT_EQ(r.MODIFYDATE, today());
    EXPECT_EQ(r.W2YEAR, year_of(today()));
}

// A read-only user's writes are refused; printing and the CT-1 set-up stay open.
TEST_F(RailroadFormsTest, AReadOnlyUserPrintsButWritesNothing) {
    grant_confidential(true);
    add_definition("BA-6a 2024", "BA6");
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", 1u);
    session.next_window("BrowseRRLimits", [](WindowDriver& d) { d.press("?INSERT").press("?CLOSE"); });
    EXPECT_EQ(open("BrowseRRLimits"), framework::RequestCompleted);
    EXPECT_EQ(Access_PRLimits().Records(), 1);
    print_from_list("BA-6a 2024");
    EXPECT_NE(preview("PrintFormBA6a"), nullptr);
    EXPECT_NE(preview("PrintFormG440"), nullptr);
}

// The Board forms show full social security numbers: a user without the confidential right gets a
// message, no page and no G-440.
TEST_F(RailroadFormsTest, BoardFormsNeedTheConfidentialRight) {
    grant_confidential(false);
    add_definition("BA-3 2024", "BA3");
    session.expect_message("Confidential Information", 1u);
    print_from_list("BA-3 2024");
    EXPECT_TRUE(previewed.empty());
}

TEST_F(RailroadFormsTest, Ba3RowsAndTotalsOnEveryPageThenItsG440) {
    grant_confidential(true);
    add_definition("BA-3 2024", "BA3", [](WindowDriver& d) {
        d.type("?PRLIM:REFFROM", "50000").type("?PRLIM:REFTO", "40000").type("?PRLIM:FPFROM", "150");
        d.type("?PRLIM:JOBFROM", "12345").type("?PRLIM:FPTO", "7");
    });
    print_from_list("BA-3 2024");
    const Previewed* ba3 = preview("PrintFormBA3");
    ASSERT_NE(ba3, nullptr);
    ASSERT_EQ(ba3->pages.size(), 1u);
    const auto& page = ba3->pages[0];
    // Cy has paid checks but no prior figures: reported all the same.
    EXPECT_TRUE(has_text(page, "Cole, Cy"));
    EXPECT_TRUE(has_text(page, "Able, Ann M"));
    EXPECT_TRUE(has_text(page, "012-34-5630"));
    // Ann: 90,000.00 in March and May, 50,000.00 a month creditable, 40,000.00 maximum benefit.
    EXPECT_TRUE(has_text(page, "100,000.00"));
    EXPECT_TRUE(has_text(page, "80,000.00"));
    // Tier I and Tier II capped at the year's limits; the daily rate at its limit.
    EXPECT_TRUE(has_text(page, "168,600.00"));
    EXPECT_TRUE(has_text(page, "125,100.00"));
    EXPECT_TRUE(has_text(page, "150.00"));
    EXPECT_TRUE(has_text(page, "5"));  // record count: everyone paid
    for (const char* fixed :
         {"FORM APPROVED", "OMB NO. 3220-0008", "ANNUAL REPORT OF CREDITABLE COMPENSATION",
          "Form BA-3 (01-08)", "21-29", "118-122", "1   of   1"})
        EXPECT_TRUE(has_text(page, fixed)) << fixed;
    ASSERT_NE(preview("PrintFormG440"), nullptr);
    const RailroadState& m = RailroadModule();
    EXPECT_EQ(m.BOX10A.clip(), "X");
    EXPECT_EQ(m.BOX10A1.clip(), "X");
    EXPECT_EQ(m.BOX10E.clip(), "");
}

// Item 10 of the G-440 after each form; the BA-11 that finds nobody marks "not submitting".
TEST_F(RailroadFormsTest, TheSheetIsMarkedForTheFormItFollows) {
    grant_confidential(true);
    add_definition("BA-6a 2024", "BA6");
    add_definition("BA-11 2024", "BA1", [](WindowDriver& d) { d.choose("?PRLIM:LABELFORMAT", "Monthly"); });
    add_definition("BA-11 2023", "BA1", [](WindowDriver& d) { d.type("?PRLIM:W2YEAR", "2023"); });

    print_from_list("BA-6a 2024");
    const Previewed* ba6 = preview("PrintFormBA6a");
    ASSERT_NE(ba6, nullptr);
    // Dee hired on 7 March; Eve rehired on 2 April with her rehire date; ZIP cut to five.
    EXPECT_TRUE(has_text(ba6->pages[0], "03072024"));
    EXPECT_TRUE(has_text(ba6->pages[0], "04022024"));
    EXPECT_TRUE(has_text(ba6->pages[0], "66801"));
    EXPECT_FALSE(has_text(ba6->pages[0], "Able, Ann M"));
    EXPECT_EQ(RailroadModule().BOX10E.clip(), "X");
    EXPECT_EQ(RailroadModule().BOX10A.clip(), "");

    previewed.clear();
    print_from_list("BA-11 2024");
    const Previewed* ba11 = preview("PrintFormBA11");
    ASSERT_NE(ba11, nullptr);
    // The sample: Ann and Bob (leading zero) end in 30; twelve month amounts, March and May for Ann.
    EXPECT_TRUE(has_text(ba11->pages[0], "123-45-6730"));
    EXPECT_TRUE(has_text(ba11->pages[0], "012-34-5630"));
    EXPECT_FALSE(has_text(ba11->pages[0], "Cole, Cy"));
    EXPECT_TRUE(has_text(ba11->pages[0], "90,000.00"));
    EXPECT_EQ(RailroadModule().BOX10D.clip(), "X");
    EXPECT_EQ(RailroadModule().IAM2.clip(), "");

    previewed.clear();
    session.expect_message("Nothing to Print...", 1u);
    print_from_list("BA-11 2023");
    EXPECT_EQ(preview("PrintFormBA11"), nullptr);
    ASSERT_NE(preview("PrintFormG440"), nullptr);
    EXPECT_EQ(RailroadModule().IAM2.clip(), "X");
    // The next form's sheet starts without it.
    previewed.clear();
    print_from_list("BA-6a 2024");
    EXPECT_EQ(RailroadModule().IAM2.clip(), "");
}

// DC-1 of the second quarter: the paid checks of its unmarked periods. RUIA (45 U.S.C. 358, 20 CFR
// 345.301): each employee's compensation of each month up to the monthly compensation base, at
// the rate the Board notifies, both typed on the definition for the year; (e) = (c) x (d).
TEST_F(RailroadFormsTest, Dc1CountsEachMonthsCompensationUpToTheBase) {
    add_definition("DC-1 Q2", "DC1", [](WindowDriver& d) {
        d.press("?PRLIM:QUARTER:RADIO2");
        EXPECT_TRUE(d.enabled("?RUIAGROUP"));
        d.type("?LOC:RUIABASE", "2000.00").type("?LOC:RUIARATE", "2.15");
    });
    print_from_list("DC-1 Q2");
    const Previewed* dc1 = preview("PrintFormDC1");
    ASSERT_NE(dc1, nullptr);
    ASSERT_GE(dc1->pages.size(), 2u);
    // Period 5 (May) is marked: only April's and June's checks count, each employee's month at
    // most 2,000.00; some employee is paid more than that in both months.
    EXPECT_NE(
        sql("SELECT COUNT(*) FROM (SELECT EmployeeID FROM (SELECT EmployeeID, FPPaid, SUM(GrossPay) AS m "
            "FROM PRTrans WHERE Paid<>0 AND FPPaid IN (4,6) GROUP BY EmployeeID, FPPaid) WHERE m > 200000 "
            "GROUP BY EmployeeID HAVING COUNT(*) = 2)"),
        "0");
    const std::string subject =
        sql("SELECT SUM(MIN(m, 200000)) FROM (SELECT SUM(GrossPay) AS m FROM PRTrans WHERE Paid<>0 AND "
            "FPPaid IN (4,6) GROUP BY EmployeeID, FPPaid)");
    const Decimal c = Decimal::from_text(subject) / Decimal{100};
    const report::PageText* column_c = find(dc1->pages[0], trim(format(c, "@n-15.2")));
    ASSERT_NE(column_c, nullptr) << c.to_string();
    EXPECT_NEAR(column_c->y, 3417, 200);
    const Decimal e = (c * D("2.15") / Decimal{100}).rounded(2);
    EXPECT_TRUE(has_text(dc1->pages[0], trim(format(e, "@n-15.2")))) << e.to_string();
    EXPECT_TRUE(has_text(dc1->pages[0], "2nd QTR - 2024"));
    EXPECT_TRUE(has_text(dc1->pages[0], "EMPLOYER’S QUARTERLY REPOR OF CONTRIBUTIONS"));
    EXPECT_TRUE(has_text(dc1->pages[1], "2nd Quarter 2024"));
    EXPECT_TRUE(has_text(dc1->pages.back(), "Totals:"));
}

// The year's RUIA figures typed at one station are the company's: kept in its data, read by a
// second station whose own INI knows nothing of them; figures a station's INI kept before are
// taken over once and then the INI no longer decides.
TEST_F(RailroadFormsTest, Dc1FiguresAreTheCompanysForEveryStation) {
    add_definition("DC-1 Q2", "DC1", [](WindowDriver& d) {
        d.press("?PRLIM:QUARTER:RADIO2");
        d.type("?LOC:RUIABASE", "2000.00").type("?LOC:RUIARATE", "2.15");
    });
    EXPECT_EQ(sql("SELECT Year || '|' || MonthlyBase || '|' || Rate FROM PRRuia"), "2024|200000|2150");
    const std::string first_ini = INIPATH;
    const fs::path second = fs::path(::testing::TempDir()) / ("station-two-" + std::to_string(::getpid()));
    fs::create_directories(second);
    INIPATH = (second / "qalpr.ini").string();
    const RuiaYear read = read_ruia_year(2024);
    ASSERT_TRUE(read.base && read.rate);
    EXPECT_EQ(*read.base, D("2000.00"));
    EXPECT_EQ(*read.rate, D("2.15"));

    // 2023 as a station's INI kept it: taken over into the company's row, then the row decides.
    ASSERT_TRUE(
        IniFile(INIPATH).write("Railroad Unemployment", "Monthly Compensation Base 2023", "1900.00").ok());
    ASSERT_TRUE(IniFile(INIPATH).write("Railroad Unemployment", "Contribution Rate 2023", "2.5").ok());
    EXPECT_EQ(read_ruia_year(2023).rate.value_or(Decimal{}), D("2.5"));
    EXPECT_EQ(sql("SELECT MonthlyBase || '|' || Rate FROM PRRuia WHERE Year = 2023"), "190000|2500");
    ASSERT_TRUE(IniFile(INIPATH).write("Railroad Unemployment", "Contribution Rate 2023", "9.9").ok());
    EXPECT_EQ(read_ruia_year(2023).rate.value_or(Decimal{}), D("2.5"));
    INIPATH = first_ini;
    std::error_code ignored;
    fs::remove_all(second, ignored);
}

// Without the year's base and rate the DC-1 has no figure to report: refused, nothing printed.
TEST_F(RailroadFormsTest, Dc1WithoutTheYearsRuiaFiguresIsRefused) {
    add_definition("DC-1 Q2", "DC1", [](WindowDriver& d) { d.press("?PRLIM:QUARTER:RADIO2"); });
    session.expect_message("RUIA Figures Missing", 1u);
    session.always_message("NOTE...", 1u);
    print_from_list("DC-1 Q2");
    EXPECT_EQ(preview("PrintFormDC1"), nullptr);
}

// Form CT-1 made into a PDF: the figures inside their boxes at the current edition's places, Ann's
// Additional Medicare Tax withholding on line 6 (70,000.00 over the threshold, 630.00).
TEST_F(RailroadFormsTest, Ct1PdfPutsTheFiguresInTheirBoxes) {
    if (!fs::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "poppler-utils missing";
    pay_salary(4, 1, "90000.00", make_date(9, 13, 2024), make_date(9, 18, 2024), 9);
    RailroadState& m = RailroadModule();
    m.MODYEAR = 2024;
    m.MODCOMPANYNAME = "Prairie Short Line";
    (void)compute_ct1_figures(m);
    const fs::path pdf = company.folder() / "ct1.pdf";
    make_pdf_of = "PrintCT1";
    session.on_file_dialog("PDF File Name and Location", pdf.string());
    session.expect_message("View PDF?", "No");
    add_definition("CT-1 2024", "CT1");
    ReportFilter = "1";
    EXPECT_EQ(open("PrintCT1"), framework::RequestCompleted);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string xml = company.folder() / "ct1.html";
    ASSERT_EQ(std::system(("pdftotext -bbox '" + pdf.string() + "' '" + xml + "'").c_str()), 0);
    std::string text;
    {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(xml.c_str(), "r"), &std::fclose);
        ASSERT_TRUE(f);
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) text.append(buf, n);
    }
    // Every box of a word, in points from the page's top left.
    const auto boxes_of = [&text](const std::string& word) {
        const std::regex re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">" +
                            std::regex_replace(word, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                            "</word>");
        std::vector<std::pair<double, double>> at;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
            at.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
        return at;
    };
    // The edition's places (thousandths of an inch in the form area at 646, 500), typed from the form.
    struct Figure {
        std::string text;
        double x0, x1, y;
    };
    const Figure figures[] = {
        {trim(format(m.MODCT1LINECOMP[0].value(), "@n-15.2")), 4156, 5156, 3063},
        {trim(format(m.MODCT1LINETAX[0].value(), "@n-15.2")), 6188, 7388, 3063},
        {trim(format(m.MODCT1LINECOMP[2].value(), "@n-15.2")), 4156, 5156, 3573},
        {"70,000.00", 4156, 5156, 4583},
        {"630.00", 6188, 7388, 4583},
        {trim(format(m.MODCT1LINECOMP[5].value(), "@n-15.2")), 4156, 5156, 4916},
        {trim(format(m.MODCT1LINE11.value(), "@n-15.2")), 6188, 7388, 6084},
        {trim(format(m.MODCT1TOTALLIABILITY.value(), "@n-15.2")), 6188, 7388, 7084},
    };
    for (const Figure& f : figures) {
        bool in_box = false;
        for (const auto& [x, y] : boxes_of(f.text)) {
            const double mils_x = x / 72.0 * 1000 - 646, mils_y = y / 72.0 * 1000 - 500;
            in_box = in_box || (mils_x >= f.x0 - 50 && mils_x <= f.x1 && std::abs(mils_y - f.y) <= 120);
        }
        EXPECT_TRUE(in_box) << f.text << " at " << f.y;
    }
    for (const char* fixed :
         {"Cat.", "16006S", "OMB", "1545-0001", "Designee", "Employer’s", "withholding--"})
        EXPECT_FALSE(boxes_of(fixed).empty()) << fixed;
}

}  // namespace
}  // namespace qal::reports::compliance::railroad::testing
