// The demo's workers-compensation step on a company the earlier demo steps set up and paid: class
// codes given through the employee form, a week posted through the batch window, the quarter's
// audits printed to PDF, the state audit's pages holding the posted class.
#include <gtest/gtest.h>

#include <string>

#include "core/ReportServer.h"
#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/compliance/wcaudit/DemoWCAudit.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::reports::compliance::wcaudit::testing {
namespace {

using DemoWCAuditTest = qal::testing::DemoCompanyTest;

TEST_F(DemoWCAuditTest, PostsAWeekWithClassCodesAndPrintsTheQuartersAudits) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    // The session's pay period as the demo's payroll left it, a week after the one posted here.
    timesheets::PayPeriodEndDate = make_date(12, 19, 2026);
    std::string report;
    // Under the layout check: the audits with nothing cut, struck or printed over another text.
    const auto run = run_layout_checked(&DemoWCAudit, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    int lines = 0;
    for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;) {
        if (PRDET.WCID.clip() != "5403") continue;
        ++lines;
        EXPECT_EQ(PRDET.PeriodEndDate, make_date(12, 12, 2026)) << format_date(PRDET.PeriodEndDate, "@d2");
    }
    EXPECT_EQ(lines, 2 * 5);  // two employees, five days
    const std::string pdf = join_path(core::report_pdf_folder(), kDemoWCStatePdf);
    std::string text;
    ASSERT_EQ(run_and_capture({"pdftotext", "-layout", pdf, "-"}, text, true), 0) << text;
    EXPECT_NE(text.find("Workers Compensation Audit by State"), std::string::npos);
    EXPECT_NE(text.find("Carpentry"), std::string::npos) << text;
    EXPECT_TRUE(file_exists(join_path(core::report_pdf_folder(), kDemoWCEmployeePdf)));
}

}  // namespace
}  // namespace qal::reports::compliance::wcaudit::testing
