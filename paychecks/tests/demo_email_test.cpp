// The demo's e-mail step on a company the earlier demo steps set up and paid: the direct-deposit
// vouchers of the check run mailed through a loopback SMTP server the step starts, each message
// read back from the server's folder, and every message logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/module_entry.h"
#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "paychecks/distribution/DemoEmailVouchers.h"
#include "platform/components/local_smtp_server.h"
#include "platform/data/globals.h"
#include "platform/data/records/EmailLog.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/siblings/posting/demo_posting.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::paychecks::testing {
namespace {

namespace fs = std::filesystem;

using DemoEmailTest = qal::testing::DemoCompanyTest;

TEST_F(DemoEmailTest, MailsTheDirectDepositVouchersOfTheCheckRun) {
    if (components::LocalSmtpServer::python().empty()) GTEST_SKIP() << "python3-aiosmtpd is not installed";
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    int vouchers = 0;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
        vouchers += PRTR.Paid == 1 && PRTR.CheckNo.clip().rfind("DD", 0) == 0;
    std::string report;
    // Under the layout check: the mailed vouchers and stubs with nothing cut, struck or printed over another
    // text.
    const auto run = run_layout_checked(&DemoEmailVouchers, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    EXPECT_NE(report.find("through the local SMTP server"), std::string::npos) << report;
    const fs::path folder = fs::path(PDFPATH) / "Demo Mail";
    int messages = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() != ".txt") continue;
        ++messages;
        std::ifstream in(e.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find("subject\tDirect Deposit Pay Voucher #"), std::string::npos) << text;
        EXPECT_NE(text.find("attachment\tVoucher #"), std::string::npos) << text;
        EXPECT_NE(text.find("Your direct deposit pay voucher for the pay period ending"), std::string::npos)
            << text;
    }
    EXPECT_GT(messages, 0) << report;
    EXPECT_LE(messages, vouchers) << report;
    EXPECT_EQ(static_cast<int>(Access_EmailLog().Records()), messages);
}

}  // namespace
}  // namespace qal::paychecks::testing
