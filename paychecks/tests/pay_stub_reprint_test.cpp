// The pay-stub reprint: a saved definition selects posted paychecks, their stubs are rebuilt from
// the posted history and printed; the e-mail mode writes CheckStubs.pdf without showing anything
// and lists each employee's page range in it.
#include <cstdlib>
#include <sstream>
#include <tuple>

#include "core/ReportMailer.h"
#include "core/ReportRun.h"
#include "paychecks/distribution/PayStubImages.h"
#include "paychecks/distribution/PayStubPageList.h"
#include "paychecks/distribution/PayStubSelection.h"
#include "paychecks/distribution/PrintPayStubs.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRTDed.h"
#include "platform/report/picture_text.h"

namespace qal::paychecks::testing {
namespace {

// One page of a PDF as text ("" without pdftotext).
std::string page_text(const std::string& pdf, int page) {
    const std::string n = std::to_string(page);
    return core::test::pdftotext_output(pdf, "-f " + n + " -l " + n + " ");
}

class PayStubReprintTest : public PaycheckFixture {
  protected:
    void SetUp() override {
        add_employee(1, "Ann Able");
        add_employee(2, "Bob Baker");
        add_employee(3, "Cy Cole");
        post_payroll({1, 2, 3}, 1);
        for (std::uint16_t b = 2; b <= 4; ++b) post_payroll({1}, b);  // four paychecks for Ann
        // Paid: Ann 1000..1003 by deposit, Bob 1004 by deposit, Cy 999 on paper.
        int ann = 0;
        for (auto p : paychecks()) {
            PRTR = p;
            std::string number;
            if (p.EmployeeID == 1) number = std::to_string(1000 + ann++);
            if (p.EmployeeID == 2) number = "1004";
            if (p.EmployeeID == 3) number = "999";
            PRTR.CheckNo = number;
            PRTR.CheckDate = make_date(6, 20, 2024);
            PRTR.Paid = 1;
            PRTR.DirectDeposit = p.EmployeeID == 3 ? 0 : 1;
            ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
            PRTR.CheckNo = number;
            PRTR.CheckDate = make_date(6, 20, 2024);
            PRTR.Paid = 1;
            PRTR.DirectDeposit = p.EmployeeID == 3 ? 0 : 1;
            ASSERT_EQ(Access_PRTrans().TryUpdate(), Level::Benign);
        }
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), Level::Benign);
        USR.ShowPayInfo = 1;
        ASSERT_EQ(Access_UserFile().TryUpdate(), Level::Benign);
        UserID = "ADM";
        EXECPR = 1;
        GLO.PRINTPREVIEW = 1;
    }
    void TearDown() override {
        PayStubEmailMode() = "";
        IncludeNonDirectDeposit() = 0;
        EXECPR = 0;
    }
    // A definition of the family; answers its id.
    static std::uint32_t definition(const std::function<void()>& fill = {}) {
        ASSERT_EQ_RETURN(Access_PRLimits().PrimeRecord());
        PRLIM.Report = std::string(kPayStubReport);
        PRLIM.ReportTitle = "Stubs";
        PRLIM.USERID = "ADM";
        if (fill) fill();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        ReportFilter = std::to_string(PRLIM.LimitID);
        return PRLIM.LimitID;
    }
    static void ASSERT_EQ_RETURN(Level l) { EXPECT_EQ(l, Level::Benign); }
    static std::vector<PRCPrintRecord> rows_of_run() {
        std::vector<PRCPrintRecord> out;
        auto& f = Access_PRCPrint();
        f.Set(PRCP_KEYPRCPID);
        while (f.Next() == Level::Benign)
            if (PRCP.RunID == PayStubRunID()) out.push_back(PRCP);
        return out;
    }
};

