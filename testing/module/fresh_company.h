#pragma once
// Fixtures for the module's tests: a fresh company signed in, and a test fixture that runs
// procedures by name under a scripted session (windows, messages, report previews and
// save-file dialogs all answered by the script).
//
//   class UpdatePRSetupTest : public qal::testing::ModuleTest {};
//   TEST_F(UpdatePRSetupTest, SavesTheRate) {
//       session.on_window("UpdatePRSetup", [](WindowDriver& w) { w.type("?RATE", "1.5").press("?OK"); });
//       EXPECT_EQ(open("UpdatePRSetup", framework::ChangeRecord), framework::RequestCompleted);
//   }
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data/globals.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"

namespace qal::testing {

struct CompanyOptions {
    std::string user_id = "ADM";
    std::string company_id = "TEST";
    std::string company_name = "Test Company";
    std::string country = "USA";
    SuiteSettings settings{};
    // The company's data on this PostgreSQL server, in a schema of its own that goes with the
    // company; "" for the database file in the folder.
    std::string postgres_url;
};

// The test server's URL (QALPR_PG_URL), "" when the test command started none.
std::string test_server_url();

// A temporary company folder (data, control and INI paths in it) with the user signed in;
// the thread's connection is closed and the folder removed at the end.
class FreshCompany {
  public:
    explicit FreshCompany(const CompanyOptions& options = {});
    ~FreshCompany();
    FreshCompany(const FreshCompany&) = delete;
    FreshCompany& operator=(const FreshCompany&) = delete;

    bool ok() const { return error_ == 0; }
    int error() const { return error_; }  // sign_in's answer
    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path ini_file() const { return folder_ / "qalpr.ini"; }

  private:
    TempFolder folder_;
    TempFolder station_;  // the user's own folder: the key that seals passwords, kept apart
    std::string server_, schema_;
    int error_ = 0;
};

// A fresh company and a scripted session; at the end, fails the test on unused expectations,
// windows left open or anything unscripted the procedures asked.
class ModuleTest : public ::testing::Test {
  protected:
    explicit ModuleTest(const CompanyOptions& options = {});
    void TearDown() override;
    // Calls the procedure by name as the host does, with GLOBALREQUEST set; answers
    // GLOBALRESPONSE. Unscripted windows or messages fail the test with their text.
    int open(const std::string& procedure, int request = framework::NoRequest);

    FreshCompany company;
    framework::ScriptedSession session;

  private:
    SessionScope scope_{session};
};

}  // namespace qal::testing
