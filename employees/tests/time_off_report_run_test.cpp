// The time-off report run end to end: saved through its list and form, previewed as page files,
// made into a PDF, run again on the same definition, cancelled, and with nothing to track.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/ReportRun.h"
#include "employees/PrintVacationReport.h"
#include "employees/tests/time_off_report_fixture.h"
#include "platform/data/records/LimList.h"
#include "platform/report/page_renderer.h"

namespace qal::employees::test {
namespace {

namespace fs = std::filesystem;

bool has_row(const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

std::string first_bytes(const fs::path& file, std::size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
}

std::string own_pdf_name() {
    return PDFPATH + "/Time Off Report.pdf";
}

TEST_F(TimeOffReportTest, SavedDefinitionPrintsPagesAndPdfAndIsReused) {
    add_company();
    PDFFILENAME = "C:\\Reports\\Earnings.pdf";  // what another report left behind
    const fs::path pdf = company.folder() / "time-off.pdf";
    const fs::path png = company.folder() / "time-off-page1.png";
    std::vector<std::string> pages_seen;

    session.next_window("UpdateVacationReportLimits", [](framework::WindowDriver& d) {
        EXPECT_EQ(d.text("?PRLIM:INCLUDEOTHER"), "Sick Leave");  // the company's own title
        EXPECT_TRUE(d.checked("?PRLIM:INCLUDEFRINGES"));
        EXPECT_FALSE(d.visible("?PRLIM:EMPLOYEEFROM"));
        d.type("?PRLIM:REPORTTITLE", "Crew time off");
        d.check("?PRLIM:INCLUDEPERSONALDATA", true);
        d.check("?PRLIM:INCLUDEUNIONFRINGES", true);
        d.press("?OK");
    });
    session.on_window("PrintVacationReport", run_to_end);
    int previews = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        ++previews;
        pages_seen = *r.pages;
        if (previews == 1) {
            EXPECT_TRUE(report::render_png(r.pages->front(), png.string(), 110).ok);
            return report::PreviewAnswer{.make_pdf = true};
        }
        return report::PreviewAnswer{};
    });
    session.on_file_dialog("PDF File Name and Location", pdf.string());
    session.expect_message("View PDF?", "No");
    session.on_window("BrowseVacationReportLimits", [&](framework::WindowDriver& d) {
        d.press("?INSERT");
        ASSERT_EQ(d.rows("?BROWSE:1"), 1);
        EXPECT_EQ(d.cell("?BROWSE:1", 1, 1), "Crew time off");
        d.select_row("?BROWSE:1", 1);
        d.press("?PRINT");
        // The same saved definition again, without asking for a PDF this time.
        d.press("?PRINT");
        d.close();
    });
    open("BrowseVacationReportLimits");