TEST_F(PayStubReprintTest, TheEmailModeCutsByEachEmployeesOwnPageRange) {
    (void)definition([] {
        PRLIM.SELECTEDCHECKDATES = 1;
        PRLIM.CHECKDATEFROM = PRLIM.CHECKDATETO = make_date(6, 20, 2024);
        PRLIM.PRIORYEAR = 1;
    });
    PayStubEmailMode() = "1";
    (void)make_folder(CheckFileFolder());
    EXPECT_EQ(PrintPayStubs(), 1);
    ASSERT_TRUE(file_exists(PayStubPdfFile()));
    const auto& pages = PayStubPageList();
    ASSERT_EQ(pages.size(), 2u);  // Cy is paid on paper
    EXPECT_EQ(pages[0].MVQEMPLOYEEID, 1u);
    EXPECT_EQ(pages[0].MVQCHECKNUMBER.clip(), "1000");
    EXPECT_EQ(pages[0].FirstPage, 1);
    EXPECT_GE(pages[0].LastPage, 2);  // four stubs do not fit one page
    EXPECT_EQ(pages[1].MVQEMPLOYEEID, 2u);
    EXPECT_EQ(pages[1].FirstPage, pages[0].LastPage + 1);
    EXPECT_EQ(pages[1].LastPage, pages[1].FirstPage);
    if (core::test::have_pdftotext()) {
        const std::string bob = page_text(PayStubPdfFile(), pages[1].FirstPage);
        EXPECT_NE(bob.find("Bob"), std::string::npos) << bob;
        EXPECT_EQ(bob.find("Ann"), std::string::npos);
        EXPECT_NE(page_text(PayStubPdfFile(), 1).find("(1) Ann"), std::string::npos);
    }
    // Nothing was shown.
    EXPECT_TRUE(session.previews().empty());
}

TEST_F(PayStubReprintTest, NonDepositsAreMailedWhenIncluded) {
    (void)definition();
    PayStubEmailMode() = "1";
    IncludeNonDirectDeposit() = 1;
    EXPECT_EQ(PrintPayStubs(), 1);
    EXPECT_EQ(PayStubPageList().size(), 3u);
}

TEST_F(PayStubReprintTest, AnEmailRunWithoutStubsLeavesNoEarlierFile) {
    (void)definition([] {
        PRLIM.SELECTEDCHECKDATES = 1;
        PRLIM.CHECKDATEFROM = PRLIM.CHECKDATETO = make_date(1, 2, 2020);
    });
    (void)make_folder(CheckFileFolder());
    core::test::write_test_pdf(PayStubPdfFile(), 3, "Old");
    PayStubPageList().push_back({});
    PayStubEmailMode() = "1";
    EXPECT_EQ(PrintPayStubs(), 1);
    EXPECT_FALSE(file_exists(PayStubPdfFile()));
    EXPECT_TRUE(PayStubPageList().empty());
}

TEST_F(PayStubReprintTest, ThePreviewedStubsBecomeAPdfWithTheirFigures) {
    (void)definition([] {
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = PRLIM.EMPLOYEETO = 2;
    });
    const std::string pdf = (company.folder() / "stub-reprint-test.pdf").string();
    (void)remove_file(pdf);
    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.expect_message("View PDF?", std::string("&No"));
    EXPECT_EQ(PrintPayStubs(), 1);
    ASSERT_TRUE(file_exists(pdf));
    const auto rows = rows_of_run();
    ASSERT_EQ(rows.size(), 1u);
    PRTransRecord bob{};
    for (const auto& p : paychecks())
        if (p.EmployeeID == 2) bob = p;
    EXPECT_EQ(Decimal(rows[0].NetPayWTD), Decimal(bob.NetPay));
    EXPECT_EQ(Decimal(rows[0].NetPayYTD), Decimal(bob.NetPay));
    EXPECT_EQ(Decimal(rows[0].FedTaxWTD), Decimal(bob.Federal));
    EXPECT_EQ(rows[0].EmpNameNumberSSN.clip().substr(0, 13), "(2) Bob Baker");
    EXPECT_EQ(MM.TOADDRESS, "...");  // Bob has no address
    if (core::test::have_pdftotext()) {
        const std::string text = page_text(pdf, 1);
        EXPECT_NE(text.find("Payroll Check Stub Reprint Report"), std::string::npos) << text;
        EXPECT_NE(text.find("1004"), std::string::npos);
        EXPECT_NE(text.find("Employee: (2) Bob Baker"), std::string::npos);
    }
    (void)remove_file(pdf);
}

