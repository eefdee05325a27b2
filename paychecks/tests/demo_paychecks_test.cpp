// The demo's paychecks through the printing window, on a company the earlier demo steps set up
// and paid through the timesheet windows: the checks and vouchers printed, a PDF per payment, the
// run posted with the ledger balanced, the check register printed to a PDF and one pay stub
// reprinted to a PDF; then a sample check on every stock format, each to its own PDF, with no
// run data changed.
#include "paychecks/DemoPaychecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "core/module_entry.h"
#include "core/tests/pdf_test_files.h"
#include "employees/DemoEmployees.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLLimits.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/demo_posting.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "testing/plant_file.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::paychecks::testing {
namespace {

namespace fs = std::filesystem;

class DemoPaychecksTest : public qal::testing::DemoCompanyTest {
  protected:
    // Where the demo stands before this step.
    void set_up_company() {
        ASSERT_NO_FATAL_FAILURE(
            start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                         &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                         &employees::DemoEmployees, &timesheets::DemoTimesheets}));
    }
    static int count(std::uint8_t paid) {
        int n = 0;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;) n += PRTR.Paid == paid;
        return n;
    }
    static Decimal ledger_balance() {
        Decimal total;
        for (Access_GLTrans().Set(); Access_GLTrans().Next() == data::Level::Benign;) total += GLT.Amount;
        return total;
    }

    // What a printing of checks could change: the paychecks' payment marks, the accounts' next
    // check numbers, the ledger, and the files in the check folder.
    struct RunData {
        std::map<std::int32_t, std::tuple<int, std::string, Day, std::string>> paychecks;
        std::map<std::string, std::string> next_checks;
        std::size_t ledger_rows = 0;
        std::map<std::string, std::string> check_files;
        bool operator==(const RunData&) const = default;
    };
    static RunData run_data() {
        RunData d;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
            d.paychecks[PRTR.TransID] = {PRTR.Paid, PRTR.CheckNo.clip(), PRTR.CheckDate,
                                         Decimal(PRTR.NetPay).to_string(2)};
        for (Access_GLMaster().Set(); Access_GLMaster().Next() == data::Level::Benign;)
            d.next_checks[GLM.Account.clip()] = Decimal(GLM.NextCheckNumber).to_string(0);
        d.ledger_rows = Access_GLTrans().Records();
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(CheckFileFolder(), ec))
            d.check_files[e.path().filename().string()] = read_binary(e.path().string()).bytes;
        return d;
    }
};

TEST_F(DemoPaychecksTest, PrintsPaysAndPostsThePayrollThenPrintsTheRegister) {
    ASSERT_TRUE(company.ok());
    set_up_company();
    const int unpaid = count(0);
    ASSERT_GT(unpaid, 0);
    std::string report;
    // Under the layout check: the register, the paychecks and a sample on every stock, nothing
    // cut, struck by a rule or printed over another text.
    const auto run = run_layout_checked(&DemoPaychecks, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");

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
    EXPECT_NE(report.find(std::to_string(numbers.size()) + " PDF files made, one per payment"),
              std::string::npos)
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

    // A sample check on every stock format, one PDF each, showing a check number and an amount
    // in words; printing them again uses no check number, stamps no paycheck and cuts no check file.
    const fs::path samples = company.folder() / "Sample checks";
    const std::vector<StockFormat> formats = StockFormats();
    EXPECT_GE(formats.size(), 14u);
    EXPECT_NE(report.find(std::to_string(formats.size()) + " sample checks, one per check format"),
              std::string::npos)
        << report;
    // An earlier printing's pass PDF and check file stand in the check folder.
    ASSERT_TRUE(qal::testing::plant_file(CheckFileFolder() + kChecksPdf, "the last printing's checks").ok());
    ASSERT_TRUE(qal::testing::plant_file(CheckFileFolder() + "Paycheck #1001.pdf", "check 1001").ok());
    const RunData before = run_data();
    ASSERT_EQ(before.check_files.size(), 2u);
    std::string again;
    EXPECT_TRUE(DemoSampleChecks(again)) << again;
    EXPECT_TRUE(run_data() == before) << again;
    std::set<std::string> pdfs;
    for (const auto& e : fs::directory_iterator(samples))
        if (e.path().extension() == ".pdf") pdfs.insert(e.path().filename().string());
    EXPECT_EQ(pdfs.size(), formats.size());
    for (const StockFormat& f : formats) {
        const fs::path one = samples / (f.name + ".pdf");
        ASSERT_TRUE(fs::exists(one)) << f.name;
        ASSERT_TRUE(core::test::have_pdftotext());
        const std::string text = core::test::pdf_text(one.string());
        EXPECT_TRUE(text.find("99999") != std::string::npos || text.find("00000") != std::string::npos)
            << f.name << ": " << text;
        EXPECT_NE(text.find("Ninety Nine Thousand Nine Hundred Ninety Nine and 99/100"), std::string::npos)
            << f.name << ": " << text;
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

    // The sample checks print with the payroll still unpaid and stamp none of it.
    const RunData before = run_data();
    std::string samples;
    EXPECT_TRUE(DemoSampleChecks(samples)) << samples;
    EXPECT_TRUE(run_data() == before) << samples;
    EXPECT_EQ(count(0), unpaid);
}

}  // namespace
}  // namespace qal::paychecks::testing
