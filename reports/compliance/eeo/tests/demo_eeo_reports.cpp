// The demo's EEO and OSHA step on the company the earlier steps set up and paid, with the week of
// class-coded time the workers' compensation step posts: the staff are classified through the
// employee form, the utilization reports print that week by trade, the EEO-1 counts what they
// posted, and the OSHA forms print the two cases the history form recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/ReportRun.h"
#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/compliance/eeo/DemoEEOReports.h"
#include "reports/compliance/wcaudit/DemoWCAudit.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::compliance::eeo::testing {
namespace {

using DemoEEOReportsTest = qal::testing::DemoCompanyTest;

TEST_F(DemoEEOReportsTest, ClassifiesTheStaffAndPrintsTheEEO1AndTheOSHAForms) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    // The week with class codes the demo posts before this step: the utilization reports' trades.
    ASSERT_TRUE(wcaudit::DemoWCAudit(report)) << report;
    // The step's reports under the layout check: nothing on their pages is cut, drawn over another
    // text or struck by a rule, and no figure is too wide for its picture.
    const auto run = run_layout_checked(&DemoEEOReports, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    // Each utilization report prints the class-coded week of the staff who worked it.
    for (const char* pdf : {"Demo Utilization.pdf", "Demo CC-257.pdf"}) {
        const std::string file = join_path(PDFPATH, pdf);
        ASSERT_TRUE(file_exists(file)) << pdf << "\n" << report;
        std::string text;
        if (run_and_capture({"pdftotext", "-layout", file, "-"}, text) != 0) continue;  // no poppler here
        EXPECT_NE(text.find("5403"), std::string::npos) << pdf << "\n" << text;
    }
    int classified = 0;
    for (Access_PREmp().Set(); Access_PREmp().Next() == data::Level::Benign;)
        if (!PRE.Sex.clip().empty() && !PRE.EEOCategory.value().is_zero()) ++classified;
    EXPECT_GT(classified, 0);
    int cases = 0;
    for (Access_PREmpHst().Set(); Access_PREmpHst().Next() == data::Level::Benign;)
        if (!PREH.CaseNo.clip().empty()) ++cases;
    EXPECT_EQ(cases, 2);
    for (const char* pdf :
         {"Demo EEO-1.pdf", "Demo OSHA Form 300.pdf", "Demo OSHA Form 300A.pdf", "Demo OSHA Form 301.pdf"})
        EXPECT_TRUE(file_exists(join_path(PDFPATH, pdf))) << pdf << "\n" << report;
    // Beside the company, and the folder the demo was started in left as it was.
    const std::string data_file =
        join_path(absolute_path(DATAPATH), "File1" + std::to_string(year_of(today())) + "0000001.txt");
    EXPECT_TRUE(file_exists(data_file)) << report;
    EXPECT_NE(report.find("EEO-1 data file written to " + data_file), std::string::npos) << report;
    EXPECT_FALSE(
        file_exists(join_path(current_folder(), "File1" + std::to_string(year_of(today())) + "0000001.txt")));
}

}  // namespace
}  // namespace qal::reports::compliance::eeo::testing