struct RecordingMailer : core::ReportMailer {
    std::vector<core::ReportMailJob> jobs;
    bool send(const core::ReportMailJob& job) override {
        jobs.push_back(job);
        return true;
    }
};

TEST_F(PayStubReprintTest, OneEmployeesStubsAreMailedToThatEmployee) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Email = "bob@example.com";
    PRE.FirstName = "Bob";
    PRE.LastName = "Baker";
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    (void)definition([] {
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = PRLIM.EMPLOYEETO = 2;
    });
    RecordingMailer mailer;
    core::ReportMailer* previous = core::set_report_mailer(&mailer);
    session.on_preview("", report::PreviewAnswer{.email = true});
    EXPECT_EQ(PrintPayStubs(), 1);
    core::set_report_mailer(previous);
    ASSERT_EQ(mailer.jobs.size(), 1u);
    EXPECT_EQ(mailer.jobs[0].to_address, "bob@example.com");
    EXPECT_EQ(mailer.jobs[0].to_name, "Bob Baker");
    EXPECT_EQ(mailer.jobs[0].subject, "Historical check stub information");
    EXPECT_EQ(mailer.jobs[0].text, "See the attached report");
    EXPECT_TRUE(file_exists(mailer.jobs[0].pdf));
}

TEST_F(PayStubReprintTest, YearToDateSumsTheEmployeesEarlierPaychecks) {
    (void)definition([] {
        PRLIM.SELECTEDACCOUNTS = 1;
        PRLIM.AccountFrom = "1003";
        PRLIM.AccountTo = "1003";
    });
    session.on_preview("", report::PreviewAnswer{});
    EXPECT_EQ(PrintPayStubs(), 1);
    const auto rows = rows_of_run();
    ASSERT_EQ(rows.size(), 1u);
    Decimal net, total;
    for (const auto& p : paychecks())
        if (p.EmployeeID == 1) {
            total += p.NetPay;
            if (p.CheckNo.clip() == "1003") net += p.NetPay;
        }
    EXPECT_EQ(Decimal(rows[0].NetPayWTD), net);
    EXPECT_EQ(Decimal(rows[0].NetPayYTD), total);
}

