// The demo's certified step on the company the earlier steps set up and paid: its week printed on
// each government form with its statement of compliance, on the certification report and on the
// monthly progress report, every page as the layout check judges it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/ReportRun.h"
#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/compliance/certified/DemoCertified.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::compliance::certified::testing {
namespace {

using DemoCertifiedTest = qal::testing::DemoCompanyTest;

// Nothing on the pages is cut (the workers' whole numbers in their name column, each rate, day and
// total in its own column), drawn over another text or struck by a rule.
TEST_F(DemoCertifiedTest, PrintsTheWeekOnEveryFormWithoutLayoutFindings) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    const auto run = run_layout_checked(&DemoCertified, report);
    ASSERT_TRUE(run.ok) << report;
    for (const char* pdf : {"Demo Certified WH-347.pdf", "Demo Certified A-1-131.pdf",
                            "Demo Certified WH-347 Legacy.pdf", "Demo Certification Report.pdf"})
        EXPECT_TRUE(file_exists(join_path(PDFPATH, pdf))) << pdf << "\n" << report;
    EXPECT_EQ(run.findings, "");
}

}  // namespace
}  // namespace qal::reports::compliance::certified::testing
