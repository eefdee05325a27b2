// The demo's state wage file step on a company the earlier demo steps set up and paid, the Florida
// employee with them: the Florida file written from the quarter-end definition's Export, read
// back at the agency's positions.
#include <gtest/gtest.h>

#include <string>

#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/quarterly/DemoQuarterEnd.h"
#include "reports/quarterly/wagefiles/DemoStateWageFile.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::quarterly {
namespace {

using DemoStateWageFileTest = qal::testing::DemoCompanyTest;

TEST_F(DemoStateWageFileTest, WritesTheFloridaEmployeesQuarterAndRunsAgainOnTheSameCompany) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    ASSERT_TRUE(DemoQuarterEnd(report)) << report;  // the right to see Social Security numbers
    std::string why;
    const std::string file = wagefiles::DemoWageFilePath(why);
    ASSERT_FALSE(file.empty()) << why;
    for (int run = 0; run < 2; ++run) {
        report.clear();
        ASSERT_TRUE(wagefiles::DemoStateWageFile(report)) << report;
        ASSERT_TRUE(file_exists(file)) << report;
        const std::string bytes = read_binary(file).bytes;
        ASSERT_EQ(bytes.size(), 4u * 514) << report;
        const auto record = [&bytes](int n) { return bytes.substr(static_cast<std::size_t>(n) * 514, 512); };
        const auto at = [](const std::string& r, int first, int width) {
            return r.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(width));
        };
        EXPECT_EQ(at(record(0), 1, 2) + at(record(1), 1, 2) + at(record(2), 1, 2) + at(record(3), 1, 2),
                  "RARERSRT");
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(bytes.substr(static_cast<std::size_t>(n) * 514 + 512, 2), "\r\n");
        const std::string rs = record(2), rt = record(3);
        EXPECT_EQ(at(rs, 10, 9), "900000213");
        EXPECT_EQ(at(rs, 197, 6), "122026");
        // her paycheck of the payroll: 80 hours at 23.125, all under Florida's first 7,000.00
        EXPECT_EQ(at(rs, 203, 11), "00000185000");  // the quarter's gross
        EXPECT_EQ(at(rs, 214, 11), "00000185000");  // taxable
        EXPECT_EQ(at(rt, 10, 15), "000000000185000");
        EXPECT_EQ(at(rt, 481, 11), "00000004995");  // 2.7% of the taxable wages
        // The employer record gives the company's address.
        EXPECT_NE(record(1).find("1200 SUPERIOR AVENUE  CLEVELAND"), std::string::npos) << record(1);
    }
}

}  // namespace
}  // namespace qal::reports::quarterly
