#pragma once
// A fixture for the tests of the demo's steps: a fresh company with the demo's payroll
// administrator signed in, a PDF folder, and a session that answers nothing (the demo answers
// its own questions). Header only: the tests that use it link the module and core.
//
// A step's test starts where the demo stands after the steps before it. The test command runs the
// demo's steps once, saving the company after each in the folder QALPR_DEMO_STEPS names
// (save_after); a test then starts from a copy of the saved company (start_after), or, run without
// the folder, runs the earlier steps itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "core/AccessRights.h"
#include "core/ReportRun.h"
#include "core/module_entry.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/files.h"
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
        USR.FirstName = "Dana";  // as the host's demo adds its user
        USR.LastName = "Park";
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

    // A step run under the layout check: whether it succeeded, and what its reports' pages hold
    // that is cut, drawn over another text or struck by a rule (one line a finding; none wanted).
    struct CheckedStep {
        bool ok = false;
        std::string findings;
    };
    CheckedStep run_layout_checked(Step step, std::string& report) {
        CheckedStep run;
        if (setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1) != 0) return run;
        core::ReportRun::clear_layout_findings();
        run.ok = step(report);
        unsetenv("QALPR_LAYOUT_CHECK");
        for (const auto& f : core::ReportRun::layout_findings()) run.findings += f.line() + "\n";
        return run;
    }

    // The folder the test command keeps the saved companies in; empty when there is none.
    static std::filesystem::path saved_steps_folder() {
        const char* folder = std::getenv("QALPR_DEMO_STEPS");
        return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path();
    }
    static std::filesystem::path saved_after(std::size_t steps) {
        return saved_steps_folder() / ("after-" + std::to_string(steps));
    }

    // What the session the demo ran in holds beside the company's files: the fiscal period the
    // earlier steps opened. A test starting from a saved company starts in that session.
    static constexpr const char* kSessionFile = "demo-session";

    // The company as it stands, saved whole as the company after the demo's first `steps` steps.
    void save_after(std::size_t steps) {
        namespace fs = std::filesystem;
        data::close_thread_connection();  // the database file then holds everything
        const fs::path target = saved_after(steps);
        const fs::path partial = target.string() + ".partial";
        std::error_code ec;
        fs::remove_all(partial, ec);
        fs::create_directories(partial.parent_path(), ec);
        fs::copy(company.folder(), partial, fs::copy_options::recursive, ec);
        ASSERT_FALSE(ec) << partial << ": " << ec.message();
        std::ofstream(partial / kSessionFile) << CURRENTFISCALPERIOD << "\n";
        fs::remove_all(target, ec);
        const FileResult moved = replace_file(partial.string(), target.string());
        ASSERT_TRUE(moved.ok()) << target << ": " << moved.message;
        ASSERT_TRUE(data::open_company(company.folder().string()).ok());
    }

    // Brings the company to where the demo stands after `steps`, the demo's first steps in order.
    void start_after(std::initializer_list<Step> steps) {
        namespace fs = std::filesystem;
        const fs::path saved = saved_steps_folder().empty() ? fs::path() : saved_after(steps.size());
        std::error_code ec;
        if (saved.empty() || !fs::is_directory(saved, ec)) {
            ASSERT_NO_FATAL_FAILURE(run_steps(steps));
            return;
        }
        data::close_thread_connection();
        for (const auto& entry : fs::directory_iterator(company.folder())) fs::remove_all(entry.path());
        fs::copy(saved, company.folder(), fs::copy_options::recursive, ec);
        ASSERT_FALSE(ec) << saved << ": " << ec.message();
        std::ifstream session(company.folder() / kSessionFile);
        ASSERT_TRUE(session >> CURRENTFISCALPERIOD) << saved;
        session.close();
        fs::remove(company.folder() / kSessionFile, ec);
        ASSERT_TRUE(data::open_company(company.folder().string()).ok());
    }

    FreshCompany company;
    ScriptedMessages nobody;  // anything the demo does not answer itself fails
    SessionScope scope{nobody};
};

}  // namespace qal::testing