// A deduction, a shown and a hidden employer accrual on Bob's paycheck.
TEST_F(PayStubReprintTest, DeductionSlotsShowDeductionsAndOnlyTheAccrualsMarkedForTheStub) {
    struct Ded {
        std::uint16_t number;
        const char* abbreviation;
        std::uint8_t accrual, shown;
    };
    for (const Ded d : {Ded{50, "Gym", 0, 0}, Ded{51, "HSAER", 1, 1}, Ded{52, "Hidden", 1, 0}}) {
        ASSERT_EQ(Access_PRDed().PrimeRecord(), Level::Benign);
        PRD.DEDNUMBER = d.number;
        PRD.Abbreviation = d.abbreviation;
        PRD.ACCRUAL = d.accrual;
        PRD.SECTION125 = d.shown;
        ASSERT_EQ(Access_PRDed().TryInsert(), Level::Benign);
    }
    PRTransRecord bob{};
    for (const auto& p : paychecks())
        if (p.EmployeeID == 2) bob = p;
    for (const auto& [number, amount, employer] :
         {std::tuple{50, "12.50", "0"}, std::tuple{51, "0", "40.00"}, std::tuple{52, "0", "7.00"}}) {
        PRTRD = PRTDedRecord{};
        PRTRD.TRANSID = static_cast<std::uint32_t>(bob.TransID);
        PRTRD.DEDNUMBER = static_cast<std::uint16_t>(number);
        PRTRD.AMOUNT = D(amount);
        PRTRD.EMPLOYERAMOUNT = D(employer);
        ASSERT_EQ(Access_PRTDed().TryInsert(), Level::Benign);
    }
    (void)definition([] {
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = PRLIM.EMPLOYEETO = 2;
    });
    session.on_preview("", report::PreviewAnswer{});
    EXPECT_EQ(PrintPayStubs(), 1);
    const auto rows = rows_of_run();
    ASSERT_EQ(rows.size(), 1u);
    std::vector<std::string> captions;
    for (const auto* name : {&rows[0].DeductionName1, &rows[0].DeductionName2, &rows[0].DeductionName3,
                             &rows[0].DeductionName4, &rows[0].DeductionName5, &rows[0].DeductionName6})
        if (!name->clip().empty()) captions.push_back(name->clip());
    // Payroll taxes first, then the deductions and accruals by number.
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions[captions.size() - 2], "Gym");
    EXPECT_EQ(captions.back(), "\u2020HSA");
    for (const auto& c : captions) EXPECT_EQ(c.find("Hid"), std::string::npos);
    // The accrual is shown on its own line only, never in the total deducted.
    const Decimal taxes = Decimal(bob.Federal) + Decimal(bob.SSWithheld) + Decimal(bob.MCWithheld) +
                          Decimal(bob.T2WITHHELD) + Decimal(bob.State) + Decimal(bob.Local) +
                          Decimal(bob.WCWithheld) + Decimal(bob.StateUnempWith) + Decimal(bob.LiabWithheld) +
                          Decimal(bob.SDIWithheld);
    EXPECT_EQ(Decimal(rows[0].TotalDeductionsWTD), taxes + D("12.50"));
    EXPECT_NE(rows[0].FringeMessage.clip().find("Employer Accrual"), std::string::npos);
}

