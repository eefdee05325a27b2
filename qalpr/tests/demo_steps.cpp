// The demo's steps run once, in order, as the host runs them, each saved for the tests of the step
// after it (see testing/module/demo_company.h). The test command runs this case before those tests.
#include <gtest/gtest.h>

#include <string>

#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/siblings/posting/demo_posting.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::testing {
namespace {

using DemoSteps = DemoCompanyTest;

TEST_F(DemoSteps, RunInOrderEachSavedForTheNextStepsTests) {
    if (saved_steps_folder().empty()) GTEST_SKIP() << "QALPR_DEMO_STEPS names no folder to save them in";
    ASSERT_TRUE(company.ok());
    const Step steps[] = {
        &setup::DemoPayrollOptions, &setup::DemoFederalTaxes,      &setup::DemoCodeDictionaries,
        &setup::DemoStateTaxes,     &setup::DemoUnionsAndPackages, &posting::DemoPosting,
        &employees::DemoEmployees,  &timesheets::DemoTimesheets,   &paychecks::DemoPaychecks};
    std::size_t done = 0;
    for (Step step : steps) {
        std::string report;
        ASSERT_TRUE(step(report)) << report;
        ASSERT_NO_FATAL_FAILURE(save_after(++done));
    }
}

}  // namespace
}  // namespace qal::testing
