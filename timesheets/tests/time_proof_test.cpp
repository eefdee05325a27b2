// The batch proof listing end to end: a batch's listing to PDF with its pages read back, the
// export rows of every block, the limits, the empty batch and the employee summary.
#include <filesystem>

#include "core/PDFToolsClass.h"
#include "core/ReportRun.h"
#include "timesheets/PrintTimeProof.h"
#include "timesheets/tests/time_proof_fixture.h"

namespace qal::timesheets::testing {
namespace {

namespace fs = std::filesystem;

const std::string kDashes(43, '-');
const std::string kRule(227, '-');

int pdf_pages(const std::string& pdf) {
    core::PDFToolsClass t;
    t.Init();
    if (t.Read(pdf) != 0) return -1;
    return t.PageCount();
}

TEST_F(TimeProofTest, TaggedBatchesPrintToPdfWithTheirBlocksAndTotals) {
    add_company();
    const auto id = add_definition("Weekly proof");
    tag(1);
    tag(2);
    ReportFilter = std::to_string(id);
    const fs::path pdf = company.folder() / "proof.pdf";
    std::vector<std::vector<std::string>> pages;
    session.on_window("PrintTimeProof", run_to_end);
    session.on_preview("", [&](const report::PreviewRequest& r) {
        for (const std::string& p : *r.pages) pages.push_back(page_texts(p));
        return report::PreviewAnswer{.make_pdf = true};
    });
    session.on_file_dialog("PDF File Name and Location", pdf.string());
    session.expect_message("View PDF?", "No");
    EXPECT_EQ(open("PrintTimeProof"), framework::RequestCompleted);

    // The batches on the first page, the summary on a page of its own.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pdf_pages(pdf.string()), 2);
    const auto& first = pages[0];
    for (const char* text :
         {"Test Company", "Payroll Batch Proof Listing", "Batch:", "Week 11", "(1) Ann Lee",
          "Pay Type: Check", "HANDCHECK", "VOID", "Main Street Bridge", "Vacation", "Employee Totals",
          "Batch Totals", "Handcheck Totals", "Checksum", "This batch contains no entries!", "Page:"})
        EXPECT_TRUE(any_page_has({first}, text)) << text;
    EXPECT_TRUE(any_page_has({first}, "* Rate is different from pay rate in employee file."));
    EXPECT_TRUE(any_page_has({pages[1]}, "* Ann Lee"));
    EXPECT_TRUE(
        any_page_has({pages[1]}, "Limit for regular hours in the System Setup is set for 40 hours/week."));
    EXPECT_EQ(PDFFILENAME, pdf.string());
}

TEST_F(TimeProofTest, ExportRowsFollowEveryBand) {
    add_company();
    const auto id = add_definition("Weekly proof");
    tag(1);
    tag(2);
    run_listing(id);
    const std::vector<std::string> rows = export_rows();
    const std::vector<std::string> expected = {
        "Test Company",
        "Batch Proof Listing",
        "",
        "Batch: 1 Week 11",
        "",
        // Cy's void: no lines, an employee totals row of zeros.
        "(3) Cy Dunn\t\t\t\tCheck#\t4400\tCheck Date\t03/06/26\t\t" + kDashes + " VOID " + kDashes,
        "Period End:\t03/07/26\t# of Postings:\t1\tReg Hrs:\t30.00\tOvt "
        "Hrs:\t0.00\tTaxable:\t540.00\tNon-Tax:\t0.00"
        "\tNet Pay:\t490.00",
        "Federal:\t30.00\tSoc "
        "Sec:\t20.00\tMedicare:\t0.00\tState:\t0.00\tLocal:\t0.00\tSDI:\t0.00\tDeductions:\t10.00",
        "Employee Totals\t\t\t\t\tReg Hrs:\t0.00\tOvt Hrs:\t0.00\tPrem Hrs:\t0.00\tTotal Hours:\t0.00\tTotal "
        "Gross:\t0.00",
        "",
        kRule,
        "",
        // Ann's timesheet: the G/L line left-justified with its "A", the vacation title for its
        // description, the deduction negative and out of the gross.
        "(1) Ann Lee",
        "\tRegular\t\tOvertime\t\t\t\t\t\t\t\tCraft\tWorkers Comp",
        "Date\tHours\tRate\tHours\tRate\tGross\tDistribution\t\tDescription\t\tFringe\tCode\tID\tRate\tLocali"
        "ty",
        "03/10/26\t40.00\t25.00\t2.00\t0.00\t1,000.00\tJ-100  100-200\t\tMain Street Bridge\t\t\t\t\t0.00\t",
        "03/11/26\t8.00\t25.00\t0.00\t0.00\t200.00\t6100A\t\tVacation\t\t\t\t\t0.00\t",
        "03/11/26\t0.00\t0.00\t0.00\t0.00\t-25.00\tA\t\tDeduction 7 (Dues)\t\t\t\t\t0.00\t",
        "Employee Totals\t\t\t\t\tReg Hrs:\t48.00\tOvt Hrs:\t2.00\tPrem Hrs:\t0.00\tTotal "
        "Hours:\t50.00\tTotal Gross:"
        "\t1,200.00",
        "",
        kRule,
        "",
        // Bo's handcheck with its line.
        "(2) Bo Park\t\t\t\tCheck#\t5001\tCheck Date\t03/15/26\t\t" + kDashes + " HANDCHECK " + kDashes,
        "Period End:\t03/14/26\tReg Hrs:\t20.00\tOvt Hrs:\t0.00\tTaxable:\t400.00\tNon-Tax:\t0.00\tNet "
        "Pay:\t412.50",
        "Federal:\t40.00\tSoc "
        "Sec:\t31.00\tMedicare:\t0.00\tState:\t16.50\tLocal:\t0.00\tSDI:\t0.00\tDeductions:\t0.00"
        "\tTier II:\t0.00",
        "\tRegular\t\tOvertime\t\t\t\t\t\t\t\tCraft\tWorkers Comp",
        "Date\tHours\tRate\tHours\tRate\tGross\tDistribution\t\tDescription\t\tFringe\tCode\tID\tRate\tLocali"
        "ty",
        "03/12/26\t20.00\t20.00\t0.00\t0.00\t400.00\t6000A\t\t\t\t\t\t\t0.00\t",
        "Employee Totals\t\t\t\t\tReg Hrs:\t20.00\tOvt Hrs:\t0.00\tPrem Hrs:\t0.00\tTotal "
        "Hours:\t20.00\tTotal Gross:"
        "\t400.00",
        "",
        kRule,
        "",
        "\t\tBatch Totals\t\t\tHandcheck Totals\t\t\tChecksum",
        "\t\tRegular:\t68.00\t\t# of Checks:\t1\t\tJob Numbers:\t100",
        "\t\tOvertime:\t2.00\t\tNet Pay:\t412.50\t\tCost Codes:\t100200",
        "\t\tTotal Hours:\t70.00\t\tFederal Tax\t40.00\t\tAccount Numbers:\t12100",
        "\t\tTotal Gross:\t1,600.00\t\tState Tax:\t16.50",
        "",
        "Batch: 2 Nothing yet",
        "",
        "This batch contains no entries!",
        "",
        // The summary: Ann's 48 regular hours are 8 over a weekly period's 40.
        "\t\t",
        "Name\t\tNumber\tRegular\tOvertime\tGross",
        "* Ann Lee\t\t1\t48.00\t2.00\t1,200.00",
        "Bo Park\t\t2\t20.00\t0.00\t400.00",
        "* Note:\tLimit for regular hours in the System Setup is set for 40 hours/week.",
        "\t8.00 hours will be converted to overtime during posting.",
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(TimeProofTest, JobOrderListsTheJobsWithTheirTotals) {
    add_company();
    const auto id = add_definition("By job");
    PRLIM.PRINTORDER = "J";
    PRLIM.INCLUDEGL = 0;  // only the job line is left
    save_definition();
    tag(1);
    run_listing(id);
    const auto rows = export_rows();
    EXPECT_TRUE(has(rows, "Job J-100 Main Street Bridge"));
    EXPECT_TRUE(
        has(rows, "Ann Lee\t\tJ-100  100-200\t03/10/26\t40.00\t25.00\t\t2.00\t\t\t1,000.00\t\t\t\t\t"));
    EXPECT_TRUE(has(rows, "\t\tJob Totals:\t\t40.00\t\t\t2.00\t\t\t1,000.00"));
    EXPECT_FALSE(has(rows, "(1) Ann Lee"));  // no employee headings in job order
    // The void prints its block; the handcheck, whose only line is left out, does not.
    EXPECT_FALSE(has(rows, "(2) Bo Park\t\t\t\tCheck#\t5001\tCheck Date\t03/15/26\t\t" + kDashes +
                               " HANDCHECK " + kDashes));
    EXPECT_TRUE(has(
        rows, "(3) Cy Dunn\t\t\t\tCheck#\t4400\tCheck Date\t03/06/26\t\t" + kDashes + " VOID " + kDashes));
    // A handcheck whose lines are all left out still counts in the handcheck totals.
    EXPECT_TRUE(has(rows, "\t\tRegular:\t40.00\t\t# of Checks:\t1\t\tJob Numbers:\t100"));
}

TEST_F(TimeProofTest, EmployeesOutsideTheRangeLeaveAnEmptyBatch) {
    add_company();
    const auto id = add_definition("Nobody");
    PRLIM.SELECTEDEMPLOYEES = 1;
    PRLIM.EMPLOYEEFROM = 50;
    PRLIM.EMPLOYEETO = 60;
    save_definition();
    tag(1);
    const auto pages = run_listing(id);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(any_page_has(pages, "This batch contains no entries!"));
    EXPECT_TRUE(any_page_has(pages, "Employees from 50 to 60"));
    EXPECT_FALSE(has(export_rows(), "Name\t\tNumber\tRegular\tOvertime\tGross"));  // no summary
}

TEST_F(TimeProofTest, AnEmployeeListSelectsLinesOnly) {
    add_company();
    const auto id = add_definition("Listed");
    PRLIM.SELECTEDEMPLOYEES = 2;
    save_definition();
    for (std::uint32_t e : {1u, 4u}) {
        Access_LimList().Clear();
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = "EmployeeID";
        LL.Numeric = e;
        ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    }
    tag(1);
    const auto pages = run_listing(id);
    EXPECT_TRUE(any_page_has(pages, "Employees:"));
    const auto rows = export_rows();
    EXPECT_TRUE(has(rows, "(1) Ann Lee"));
    // Cy's void is listed though Cy is not on the list; Bo's handcheck is not, yet counts.
    EXPECT_TRUE(has(
        rows, "(3) Cy Dunn\t\t\t\tCheck#\t4400\tCheck Date\t03/06/26\t\t" + kDashes + " VOID " + kDashes));
    EXPECT_FALSE(has(rows, "(2) Bo Park\t\t\t\tCheck#\t5001\tCheck Date\t03/15/26\t\t" + kDashes +
                               " HANDCHECK " + kDashes));
    EXPECT_TRUE(has(rows, "\t\tRegular:\t48.00\t\t# of Checks:\t1\t\tJob Numbers:\t100"));
}

TEST_F(TimeProofTest, LinesOutsideTheLimitsSaySoAndMissingEmployeesAreListed) {
    add_company();
    const auto id = add_definition("Dates");
    PRLIM.SELECTEDDATES = 1;
    PRLIM.DATEFROM = day(20);
    PRLIM.DATETO = day(25);
    PRLIM.LOCALTAX = 1;
    save_definition();
    tag(1);
    run_listing(id);
    const auto rows = export_rows();
    // The void keeps the batch from saying it has nothing within the limits.
    EXPECT_FALSE(has(rows, "This batch contains no transactions within specified limits!"));
    EXPECT_TRUE(has(rows, "Active Employees Not Included In This Proof Listing"));
    EXPECT_TRUE(has(rows, "Di Adams"));
    EXPECT_FALSE(has(rows, "Ann Lee"));

    // Without the void the batch has nothing within the limits.
    add_batch(3, "Only time");
    add_header(301, 3, 4);
    add_line({301, 4, 1, "Job", "J-100", "8", 22, "176.00", day(10), 1});
    TAGQUE.free();
    tag(3);
    run_listing(id);
    EXPECT_TRUE(has(export_rows(), "This batch contains no transactions within specified limits!"));
}

TEST_F(TimeProofTest, RatesAreHiddenFromAUserWithoutTheRight) {
    add_company();
    USR.USERID = UserID.view();
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), data::Level::Benign);
    USR.ViewWageRatesRight = 0;
    ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
    const auto id = add_definition("No rates");
    tag(1);
    const auto pages = run_listing(id);
    EXPECT_TRUE(
        any_page_has(pages, "Rate and amount information are not shown due to insufficient user access."));
    EXPECT_FALSE(any_page_has(pages, "1,000.00"));
    const auto rows = export_rows();
    EXPECT_TRUE(
        has(rows, "03/10/26\t40.00\t\t2.00\t\t\tJ-100  100-200\t\tMain Street Bridge\t\t\t\t\t0.00\t"));
}

TEST_F(TimeProofTest, NothingTaggedAndNoMissingListPrintsNothing) {
    add_company();
    const auto id = add_definition("Nothing");
    ReportFilter = std::to_string(id);
    session.on_window("PrintTimeProof", run_to_end);
    session.expect_message("Your Limits have excluded all 3 records!", 1u);
    EXPECT_EQ(open("PrintTimeProof"), framework::RequestCompleted);
}

TEST_F(TimeProofTest, TrackedPremiumHoursTakeThePremiumBands) {
    add_company();
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
    SYS.TRACKPREMIUM = 1;
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    const auto id = add_definition("Premium");
    tag(1);
    // Under the layout check: the wider premium columns keep within the page, headings whole.
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    core::ReportRun::clear_layout_findings();
    const auto pages = run_listing(id);
    ::unsetenv("QALPR_LAYOUT_CHECK");
    for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) ADD_FAILURE() << f.line();
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(any_page_has(pages, "Prem Hrs:"));
    EXPECT_TRUE(any_page_has(pages, "Premium:"));
    const auto rows = export_rows();
    EXPECT_TRUE(has(rows, "\tRegular\t\tOvertime\t\tPremium\t\t\t\t\t\t\t\tCraft\tWorkers Comp"));
    EXPECT_TRUE(
        has(rows, "03/11/26\t8.00\t25.00\t0.00\t0.00\t0.00\t0.00\t200.00\t6100A\t\tVacation\t\t\t\t\t\t"));
    EXPECT_TRUE(
        has(rows,
            "Period End:\t03/14/26\tReg Hrs:\t20.00\tOvt Hrs:\t0.00\tPrem Hrs:\t0.00\tTaxable:\t400.00"
            "\tNon-Tax:\t0.00\tNet Pay:\t412.50"));
    EXPECT_TRUE(has(rows, "\t\tPremium:\t0.00\t\t\t\t\tAccount Numbers:\t12100"));
    EXPECT_TRUE(has(rows, "Name\t\tNumber\tRegular\tOvertime\tPremium\tGross"));
}

TEST_F(TimeProofTest, EachEmployeeCanStartANewPage) {
    add_company();
    const auto id = add_definition("Paged");
    PRLIM.WCREPORTTYPE = 1;
    PRLIM.PRINTORDER = "I";
    save_definition();
    add_header(104, 1, 4);
    add_line({104, 4, 1, "Job", "J-100", "8", 22, "176.00", day(10), 1});
    tag(1);
    const auto pages = run_listing(id);
    // Ann's timesheet on the first page with the void and the handcheck, Di's on the next, then
    // the summary.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(any_page_has({pages[1]}, "(4) Di Adams"));
    EXPECT_FALSE(any_page_has({pages[0]}, "(4) Di Adams"));
}

TEST(TimeProofRules, SummaryRowsPairTheColumns) {
    const std::vector<std::pair<int, int>> seven = {{0, 4}, {1, 5}, {2, 6}, {3, -1}};
    EXPECT_EQ(summary_rows(7), seven);
    EXPECT_TRUE(summary_rows(0).empty());
    const std::vector<std::pair<int, int>> one = {{0, -1}};
    EXPECT_EQ(summary_rows(1), one);
}

TEST(TimeProofRules, NameKeysAndChecksumNumbers) {
    EXPECT_EQ(proof_name_key("Van Dyke", "Al", ""), "VANDYKEAL");
    EXPECT_EQ(proof_name_key("Smith Jr.", "Bo", "Sr."), "SMITHBOSR.");
    EXPECT_EQ(proof_name_key("Smith", "Bo", "Sr."), "SMITHBO");
    EXPECT_EQ(checksum_number("J-100"), 100u);
    EXPECT_EQ(checksum_number("100-200"), 100200u);
    EXPECT_EQ(checksum_number("6100.10"), 6100u);
    EXPECT_EQ(checksum_number("ABC"), 0u);
    EXPECT_EQ(checksum_number(""), 0u);
}

}  // namespace
}  // namespace qal::timesheets::testing
