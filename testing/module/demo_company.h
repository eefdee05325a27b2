#pragma once
// A fixture for the tests of the demo's steps: a fresh company with the demo's payroll
// administrator signed in, a PDF folder, and a session that answers nothing (the demo answers
// its own questions). Header only: the tests that use it link the module and core.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/AccessRights.h"
#include "core/module_entry.h"
#include "platform/data/globals.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/module/fresh_company.h"

namespace qal::testing {

class DemoCompanyTest : public ::testing::Test {
  protected:
    DemoCompanyTest() {
        core::register_core_procedures();
        PDFPATH = (company.folder() / "PDF").string();
        std::filesystem::create_directories(PDFPATH);
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        core::GrantEveryPayrollRight(USR);
        EXPECT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    }
    ~DemoCompanyTest() override { PDFPATH.clear(); }

    // Runs demo steps in order, as the host does; each must succeed.
    using Step = bool (*)(std::string&);
    static void run_steps(std::initializer_list<Step> steps) {
        for (Step step : steps) {
            std::string report;
            ASSERT_TRUE(step(report)) << report;
        }
    }

    FreshCompany company;
    ScriptedMessages nobody;  // anything the demo does not answer itself fails
    SessionScope scope{nobody};
};

}  // namespace qal::testing
