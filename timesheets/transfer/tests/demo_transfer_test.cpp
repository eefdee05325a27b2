// The demo's time transfer on a company the earlier demo steps set up and paid: the time clock's
// file imported into a batch with the daily rule, the three exports in the output folder, and
// the timesheet CSV giving back every line in a second batch, and a handcheck file's check in a
// third, and a time-off file's remaining hours in the employees.
#include <gtest/gtest.h>

#include <string>

#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/runtime/files.h"
#include "platform/siblings/posting/demo_posting.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"
#include "timesheets/transfer/DemoTransfer.h"

namespace qal::transfer {
namespace {

using DemoTransferTest = qal::testing::DemoCompanyTest;

TEST_F(DemoTransferTest, ImportsExportsAndReadsTheExportBack) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    ASSERT_TRUE(DemoTransfer(report)) << report;
    EXPECT_NE(report.find("lines read back"), std::string::npos) << report;
    EXPECT_NE(report.find("1 handcheck imported"), std::string::npos) << report;
    EXPECT_NE(report.find("remaining time off of"), std::string::npos) << report;
    // the hours went in through the import window, nothing posted: the batches keep their lines
    long vacation = 0;
    auto& emp = Access_PREmp();
    for (emp.Set(PRE_KEYEMPLOYEEID); emp.Next() == data::Level::Benign;)
        if (PRE.VacEarned == 56.5) ++vacation;
    EXPECT_EQ(vacation, 1);
    std::string again;
    EXPECT_TRUE(DemoTransfer(again)) << again;  // a second run leaves the company as it is
    EXPECT_NE(again.find("on file already"), std::string::npos) << again;
}

}  // namespace
}  // namespace qal::transfer
