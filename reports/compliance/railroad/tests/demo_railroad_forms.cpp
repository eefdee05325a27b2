// The demo's railroad step on the company the earlier demo steps set up and paid: Form CT-1 with
// Form 945-A, and Form BA-3 with its G-440, each made into its PDF.
#include <gtest/gtest.h>

#include <string>

#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/compliance/railroad/DemoRailroadForms.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::compliance::railroad::testing {
namespace {

using DemoRailroadTest = qal::testing::DemoCompanyTest;

TEST_F(DemoRailroadTest, PrintsTheReturnAndTheBoardFormToPdfs) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    // Under the layout check: every caption and figure of the returns whole.
    const auto run = run_layout_checked(&DemoRailroadForms, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    const char* expected[] = {"Employer’s Annual Railroad Retirement Tax Return",
                              "Annual Record of Federal Tax Liability", "Form 945-A (Rev. 9-2006)",
                              "ANNUAL REPORT OF CREDITABLE COMPENSATION", "REPORT SPECIFICATIONS SHEET"};
    int n = 0;
    for (const char* pdf : kDemoRailroadPdfs) {
        const std::string file = join_path(clip(PDFPATH), pdf);
        ASSERT_TRUE(file_exists(file)) << file;
        std::string text;
        if (run_and_capture({"pdftotext", "-layout", file, "-"}, text) != 0) continue;  // no poppler here
        EXPECT_NE(text.find(expected[n++]), std::string::npos) << pdf << "\n" << text;
    }
}

}  // namespace
}  // namespace qal::reports::compliance::railroad::testing
