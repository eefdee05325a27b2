// The demo's federal forms step on a company the earlier demo steps set up and paid: the quarter's
// Form 941 and the year's Forms 940 and 944, each a quarter-end definition printed from the list to its PDF.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/quarterly/forms/DemoFederalForms.h"
#include "reports/quarterly/forms/FederalForms.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::quarterly::forms::testing {
namespace {

using DemoFederalFormsTest = qal::testing::DemoCompanyTest;

TEST_F(DemoFederalFormsTest, PrintsTheQuartersForm941AndTheYearsForms940And944) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    // Under the layout check: every page of the federal returns with nothing cut, struck or printed over
    // another text.
    const auto run = run_layout_checked(&DemoFederalForms, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    EXPECT_FALSE(Forms().f941.L2.is_zero()) << report;
    // Each form printed from a quarter-end definition of its own report type, as the list's Print
    // hands it to the quarter-end server.
    for (const auto& [title, type] : {std::pair{"Demo Form 941", "1"}, std::pair{"Demo Form 940", "0"},
                                      std::pair{"Demo Form 944", "4"}}) {
        bool found = false;
        for (Access_PRLimits().Set(); Access_PRLimits().Next() == data::Level::Benign;)
            if (PRLIM.Report.clip() == "Quarter End" && PRLIM.ReportTitle.clip() == title) {
                found = true;
                EXPECT_EQ(PRLIM.STATEFEDERAL.clip(), type) << title;
                EXPECT_EQ(PRLIM.QUARTER, 4) << title;
                EXPECT_EQ(PRLIM.W2YEAR, 2026) << title;
            }
        EXPECT_TRUE(found) << title << "\n" << report;
    }
    EXPECT_NE(report.find("printed from the quarter-end list"), std::string::npos) << report;
    // The 944 prints without a typed line 6: its fractions of cents are worked out.
    for (const char* pdf : {kDemo941Pdf, kDemo940Pdf, kDemo944Pdf}) {
        const std::string file = join_path(clip(PDFPATH), pdf);
        ASSERT_TRUE(file_exists(file)) << file;
        std::string text;
        if (run_and_capture({"pdftotext", "-layout", file, "-"}, text) != 0) continue;  // no poppler here
        const std::string wanted = std::string(pdf) == kDemo941Pdf
                                       ? trim(format(Value(Forms().f941.L2), "@n-15.2"))
                                   : std::string(pdf) == kDemo940Pdf ? "Form 940-V"
                                                                     : "944";
        EXPECT_NE(text.find(wanted), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace qal::reports::quarterly::forms::testing