    ASSERT_EQ(previews, 2);
    EXPECT_EQ(first_bytes(pdf, 5), "%PDF-");
    EXPECT_GT(fs::file_size(png), 1000u);
    for (const auto& page : pages_seen) EXPECT_FALSE(fs::exists(page)) << page;  // page files removed
    // The second run offered no PDF: nothing of the first run's choices was carried into it,
    // and the PDF name is the report's own.
    EXPECT_EQ(session.file_dialogs().size(), 1u);
    EXPECT_EQ(core::MAKEPDF, 0);
    EXPECT_EQ(EmailMe, 0);
    EXPECT_EQ(PDFFILENAME, own_pdf_name());
    const auto rows = export_rows();
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Test Company");
    EXPECT_EQ(rows[1], "Time Off Report");
    EXPECT_EQ(rows[3], "\t\t\t\t\tVacation\t\tSick Leave\t\tPension");
    EXPECT_EQ(rows[4],
              "Employee\tDate\tCheck Number\tCheck Date\tCharged "
              "Account\tHours\tAmount\tHours\tAmount\tHours\tAmount");
    const std::vector<std::string> body(rows.begin() + 5, rows.end());
    const std::vector<std::string> expected = {
        // Di took nothing and is listed because the definition asks for it; sorted by last name.
        "Di Adams",
        "Vacation\t3.0769 Hours per Pay Period\t\t40.13 Remaining",
        "Sick Leave\t8 Dollars every 2 Months\t\t0.00 Remaining",
        "Pension\tNo Accrual Defined\t\t0.00 Remaining",
        "\t\t\t\tTotals for Di Adams\t\t\t\t\t\t",
        "Ann Lee",
        "Vacation\t3.0769 Hours per Pay Period\t\t40.13 Remaining",
        "Sick Leave\t8 Dollars every 2 Months\t\t0.00 Remaining",
        "Pension\tNo Accrual Defined\t\t0.00 Remaining",
        "\t03/06/26\t1001\t03/13/26\tAccount 6100\t8.00\t200.00\t\t\t\t",
        "\t\t\t\tTotals for Ann Lee\t8.00\t200.00\t\t\t\t",
        "Bo Park Jr.",
        "Vacation\t3.0769 Hours per Pay Period\t\t40.13 Remaining",
        "Sick Leave\t8 Dollars every 2 Months\t\t0.00 Remaining",
        "Pension\tNo Accrual Defined\t\t0.00 Remaining",
        "\t03/06/26\tUnpaid\t\tJob J-100 Code 900-100   L\t\t\t\t\t2.00\t50.25",
        "\t03/13/26\tUnpaid\t\tAccount 6110\t\t\t4.00\t80.00\t\t",
        "\t\t\t\tTotals for Bo Park Jr.\t\t\t4.00\t80.00\t2.00\t50.25",
        "\t\t\t\tGrand Totals\t8.00\t200.00\t4.00\t80.00\t2.00\t50.25",
    };
    EXPECT_EQ(body, expected);  // Cy is inactive and left out
}

TEST_F(TimeOffReportTest, CancelAnswersCancelled) {
    add_company();
    ReportFilter = std::to_string(add_definition("All"));
    session.expect_message("CANCEL this Report", "Yes");
    session.on_window("PrintVacationReport", [](framework::WindowDriver& d) {
        d.press("?CANCEL");
        run_to_end(d);
    });
    EXPECT_EQ(open("PrintVacationReport"), framework::RequestCancelled);
    EXPECT_EQ(GLOBALRESPONSE, framework::RequestCancelled);
    EXPECT_TRUE(session.previews().empty());
}

TEST_F(TimeOffReportTest, PartialPreviewAfterCancelCompletes) {
    add_company();
    add_definition("First");
    ReportFilter = std::to_string(add_definition("Second"));
    for (int i = 0; i < 30; ++i) add_definition("Filler");  // keeps the run going after the pages are made
    session.expect_message("CANCEL this Report", "Yes");
    session.expect_message("Preview Report generated so far", "Yes");
    session.on_preview("", report::PreviewAnswer{});
    session.on_window("PrintVacationReport", [](framework::WindowDriver& d) {
        d.tick();  // the first 25 definitions: the report is made
        d.press("?CANCEL");
        run_to_end(d);
    });
    EXPECT_EQ(open("PrintVacationReport"), framework::RequestCompleted);
    EXPECT_EQ(session.previews().size(), 1u);
}

TEST_F(TimeOffReportTest, NothingTrackedSaysSoAndPrintsNoTimeOffTaken) {
    add_company();
    const auto id = add_definition("None ticked");
    PRLIM.INCLUDEFRINGES = PRLIM.INCLUDEOTHER = PRLIM.INCLUDETAXDEFERRED = 0;
    save_definition();
    ReportFilter = std::to_string(id);
    session.expect_message("Incomplete Setup", "OK");
    session.on_window("PrintVacationReport", run_to_end);
    session.on_preview("", report::PreviewAnswer{});
    EXPECT_EQ(open("PrintVacationReport"), framework::RequestCompleted);
    ASSERT_EQ(session.previews().size(), 1u);
    EXPECT_EQ(export_rows().size(), 5u);  // headings only: "No Time Off Taken" exports nothing
}

TEST_F(TimeOffReportTest, ListSelectionAndDatesLimitTheLines) {
    add_company();
    const auto id = add_definition("Bo in March");
    PRLIM.SELECTEDEMPLOYEES = 2;
    PRLIM.DATEFROM = make_date(3, 10, 2026);
    PRLIM.PRINTINACTIVE = 1;
    save_definition();
    for (std::uint32_t e : {2u, 3u}) {
        Access_LimList().Clear();
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = "EmployeeID";
        LL.Numeric = e;
        ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    }
    const auto lines = time_off_limit_lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "Includes Inactive Employees");
    EXPECT_EQ(lines[4], "Employees: (2) Bo Park Jr.      (3) Cy Dunn");

