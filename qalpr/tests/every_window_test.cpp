// Opens every window procedure of the module headless, on an empty company and on the demo
// company: a window that throws, fails to close or is missing a procedure it calls by name
// shows up here without a test of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/module_entry.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/framework/window_registry.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/fresh_company.h"

namespace qal {
namespace {

void add_user_with_every_right() {
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    for (auto right : {&UserFileRecord::WCCodeRight, &UserFileRecord::LiabilityCodeRight,
                       &UserFileRecord::CertifiedCodeRight, &UserFileRecord::BillingCraftRight,
                       &UserFileRecord::ViewWageRatesRight, &UserFileRecord::SetupChangeRight})
        USR.*right = 1;
    ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
}

// Every window, each on a company left as the previous windows left it.
std::vector<std::string> open_every_window() {
    std::vector<std::string> failures;
    const auto windows = framework::window_procedures();
    EXPECT_GT(windows.size(), 50u) << "the set-up windows are not registered";
    for (const auto& w : windows) {
        const auto run = framework::open_headless(w.name, framework::default_request(w.kind));
        if (!run.failure.empty()) failures.push_back(w.name + ": " + run.failure);
    }
    return failures;
}

class EveryWindowTest : public ::testing::Test {
  protected:
    EveryWindowTest() { core::register_core_procedures(); }
    qal::testing::FreshCompany company;
};

TEST_F(EveryWindowTest, OpensAndClosesOnAnEmptyCompany) {
    ASSERT_TRUE(company.ok());
    add_user_with_every_right();
    for (const auto& f : open_every_window()) ADD_FAILURE() << f;
}

TEST_F(EveryWindowTest, OpensAndClosesOnTheDemoCompany) {
    ASSERT_TRUE(company.ok());
    add_user_with_every_right();
    ScriptedMessages nobody;
    SessionScope scope(nobody);
    std::string report;
    ASSERT_TRUE(setup::DemoPayrollOptions(report)) << report;
    ASSERT_TRUE(setup::DemoFederalTaxes(report)) << report;
    ASSERT_TRUE(setup::DemoCodeDictionaries(report)) << report;
    ASSERT_TRUE(setup::DemoStateTaxes(report)) << report;
    ASSERT_TRUE(setup::DemoUnionsAndPackages(report)) << report;
    for (const auto& f : open_every_window()) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace qal