// Bob, paid wholly by deposit to Good Bank, had 200.00 of his voucher 1004 deposited to Saver Bank
// by his deduction 40: the reprinted stub lists both accounts with their amounts, on the standard,
// the premium and the multi-rate stub alike, clear of every other item (the layout check judges).
TEST_F(PayStubReprintTest, TheStubListsEachAccountsDeposit) {
    ASSERT_EQ(Access_PRDed().PrimeRecord(), Level::Benign);
    PRD.DEDNUMBER = 40;
    PRD.Abbreviation = "SECOND";
    PRD.DIRECTDEPOSIT = 1;
    ASSERT_EQ(Access_PRDed().TryInsert(), Level::Benign);
    std::uint32_t accounts[2] = {};
    const char* const banks[][3] = {{"Good Bank", "99887766", "C"},
                                    {"Lake Erie Savings and Loan Company", "11223344", "S"}};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(Access_PRDDep().PrimeRecord(), Level::Benign);
        PRDD.EMPLOYEEID = 2;
        PRDD.BankName = banks[i][0];
        PRDD.Account = banks[i][1];
        PRDD.TYPE = banks[i][2];
        ASSERT_EQ(Access_PRDDep().TryInsert(), Level::Benign);
        accounts[i] = PRDD.RECORDID;
    }
    ASSERT_EQ(Access_PREmpD().PrimeRecord(), Level::Benign);
    PRED.EmployeeID = 2;
    PRED.DedNumber = 40;
    PRED.DDAccountID = accounts[1];
    ASSERT_EQ(Access_PREmpD().TryInsert(), Level::Benign);
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.DirectDeposit = 1;
    PRE.DirectDepositFullAmt = 1;
    PRE.DirectDepAccountNumber = std::to_string(accounts[0]);
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    PRTransRecord bob{};
    for (const auto& p : paychecks())
        if (p.EmployeeID == 2) bob = p;
    PRTRD = PRTDedRecord{};
    PRTRD.TRANSID = static_cast<std::uint32_t>(bob.TransID);
    PRTRD.DEDNUMBER = 40;
    PRTRD.AMOUNT = D("200.00");
    ASSERT_EQ(Access_PRTDed().TryInsert(), Level::Benign);
    PRTR = PRTransRecord{};  // as posted: the deposit comes out of the net
    PRTR.TransID = bob.TransID;
    ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
    PRTR.NetPay = Decimal(bob.NetPay) - D("200.00");
    ASSERT_EQ(Access_PRTrans().TryUpdate(), Level::Benign);
    bob = PRTR;

    struct Stub {
        const char* name;
        std::uint8_t include_other, track_premium;
    };
    constexpr Stub kStubs[] = {{"standard", 0, 0}, {"premium", 0, 1}, {"multirate", 1, 0}};
    const std::string findings = (company.folder() / "findings.txt").string();
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", findings.c_str(), 1), 0);
    for (const Stub& stub : kStubs) {
        SCOPED_TRACE(stub.name);
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), Level::Benign);
        SYS.TRACKPREMIUM = stub.track_premium;
        ASSERT_EQ(Access_Systems().Update(), Level::Benign);
        (void)definition([&] {
            PRLIM.SELECTEDEMPLOYEES = 1;
            PRLIM.EMPLOYEEFROM = PRLIM.EMPLOYEETO = 2;
            PRLIM.INCLUDEOTHER = stub.include_other;
        });
        const std::string pdf = (company.folder() / "stub-deposits.pdf").string();
        (void)remove_file(pdf);
        session.on_preview("", report::PreviewAnswer{.make_pdf = true});
        session.on_file_dialog("PDF File Name and Location", pdf);
        session.expect_message("View PDF?", std::string("&No"));
        core::ReportRun::clear_layout_findings();
        EXPECT_EQ(PrintPayStubs(), 1);
        for (const report::LayoutFinding& finding : core::ReportRun::layout_findings())
            ADD_FAILURE() << finding.line();
        const auto rows = rows_of_run();
        ASSERT_EQ(rows.size(), 1u);
        // The bank cut so that kind and number keep to the 40 characters.
        EXPECT_EQ(rows[0].DepositName1.clip(), "Lake Erie Savings and Lo Savings ...3344");
        EXPECT_EQ(Decimal(rows[0].Deposit1), D("200.00"));
        EXPECT_EQ(rows[0].DepositName2.clip(), "Good Bank Checking ...7766");
        EXPECT_EQ(Decimal(rows[0].Deposit2), Decimal(bob.NetPay));
        EXPECT_TRUE(rows[0].DepositName3.clip().empty());
        ASSERT_TRUE(core::test::have_pdftotext());
        const std::string text = core::test::pdftotext_output(pdf, "-layout -f 1 -l 1 ");
        EXPECT_NE(text.find("Deposited To:"), std::string::npos) << text;
        const auto line_with = [&](const std::string& what) {  // the printed line holding it
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);)
                if (line.find(what) != std::string::npos) return line;
            return std::string();
        };
        EXPECT_NE(line_with("Lake Erie Savings and Lo Savings ...3344").find("200.00"), std::string::npos)
            << text;
        const std::string net = report::picture_text(Value(Decimal(bob.NetPay)), "@n-15.2");
        EXPECT_NE(line_with("Good Bank Checking ...7766").find(trim(net)), std::string::npos) << text;
        if (const char* keep = std::getenv("QALPR_KEEP_VOUCHER_PNG")) {  // a folder to keep the pictures in
            const std::string cmd = "pdftoppm -q -r 100 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + keep +
                                    "/stub-" + stub.name + "'";
            EXPECT_EQ(std::system(cmd.c_str()), 0);
        }
        (void)remove_file(pdf);
    }
    ::unsetenv("QALPR_LAYOUT_CHECK");
}

TEST_F(PayStubReprintTest, CheckNumberRangesCompareAsNumbers) {
    (void)definition([] {
        PRLIM.SELECTEDACCOUNTS = 1;
        PRLIM.AccountFrom = "999";
        PRLIM.AccountTo = "1001";
    });
    session.on_preview("", report::PreviewAnswer{});
    EXPECT_EQ(PrintPayStubs(), 1);
    std::vector<std::string> numbers;
    for (const auto& r : rows_of_run()) numbers.push_back(r.CheckNumber.clip());
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"1000", "1001", "999"}));
}