    ReportFilter = std::to_string(id);
    session.on_window("PrintVacationReport", run_to_end);
    session.on_preview("", report::PreviewAnswer{});
    open("PrintVacationReport");
    const auto rows = export_rows();
    EXPECT_TRUE(has_row(rows, "\t03/13/26\tUnpaid\t\tAccount 6110\t\t\t4.00\t80.00\t\t"));
    EXPECT_TRUE(has_row(rows, "\t\t\t\tGrand Totals\t\t\t4.00\t80.00\t\t"));  // Cy's line is before the 10th
}

// Executive employees are left out for a user without the executive right, and the limits say so.
TEST_F(TimeOffReportTest, ExecutivesOnlyForUsersWithTheRight) {
    add_company();
    PRE.EmployeeID = 1;  // Ann, with vacation taken
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    const auto id = add_definition("Everyone");
    for (const std::uint8_t right : {std::uint8_t{1}, std::uint8_t{0}}) {
        SCOPED_TRACE(int(right));
        EXECPR = right;
        PRLIM.LimitID = id;
        ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
        const auto lines = time_off_limit_lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Executive Payroll Records Excluded"),
                  right ? 0 : 1);
        ReportFilter = std::to_string(id);
        session.on_window("PrintVacationReport", run_to_end);
        session.on_preview("", report::PreviewAnswer{});
        open("PrintVacationReport");
        const auto rows = export_rows();
        EXPECT_EQ(has_row(rows, "Ann Lee"), right == 1);
        EXPECT_TRUE(has_row(rows, "Bo Park Jr."));
    }
}

TEST_F(TimeOffReportTest, LongEmployeeListsWrapAtBlanks) {
    for (std::uint32_t e = 1; e <= 23; ++e)
        add_employee({e, "Worker", ("Number" + std::to_string(e)).c_str()});
    const auto id = add_definition("Crew");
    PRLIM.SELECTEDEMPLOYEES = 2;
    save_definition();
    for (std::uint32_t e = 1; e <= 23; ++e) {
        Access_LimList().Clear();
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = "EmployeeID";
        LL.Numeric = e;
        ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    }
    const auto lines = time_off_limit_lines();
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[2], "All Timesheet Dates");
    EXPECT_EQ(lines[3], "");  // blank up to the fourth line
    EXPECT_TRUE(lines[4].starts_with("Employees: (1) Worker Number1 (2) Worker Number2"));
    for (std::size_t i = 4; i < lines.size(); ++i) EXPECT_LE(lines[i].size(), 100u) << lines[i];
    EXPECT_TRUE(lines[5].starts_with(" "));  // the rest starts with the blank it was cut at
    EXPECT_TRUE(lines.back().ends_with("(23) Worker Number23"));
}

TEST_F(TimeOffReportTest, FormShowsTheSelectionsControls) {
    add_employee({7, "Eve", "Moss"});
    session.next_window("UpdateVacationReportLimits", [](framework::WindowDriver& d) {
        d.choose("?PRLIM:SELECTEDEMPLOYEES", "Range");
        EXPECT_TRUE(d.visible("?PRLIM:EMPLOYEEFROM"));
        EXPECT_TRUE(d.visible("?CALLLOOKUP:EMPLOYEETO"));
        EXPECT_FALSE(d.visible("?EDITLIST"));
        d.type("?PRLIM:EMPLOYEEFROM", "7");
        d.focus("?PRLIM:EMPLOYEETO");  // an empty To takes the From
        EXPECT_EQ(d.text("?PRLIM:EMPLOYEETO"), "7");
        d.choose("?PRLIM:SELECTEDEMPLOYEES", "List");
        EXPECT_FALSE(d.visible("?PRLIM:EMPLOYEEFROM"));
        EXPECT_TRUE(d.visible("?EDITLIST"));
        d.type("?PRLIM:REPORTTITLE", "Listed");
        d.press("?OK");
    });
    EXPECT_EQ(open("UpdateVacationReportLimits", framework::InsertRecord), framework::RequestCompleted);
    Access_PRLimits().Set();
    ASSERT_EQ(Access_PRLimits().Next(), data::Level::Benign);
    EXPECT_EQ(PRLIM.Report.clip(), "Vacation Report");
    EXPECT_EQ(PRLIM.SELECTEDEMPLOYEES, 2);
    EXPECT_EQ(PRLIM.EMPLOYEETO, 7u);
    EXPECT_EQ(PRLIM.MODIFYDATE, today());
    EXPECT_EQ(PRLIM.USERID.clip(), UserID.str());
}

}  // namespace
}  // namespace qal::employees::test
