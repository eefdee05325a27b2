// A printed check run beyond the plain case: figures past their fields, accounts the chart lacks,
// the funds transfer and the account-reconciliation export.
#include "platform/siblings/posting/tests/posting_test_support.h"

#include <functional>

#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PostLog.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/files.h"

namespace qal::posting::testing {
namespace {

using data::Level;

class CheckRun : public PostTimesheets {
  protected:
    void SetUp() override {
        PostTimesheets::SetUp();
        ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
        post();
        ASSERT_EQ(POSTTYPE, 99);
    }
    static Decimal account_total(const char* account) {
        Decimal sum;
        auto& gl = Access_GLTrans();
        gl.Set();
        while (gl.Next() == Level::Benign)
            if (GLT.Account.clip() == account) sum += GLT.Amount;
        return sum;
    }
};

TEST_F(CheckRun, AFigurePastItsFieldStopsTheRunAndNamesIt) {
    // Ann's prior gross is already at the top of its field: 2,000.00 more cannot be held.
    auto& pr = Access_PRPrior();
    (void)pr.PrimeRecord();
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    PRP.YTDFedGross = D("9999999999999.00");
    PRP.YTDFedGrossUser = D("9999999999999.00");
    ASSERT_EQ(pr.Insert(), Level::Benign);
    const auto rows = Access_GLTrans().Records();

    messages.expect("Check Run Not Posted", 1u);
    print_run(0);
    EXPECT_EQ(POSTTYPE, 0);
    ASSERT_FALSE(messages.seen().empty());
    EXPECT_NE(
        messages.seen().back().text.find("Figure PRP:YTDFedGross of (1) Ann Able would be 10000000001999.00"),
        std::string::npos)
        << messages.seen().back().text;
    // Nothing stays: not the payment, not the marks of the run, not a figure.
    EXPECT_EQ(paychecks().at(0).Paid, 0);
    EXPECT_TRUE(paychecks().at(0).CheckNo.clip().empty());
    EXPECT_EQ(Access_GLTrans().Records(), rows);
    pr.Clear();
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(pr.TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
    EXPECT_EQ(PRP.YTDFedGross, D("9999999999999.00"));
    EXPECT_EQ(PRP.Q2FedGross, Decimal{});
    EXPECT_EQ(ledger_total(), Decimal{});
}

// The pending-pay mark the posting set stays while a paycheck of the employee is unpaid and
// clears with the run that pays the last one.
TEST_F(CheckRun, ThePendingPayMarkClearsWithTheLastPayment) {
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd + 14, {salary("2000.00")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 2u);
    const auto pending = [] {
        auto& emp = Access_PREmp();
        emp.Clear();
        PRE.EmployeeID = 1;
        EXPECT_EQ(emp.Fetch(PRE_KEYEMPLOYEEID), Level::Benign);
        return PRE.PendingPayFlag;
    };
    EXPECT_EQ(pending(), 1);
    print_run(0, static_cast<std::uint32_t>(pcs[0].TransID), "5001");
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(pending(), 1);
    print_run(0, static_cast<std::uint32_t>(pcs[1].TransID), "5002");
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(pending(), 0);
}

void change_systems(const std::function<void()>& change) {
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    change();
    ASSERT_EQ(sys.Update(), Level::Benign);
}

TEST_F(CheckRun, AnAccountTheChartLacksGoesToMissingAccounts) {
    change_systems([] { SYS.WAGESPAYABLE = "2999"; });
    messages.expect("Posted to Missing Accounts", 1u);
    const auto logs = Access_PostLog().Records();
    print_run(0);
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(paychecks().at(0).Paid, 1);
    // The payment's debit of wages payable lands on the missing-accounts account, logged.
    EXPECT_EQ(account_total(sample::kMissing), D("1683.31"));
    EXPECT_EQ(account_total(sample::kChecking), D("-1683.31"));
    EXPECT_EQ(account_total("2999"), Decimal{});
    EXPECT_EQ(Access_PostLog().Records(), logs + 2);
    EXPECT_NE(messages.seen().back().text.find("Payroll Check 1683.31 of (1) check 5001: account \"2999\""),
              std::string::npos)
        << messages.seen().back().text;
    EXPECT_EQ(ledger_total(), Decimal{});
}

TEST_F(CheckRun, TheFundsTransferRefillsTheCheckingAccount) {
    auto& gl = Access_GLMaster();
    gl.Clear();
    GLM.Account = "1100";
    GLM.Description = "Operating cash";
    ASSERT_EQ(gl.Insert(), Level::Benign);
    change_systems([] {
        SYS.TRANSFERPRFUNDS = 1;
        SYS.PRFundSource = "1100";
    });
    print_run(0);
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(account_total(sample::kChecking), Decimal{});
    EXPECT_EQ(account_total("1100"), D("-1683.31"));
    EXPECT_EQ(ledger_total(), Decimal{});
    Decimal transfer;
    gl.Clear();
    auto& t = Access_GLTrans();
    t.Set();
    while (t.Next() == Level::Benign)
        if (GLT.Description.clip() == "Payroll Funds Transfer") {
            transfer += GLT.Amount;
            EXPECT_EQ(GLT.EmployeeID, 0u);
            EXPECT_EQ(GLT.FiscalPeriod, sample::kPeriod);
        }
    EXPECT_EQ(transfer, Decimal{});
}

TEST_F(CheckRun, TheReconciliationFileListsTheRunsChecks) {
    auto& l = Access_JCLimits();
    (void)l.PrimeRecord();
    JCL.Report = "AP Check Export";
    JCL.ReportTitle = "AP Check Export";
    JCL.Account = sample::kChecking;
    JCL.Enabled = 1;
    ASSERT_EQ(l.Insert(), Level::Benign);
    struct Case {
        const char* format;
        const char* file;
        std::string expected;  // the whole file, or a part of a workbook
        bool enabled = true;
    };
    const Case cases[] = {
        {"C", "recon.csv", "6001,06/20/2024,1683.31,1,Ann Able\r\n"},
        {"F", "recon.txt", "6002\t06/20/2024\t1683.31\t1\tAnn Able\r\n"},
        {"S", "recon.xls",
         "<Row><Cell><Data ss:Type=\"String\">6003</Data></Cell><Cell><Data "
         "ss:Type=\"String\">06/20/2024</Data>"
         "</Cell><Cell><Data ss:Type=\"Number\">1683.31</Data></Cell><Cell><Data "
         "ss:Type=\"Number\">1</Data></Cell>"
         "<Cell><Data ss:Type=\"String\">Ann Able</Data></Cell></Row>"},
        {"C", "off.csv", "", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string path = (folder.path() / c.file).string();
        l.Set(JCL_KEYLIMITID);
        ASSERT_EQ(l.Next(), Level::Benign);
        JCL.ExportFormat = c.format;
        JCL.ExportFile = path;
        JCL.Enabled = c.enabled ? 1 : 0;
        ASSERT_EQ(l.Update(), Level::Benign);
        // Each case pays a paycheck of its own.
        if (n++) {
            ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
            post();
            ASSERT_EQ(POSTTYPE, 99);
        }
        const auto check = std::to_string(6000 + n);
        print_run(0, static_cast<std::uint32_t>(paychecks().back().TransID), check.c_str());
        ASSERT_EQ(POSTTYPE, 99);
        if (!c.enabled) {
            EXPECT_FALSE(file_exists(path));
            continue;
        }
        const auto written = read_binary(path);
        ASSERT_TRUE(written.result.ok());
        if (std::string(c.format) == "S")
            EXPECT_NE(written.bytes.find(c.expected), std::string::npos) << written.bytes;
        else
            EXPECT_EQ(written.bytes, c.expected);
    }
}

TEST_F(CheckRun, AReconciliationFileThatCannotBeWrittenLeavesTheRunPosted) {
    auto& l = Access_JCLimits();
    (void)l.PrimeRecord();
    JCL.Report = "AP Check Export";
    JCL.ReportTitle = "AP Check Export";
    JCL.Account = sample::kChecking;
    JCL.Enabled = 1;
    JCL.ExportFormat = "C";
    JCL.ExportFile = (folder.path() / "no such folder" / "recon.csv").string();
    ASSERT_EQ(l.Insert(), Level::Benign);
    messages.expect("Account Reconciliation File", 1u);
    print_run(0);
    EXPECT_EQ(POSTTYPE, 99);
    EXPECT_EQ(paychecks().at(0).Paid, 1);
    EXPECT_NE(messages.seen().back().text.find("The account reconciliation file could not be written: "),
              std::string::npos);
    EXPECT_FALSE(file_exists(JCL.ExportFile.clip()));
    EXPECT_EQ(ledger_total(), Decimal{});
}

}  // namespace
}  // namespace qal::posting::testing
