// The demo's payroll summary step on a company the earlier demo steps set up and paid: both PDFs
// made, and the tagged federal totals agreeing with the posted paychecks.
#include <gtest/gtest.h>

#include <string>

#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "paychecks/summary/DemoPayrollSummary.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/demo_posting.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::paychecks::testing {
namespace {

using DemoSummaryTest = qal::testing::DemoCompanyTest;

TEST_F(DemoSummaryTest, PrintsBothFormatsAndTagsTheFederalDeposit) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    // Under the layout check: the summaries with nothing cut, struck or printed over another text.
    const auto run = run_layout_checked(&summary::DemoPayrollSummary, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    EXPECT_EQ(report.find("(differs)"), std::string::npos) << report;
    EXPECT_NE(report.find("Pay Federal Taxes: Total for Payment (Form 941)"), std::string::npos) << report;
    for (const char* pdf : {summary::kDemoDetailPdf, summary::kDemoSummaryPdf}) {
        const std::string file = join_path(clip(PDFPATH), pdf);
        ASSERT_TRUE(file_exists(file)) << file;
        std::string text;
        ASSERT_EQ(run_and_capture({"pdftotext", "-layout", file, "-"}, text), 0)
            << "pdftotext (poppler-utils)";
        EXPECT_NE(text.find("Payroll Summary Report"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace qal::paychecks::testing
