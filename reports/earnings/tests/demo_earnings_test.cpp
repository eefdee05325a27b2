// The demo's earnings and deduction reports on a company the earlier demo steps set up and paid:
// a PDF per earnings format and of the deduction report, and the 401k file in both styles.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/earnings/DemoEarningsReports.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::earnings::testing {
namespace {

using DemoEarningsTest = qal::testing::DemoCompanyTest;

TEST_F(DemoEarningsTest, PrintsEveryFormatTheDeductionReportAndBoth401kStyles) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    // Under the layout check: every earnings report with nothing cut, struck or printed over another text.
    const auto run = run_layout_checked(&DemoEarningsReports, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    const std::string folder = clip(PDFPATH);
    const std::pair<std::string, const char*> pdfs[] = {
        {demo_earnings_pdf("Detail"), "Earnings Detail Report"},
        {demo_earnings_pdf("W-2 Summary"), "Earnings W-2 Summary Report"},
        {demo_earnings_pdf("Transaction Distribution"), "Transaction Distribution"},
        {kDemoDeductionPdf, "Deduction Report - Combined Deductions"}};
    for (const auto& [pdf, title] : pdfs) {
        const std::string file = join_path(folder, pdf);
        ASSERT_TRUE(file_exists(file)) << file << "\n" << report;
        std::string text;
        ASSERT_EQ(run_and_capture({"pdftotext", "-layout", file, "-"}, text), 0)
            << "pdftotext (poppler-utils)";
        EXPECT_NE(text.find(title), std::string::npos) << pdf << "\n" << text;
    }
    // Both 401k files: the header and a row per employee of the year, as Python's csv module reads them.
    for (const auto& [style, fields] : {std::pair{1, 42}, std::pair{2, 19}}) {
        std::string why;
        const std::string path = demo_401k_file(style, why);
        ASSERT_FALSE(path.empty()) << why;
        const std::string file = kDemo401kFiles[style - 1];
        ASSERT_TRUE(file_exists(path)) << path;
        std::string out;
        ASSERT_EQ(run_and_capture({"python3", "-c",
                                   "import csv,sys\nr=list(csv.reader(open(sys.argv[1],newline='')))\n"
                                   "print(len(r), sorted(set(len(x) for x in r)))",
                                   path},
                                  out),
                  0);
        EXPECT_NE(out.find("[" + std::to_string(fields) + "]"), std::string::npos) << file << ": " << out;
        EXPECT_EQ(out.rfind("1 ", 0), std::string::npos) << file << " holds only its header";
    }
}

}  // namespace
}  // namespace qal::reports::earnings::testing
