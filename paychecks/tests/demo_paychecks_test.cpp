// The demo's paychecks through the printing window, on a company the earlier demo steps set up
// and paid through the timesheet windows: the checks and vouchers printed, a PDF per payment, the
// run posted with the ledger balanced, the check register printed to a PDF and one pay stub
// reprinted to a PDF.
#include "paychecks/DemoPaychecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/module_entry.h"
#include "core/tests/pdf_test_files.h"
#include "employees/DemoEmployees.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLLimits.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/demo_posting.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/fresh_company.h"
#include "timesheets/DemoTimesheets.h"

// Fontconfig (behind cairo's text) keeps its configuration for the life of the process.
extern "C" __attribute__((weak, used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libcairo.so\n";
}

namespace qal::paychecks::testing {
namespace {

namespace fs = std::filesystem;

class DemoPaychecksTest : public ::testing::Test {
  protected:
    DemoPaychecksTest() {
        core::register_core_procedures();
        PDFPATH = (company.folder() / "PDF").string();
        fs::create_directories(PDFPATH);
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        for (auto right : {&UserFileRecord::WCCodeRight, &UserFileRecord::LiabilityCodeRight,
                           &UserFileRecord::CertifiedCodeRight, &UserFileRecord::BillingCraftRight,
                           &UserFileRecord::ViewWageRatesRight, &UserFileRecord::SetupChangeRight,
                           &UserFileRecord::EmployeeAccess, &UserFileRecord::ShowPayInfo,
                           &UserFileRecord::PostTimesheetsRight})
            USR.*right = 1;
        EXPECT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    }
    ~DemoPaychecksTest() override { PDFPATH.clear(); }

    // The demo's steps before this one, as the host runs them.
    void set_up_company() {
        using Step = bool (*)(std::string&);
        for (Step step : {&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                          &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                          &employees::DemoEmployees, &timesheets::DemoTimesheets}) {
            std::string report;
            ASSERT_TRUE(step(report)) << report;
        }
    }
    static int count(std::uint8_t paid) {
        int n = 0;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
            n += PRTR.Paid == paid;
        return n;
    }
    static Decimal ledger_balance() {
        Decimal total;
        for (Access_GLTrans().Set(); Access_GLTrans().Next() == data::Level::Benign;) total += GLT.Amount;
        return total;
    }

    qal::testing::FreshCompany company;
    ScriptedMessages nobody;  // anything the demo does not answer itself fails
    SessionScope scope{nobody};
};

TEST_F(DemoPaychecksTest, PrintsPaysAndPostsThePayrollThenPrintsTheRegister) {
    ASSERT_TRUE(company.ok());
    set_up_company();
    const int unpaid = count(0);
    ASSERT_GT(unpaid, 0);
    std::string report;
    ASSERT_TRUE(DemoPaychecks(report)) << report;

    // Every posted paycheck is paid, numbered, and dated with the run's check date.
    EXPECT_EQ(count(0), 0) << report;
    EXPECT_EQ(count(1), unpaid) << report;
    std::set<std::string> numbers;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;) {
        EXPECT_FALSE(PRTR.CheckNo.clip().empty()) << PRTR.TransID;
        EXPECT_EQ(PRTR.CheckDate, make_date(12, 23, 2026)) << PRTR.TransID;
        numbers.insert(PRTR.CheckNo.clip());
    }
    // One file per check or voucher number, cut from the run's PDFs in the check folder.
    EXPECT_NE(report.find(std::to_string(numbers.size()) + " PDF files made, one per payment"), std::string::npos)
        << report;
    EXPECT_TRUE(ledger_balance().is_zero()) << report;
    EXPECT_NE(report.find("Ledger balance after the run: 0.00"), std::string::npos) << report;
    EXPECT_EQ(report.find("did not make one PDF file per payment"), std::string::npos) << report;

    // The register's definition is kept, and its PDF written.
    bool kept = false;
    for (Access_GLLimits().Set(); Access_GLLimits().Next() == data::Level::Benign;)
        kept = kept || GLL.ReportTitle.clip() == "Demo Check Register";
    EXPECT_TRUE(kept);
    const fs::path pdf = fs::path(PDFPATH) / "Demo Check Register.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << report;
    EXPECT_GT(fs::file_size(pdf), 1000u);

    // One pay stub reprinted to the demo folder, from the posted paycheck of the first check.
    const fs::path stub = fs::path(PDFPATH) / "Demo Pay Stub.pdf";
    ASSERT_TRUE(fs::exists(stub)) << report;
    EXPECT_NE(report.find("pay stub of check 1001 reprinted"), std::string::npos) << report;
    if (core::test::have_pdftotext()) {
        const std::string text = core::test::pdf_text(stub.string());
        EXPECT_NE(text.find("Payroll Check Stub Reprint Report"), std::string::npos) << text;
        EXPECT_NE(text.find("1001"), std::string::npos) << text;
    }

    // A second run finds the paychecks paid and changes nothing.
    const auto ledger_rows = Access_GLTrans().Records();
    report.clear();
    ASSERT_TRUE(DemoPaychecks(report)) << report;
    EXPECT_NE(report.find("paid already"), std::string::npos) << report;
    EXPECT_EQ(Access_GLTrans().Records(), ledger_rows);
}

TEST_F(DemoPaychecksTest, ARefusalEndsTheStepWithALineAndPaysNothing) {
    ASSERT_TRUE(company.ok());
    set_up_company();
    const int unpaid = count(0);
    const auto ledger_rows = Access_GLTrans().Records();
    PRREADONLY = 1;  // the printing window refuses to print
    std::string report;
    const bool ok = DemoPaychecks(report);
    PRREADONLY = 0;
    EXPECT_FALSE(ok) << report;
    EXPECT_NE(report.find("Paychecks: stopped: "), std::string::npos) << report;
    EXPECT_EQ(count(0), unpaid);
    EXPECT_EQ(Access_GLTrans().Records(), ledger_rows);
}

}  // namespace
}  // namespace qal::paychecks::testing