TEST_F(PayStubReprintTest, ExecutivesAreSkippedForAUserWithoutTheRight) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    EXECPR = 0;
    (void)definition();
    session.on_preview("", report::PreviewAnswer{});
    EXPECT_EQ(PrintPayStubs(), 1);
    for (const auto& r : rows_of_run()) EXPECT_NE(r.EmployeeID, 2u);
    EXPECT_EQ(rows_of_run().size(), 5u);
}

// The skipped executive is told about only when one of the selected checks is his.
TEST_F(PayStubReprintTest, AnExecutiveIsCountedAsSkippedOnlyWhenTheSelectionHoldsHisCheck) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    EXECPR = 0;
    struct Case {
        const char* from;
        const char* to;
        int skipped;
        std::size_t checks;
    };
    for (const Case c : {Case{"999", "1001", 0, 3}, Case{"1003", "1004", 1, 1}}) {
        PRLimitsRecord d{};
        d.SELECTEDACCOUNTS = 1;
        d.AccountFrom = c.from;
        d.AccountTo = c.to;
        const PayStubSelection got = SelectPayStubChecks(d, false);
        EXPECT_EQ(got.skipped_executives, c.skipped) << c.from;
        EXPECT_EQ(got.checks.size(), c.checks) << c.from;
    }
}

TEST_F(PayStubReprintTest, AUserWithoutTheWageRightGetsNothing) {
    USR.ShowPayInfo = 0;
    ASSERT_EQ(Access_UserFile().TryUpdate(), Level::Benign);
    (void)definition();
    session.expect_message("Insufficient Access", 1u);
    session.always_message("Nothing to", 1u);
    EXPECT_EQ(PrintPayStubs(), 1);
    EXPECT_TRUE(session.previews().empty());
}

TEST(StubSsnText, FollowsTheEmployeesOptionThenTheCompanys) {
    EXPECT_EQ(StubSsnText(12345678, 1, 0), "012-34-5678");
    EXPECT_EQ(StubSsnText(12345678, 2, 1), "XXX-XX-5678");
    EXPECT_EQ(StubSsnText(12345678, 3, 1), "");
    EXPECT_EQ(StubSsnText(12345678, 0, 2), "XXX-XX-5678");
    EXPECT_EQ(StubSsnText(0, 1, 1), "");
}

// A negative stored figure is no number: the stub shows none rather than its digits.
TEST(StubSsnText, ANegativeFigureShowsNone) {
    EXPECT_EQ(StubSsnText(-12345678, 1, 0), "");
    EXPECT_EQ(StubSsnText(-12345678, 2, 0), "");
}

TEST(LayOutRateBreakdown, ThreeLinesWithOtherPayGiveEightLines) {
    std::vector<StubRateLine> lines = {{Decimal(40), Decimal(20), Decimal(800), 0, "Regular"},
                                       {Decimal(5), Decimal(30), Decimal(150), 0, "Overtime"},
                                       {Decimal(2), Decimal(40), Decimal(80), 0, "Premium Time"},
                                       {Decimal(47), {}, Decimal(1030), 1, ""}};
    const auto out = LayOutRateBreakdown(lines, Decimal(1100), Decimal(48), Decimal(900));
    const std::vector<std::string> texts = {"Regular",
                                            "Overtime",
                                            "Premium Time",
                                            "Other Pay:",
                                            "------------------------TOTALS------------------------",
                                            "Gross Earnings",
                                            "Total Deducted",
                                            "Net Earnings"};
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(out[i].text, texts[i]) << i;
    EXPECT_EQ(out[3].pay, Decimal(70));
    EXPECT_EQ(out[3].hours, Decimal(1));
    EXPECT_EQ(out[5].pay, Decimal(1100));
    EXPECT_EQ(out[6].pay, Decimal(200));
    EXPECT_EQ(out[8].text, "");
}

}  // namespace
}  // namespace qal::paychecks::testing
