// The demo's forms-vendor step on a company the earlier demo steps set up and paid: the quarter's
// paychecks written to the scratch vendor folder, re-read by Python as the vendor lays them out.
#include <gtest/gtest.h>

#include <string>

#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/quarterly/vendor/DemoVendorExport.h"
#include "reports/quarterly/vendor/VendorFiles.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::quarterly::vendor::testing {
namespace {

using DemoVendorExportTest = qal::testing::DemoCompanyTest;

TEST_F(DemoVendorExportTest, HandsTheQuartersPaychecksToTheVendorFolder) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    ASSERT_TRUE(DemoVendorExport(report)) << report;
    const std::string data = join_path(join_path(DATAPATH, kDemoVendorFolder), kDataFile);
    // Kinds in the vendor's order, with their field counts.
    const char* script =
        "import sys\n"
        "w = {'VER': 4, 'DAT': 6, 'PIM': 8, 'CMP': 35, 'EMP': 50, 'GEN': 21, 'ESI': 13, 'ELI': 13}\n"
        "ks = []\n"
        "for l in open(sys.argv[1], 'rb').read().decode().split('\\r\\n')[:-1]:\n"
        "    f = l.split('\\t'); assert len(f) == w[f[0]], l\n"
        "    ks.append(f[0]) if not ks or ks[-1] != f[0] else None\n"
        "print(' '.join(ks[:5]))\n";
    std::string out;
    ASSERT_EQ(run_and_capture({"python3", "-c", script, data}, out, true), 0) << out;
    EXPECT_EQ(out, "VER DAT PIM CMP EMP\n");
}

}  // namespace
}  // namespace qal::reports::quarterly::vendor::testing
