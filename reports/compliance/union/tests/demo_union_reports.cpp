// The demo's union step on a company the earlier demo steps set up and paid: the month-end summary
// and detail, the weekly report, the fringe listing and the transaction listing printed to PDFs
// from definitions added through the lists' forms, their pages read back with pdftotext.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/compliance/union/DemoUnionReports.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::compliance::unions::testing {
namespace {

using DemoUnionReportsTest = qal::testing::DemoCompanyTest;

TEST_F(DemoUnionReportsTest, PrintsTheMonthsUnionReportsTheWeeksReportAndTheListings) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    // The step's reports under the layout check: nothing on their pages is cut, drawn over another
    // text or struck by a rule, and no figure is too wide for its picture.
    const auto run = run_layout_checked(&DemoUnionReports, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    struct Page {
        const char* pdf;
        const char* title;
        bool names_union = true;
    };
    for (const Page& p :
         {Page{kDemoUnionSummaryPdf, "Union Labor Summary"}, Page{kDemoUnionDetailPdf, "Union Detail Report"},
          Page{kDemoWeeklyUnionPdf, "Weekly Union Report"}}) {
        std::string text;
        ASSERT_EQ(run_and_capture({"pdftotext", "-layout", join_path(core::report_pdf_folder(), p.pdf), "-"},
                                  text, true),
                  0)
            << text;
        EXPECT_NE(text.find(p.title), std::string::npos) << p.pdf;
        if (p.names_union) {
            EXPECT_NE(text.find("Carpenters Local 101"), std::string::npos) << p.pdf << "\n" << text;
        }
    }
}

}  // namespace
}  // namespace qal::reports::compliance::unions::testing
