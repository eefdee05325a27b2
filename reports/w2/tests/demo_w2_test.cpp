// The demo's year-end step on a company the earlier demo steps set up and paid: the quarter's
// unemployment wage report, the year's filing copies, W-3 and employee copies as PDFs, the
// employees' W-2s mailed, the electronic and CSV files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/DemoScratchFolder.h"
#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/quarterly/DemoQuarterEnd.h"
#include "reports/w2/DemoW2.h"
#include "reports/w2/W2Records.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::w2 {
namespace {

using DemoW2Test = qal::testing::DemoCompanyTest;

TEST_F(DemoW2Test, PrintsMailsAndFilesTheYearsW2s) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    ASSERT_TRUE(reports::quarterly::DemoQuarterEnd(report))
        << report;  // the SSN right and the staff's numbers
    // Under the layout check: the Cleveland locality whole in box 20 of every copy.
    const auto run = run_layout_checked(&DemoW2, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    for (const char* file :
         {"Unemployment Report.pdf", "W2 Report.pdf", "W3 Report.pdf", "W2 Employee Copies.pdf"})
        EXPECT_TRUE(file_exists(join_path(clip(PDFPATH), file))) << file << "\n" << report;
    EXPECT_GT(W2Run().COUNT, 0u);
    EXPECT_NE(report.find("electronic file"), std::string::npos) << report;
    // The electronic file itself: whole records, and its owner's alone.
    const std::string efile = join_path(core::DemoScratchFolder(), "W2" + W2Run().TAXYEAR + ".txt");
    const auto bytes = read_binary(efile);
    ASSERT_TRUE(bytes.result.ok()) << efile << "\n" << report;
    EXPECT_EQ(bytes.bytes.size() % 514, 0u);
    EXPECT_EQ(bytes.bytes.substr(0, 2), "RA");
    // The submitter: the contact's e-mail, no vendor code, no "." for a missing address line.
    EXPECT_EQ(bytes.bytes.substr(445, 40), "PAYROLL@EXAMPLE.COM" + std::string(21, ' '));
    EXPECT_EQ(bytes.bytes.substr(19, 4), "    ");
    EXPECT_NE(bytes.bytes.substr(94, 22), "." + std::string(21, ' '));
    // From 2026 the qualified overtime is box 12 code TT, which the file cannot carry yet.
    if (std::stoi(W2Run().TAXYEAR) >= 2026) {
        bool overtime = false;
        for (const W2Record& r : W2Run().W2Queue) {
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_NE(r.box14_desc[i].clip(), "Overtime");
                overtime = overtime || r.box12_code[i].clip() == "TT";
            }
        }
        if (overtime) {
            EXPECT_NE(report.find("Code TT has no place in the TY"), std::string::npos) << report;
        }
    }
    struct stat st {};
    ASSERT_EQ(::stat(efile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace qal::reports::w2
