// The demo's employee listings step on a company the earlier demo steps set up and paid: the
// staff's photographs and the ID card logo are stored, and every report of the step makes its PDF.
#include <gtest/gtest.h>

#include <string>

#include "core/ReportServer.h"
#include "core/tests/pdf_test_files.h"
#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/runtime/files.h"
#include "platform/siblings/attachment_store.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/listings/DemoEmployeeListings.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::listings::testing {
namespace {

using DemoListingsTest = qal::testing::DemoCompanyTest;

TEST_F(DemoListingsTest, PhotographsLogoAndEveryReportToPdf) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    // Under the layout check: the listings, labels and ID cards with nothing cut, struck or printed over
    // another text.
    const auto run = run_layout_checked(&DemoEmployeeListings, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    // Three photographs and the logo, each with its stored file.
    int photos = 0, logos = 0;
    for (Access_Images().Set(IMG_KEYRECORDID); Access_Images().Next() == data::Level::Benign;) {
        if (IMG.Type.clip() == "Employee") ++photos;
        if (IMG.Type.clip() == "PRLimits") ++logos;
        if (IMG.Type.clip() == "Employee" || IMG.Type.clip() == "PRLimits") {
            EXPECT_FALSE(siblings::StoredAttachment(IMG.RECORDID).empty());
        }
    }
    EXPECT_EQ(photos, 3);
    EXPECT_EQ(logos, 1);
    for (const char* pdf : {"Demo Employee Listing.pdf", "Demo Employee Labels.pdf",
                            "Demo Employee ID Cards.pdf", "Demo Time Card.pdf", "Employee List.pdf"})
        EXPECT_TRUE(file_exists(join_path(core::report_pdf_folder(), pdf))) << pdf << "\n" << report;
    if (core::test::have_pdftotext()) {
        const std::string text =
            core::test::pdf_text(join_path(core::report_pdf_folder(), "Demo Time Card.pdf"));
        EXPECT_NE(text.find("SIGNED"), std::string::npos);
    }
}

}  // namespace
}  // namespace qal::reports::listings::testing
