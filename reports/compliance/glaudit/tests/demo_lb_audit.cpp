// The demo's general-liability step after the workers-compensation step posted its week: the
// quarter's audits by state and by job printed to PDF, the state audit's pages holding the posted
// liability class with its figures.
#include <gtest/gtest.h>

#include <string>

#include "core/ReportServer.h"
#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/compliance/glaudit/DemoLBAudit.h"
#include "reports/compliance/wcaudit/DemoWCAudit.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::compliance::glaudit::testing {
namespace {

using DemoLBAuditTest = qal::testing::DemoCompanyTest;

TEST_F(DemoLBAuditTest, PrintsTheQuartersLiabilityAuditsOfTheWeekWithClasses) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks,
                     &wcaudit::DemoWCAudit}));
    std::string report;
    // Under the layout check: the audits with nothing cut, struck or printed over another text.
    const auto run = run_layout_checked(&DemoLBAudit, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    const std::string pdf = join_path(core::report_pdf_folder(), kDemoGLStatePdf);
    std::string text;
    ASSERT_EQ(run_and_capture({"pdftotext", "-layout", pdf, "-"}, text, true), 0) << text;
    EXPECT_NE(text.find("General Liability Audit by State"), std::string::npos);
    EXPECT_NE(text.find("Contractors - Carpentry"), std::string::npos) << text;
    EXPECT_NE(text.find("1.250%"), std::string::npos) << text;
    EXPECT_TRUE(file_exists(join_path(core::report_pdf_folder(), kDemoGLJobPdf)));
}

}  // namespace
}  // namespace qal::reports::compliance::glaudit::testing
