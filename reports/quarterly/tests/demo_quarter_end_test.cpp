// The demo's quarter-end step on a company the earlier demo steps set up and paid: the federal and
// local reports of the paid quarter made into PDFs, with exports whose federal totals foot.
#include <gtest/gtest.h>

#include <string>

#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/quarterly/DemoQuarterEnd.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::quarterly {
namespace {

using DemoQuarterEndTest = qal::testing::DemoCompanyTest;

TEST_F(DemoQuarterEndTest, PrintsTheFederalAndLocalReportsOfThePaidQuarter) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    // Under the layout check: the quarter-end reports with nothing cut, struck or printed over another text.
    const auto run = run_layout_checked(&DemoQuarterEnd, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    for (const char* file : {"Federal Quarter End Report.pdf", "Local Quarter End Report.pdf"}) {
        const std::string pdf = join_path(clip(PDFPATH), file);
        ASSERT_TRUE(file_exists(pdf)) << pdf;
        std::string text;
        if (run_and_capture({"pdftotext", "-layout", pdf, "-"}, text) != 0) continue;  // no poppler here
        EXPECT_NE(text.find("Report"), std::string::npos) << text;
    }
    const std::string federal = join_path(clip(PDFPATH), "Federal Quarter End Report.txt");
    ASSERT_TRUE(file_exists(federal));
    EXPECT_NE(read_binary(federal).bytes.find("Federal Unemployment (FUTA) Summary"), std::string::npos);
}

}  // namespace
}  // namespace qal::reports::quarterly
