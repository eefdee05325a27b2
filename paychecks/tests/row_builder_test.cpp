// The row builder on a payroll posted through the posting controller: each check row against
// the posted paychecks to the cent, the paychecks stamped, copies and passes, the year to date
// of a second run, and union fringes of a check that pays several paychecks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/PDFToolsClass.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/report/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/module/fresh_company.h"

namespace qal {
inline void PrintTo(const Decimal& d, std::ostream* os) {
    *os << d.to_string();
}
}  // namespace qal

namespace qal::paychecks {
namespace {

using data::Level;
using posting::sample::SampleLine;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

const Day kPeriodEnd = make_date(6, 14, 2024);
const Day kCheckDate = make_date(6, 20, 2024);

SampleLine salary(const char* amount, const char* state = "TX", const char* locality = "") {
    SampleLine l;
    l.type = 6;
    l.amount = D(amount);
    l.state = state;
    l.locality = locality;
    return l;
}

class RowBuilder : public qal::testing::ModuleTest {
  protected:
    RowBuilder() {
        posting::register_posting_control();
        EXPECT_TRUE(posting::sample::write_setup());
        EXPECT_TRUE(posting::sample::write_employee({1, "Ann Able"}));
        posting::sample::SampleEmployee bob{2, "Bob Baker"};
        bob.k401 = true;
        bob.union_dues = true;
        EXPECT_TRUE(posting::sample::write_employee(bob));
        ResetPaycheckModule();
        ResetCheckRowsModule();
        INIPATH = company.folder().string();
        // A report run before may leave its definition id here, which the check formats read.
        DECIMALVARIABLE = Decimal(0);
    }
    ~RowBuilder() override {
        ResetPaycheckModule();
        ResetCheckRowsModule();
        DECIMALVARIABLE = Decimal(0);
        POSTTYPE = 0;
    }

    static void post_batch() {
        posting::sample::tag_batches({1});
        (void)ProcedureTable::instance().call("POSTINGCONTROL");
        ASSERT_EQ(POSTTYPE, 99);
    }
    static std::vector<PRTransRecord> paychecks() {
        std::vector<PRTransRecord> out;
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign) out.push_back(PRTR);
        return out;
    }
    // The pay list of the window: one entry per employee with unpaid paychecks.
    static void pay_list(const char* pass = "Checks") {
        auto& run = PaycheckModule();
        run.PayListQueue.free();
        std::vector<std::uint32_t> seen;
        for (const PRTransRecord& p : paychecks()) {
            if (p.Paid != 0) continue;
            if (std::find(seen.begin(), seen.end(), p.EmployeeID) != seen.end()) continue;
            seen.push_back(p.EmployeeID);
            PayListEntry e;
            e.EmployeeID = p.EmployeeID;
            e.TransID = p.TransID;
            e.SortName = std::to_string(p.EmployeeID);
            run.PayListQueue.add(e);
        }
        run.CheckPrintMode = pass;
        run.FIRSTCHECK = Decimal(5001);
        run.CHECKDATE = kCheckDate;
        run.PAYPERIODEND = kPeriodEnd;
        run.CheckRunYear = 2024;
        run.CheckFormat = "6100";
        ACCOUNTFIELD = posting::sample::kChecking;
    }
    static std::vector<PRCPrintRecord> rows() {
        std::vector<PRCPrintRecord> out;
        const std::uint32_t run = CheckRowsModule().CheckPrintRunID;
        auto& f = Access_PRCPrint();
        f.Clear();
        PRCP.RunID = run;
        f.Set(PRCP_KEYRUNID, PRCP_KEYRUNID);
        while (f.Next() == Level::Benign && PRCP.RunID == run) out.push_back(PRCP);
        return out;
    }
    static void build() {
        DECIMALVARIABLE = Decimal(0);
        CREATEPRCPRINT();
    }
    // The printed run handed to the controller, as the check run does.
    static void post_run() {
        auto* backend = data::thread_backend();
        ASSERT_TRUE(backend->begin(5000).ok());
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal(0);
        SELECTEDFISCALPERIOD = posting::sample::kPeriod;
        ACCOUNTFIELD = posting::sample::kChecking;
        GLOBALDATE = kCheckDate;
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
    }
};

// Each row against the paycheck it pays.
void expect_row_of(const PRCPrintRecord& r, const PRTransRecord& p) {
    EXPECT_EQ(r.EmployeeID, p.EmployeeID);
    EXPECT_EQ(r.TaxableWTD, p.GrossPay);
    EXPECT_EQ(r.NonTaxableWTD, p.NonTaxPay);
    EXPECT_EQ(r.TotalPayWTD, p.FedWages);
    EXPECT_EQ(r.NetPayWTD, p.NetPay);
    EXPECT_EQ(r.FedTaxWTD, p.Federal);
    EXPECT_EQ(r.FicaWTD, p.SSWithheld + p.MCWithheld + p.T2WITHHELD);
    EXPECT_EQ(r.StateTaxWTD, p.State);
    EXPECT_EQ(r.LocalTaxWTD, p.Local);
    EXPECT_EQ(r.TotalDeductionsWTD, p.GrossPay + p.NonTaxPay - p.NetPay);
    EXPECT_EQ(r.NetPayYTD, r.TaxableYTD + r.NonTaxableYTD - r.TotalDeductionsYTD);
}

TEST_F(RowBuilder, APostedPayrollBecomesOneRowPerCheckToTheCentAndItsPaychecksAreStamped) {
    ASSERT_NE(posting::sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    ASSERT_NE(posting::sample::write_timesheet(1, 2, kPeriodEnd,
                                               {salary("1200.00", "CA"), salary("800.00", "CA", "LA")}),
              0u);
    post_batch();
    pay_list();
    build();

    const auto posted = paychecks();
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    expect_row_of(r[0], posted[0]);
    expect_row_of(r[1], posted[1]);

    // Ann: the salary alone, no prior figures: the year to date is this check.
    EXPECT_EQ(r[0].CheckNumber.clip(), "05001");
    EXPECT_EQ(r[0].LongCheckNumber.clip(), "005001");
    EXPECT_EQ(r[0].Type.clip(), "P");
    EXPECT_EQ(r[0].CheckDate, kCheckDate);
    EXPECT_EQ(r[0].PeriodEndDate, kPeriodEnd);
    EXPECT_EQ(r[0].FullName.clip(), "Ann Able");
    EXPECT_EQ(r[0].TaxableWTD, D("2000.00"));
    EXPECT_EQ(r[0].TaxableYTD, D("2000.00"));
    EXPECT_EQ(r[0].FedTaxWTD, D("163.69"));
    EXPECT_EQ(r[0].FicaWTD, D("153.00"));
    EXPECT_EQ(r[0].NetPayWTD, D("1683.31"));
    EXPECT_EQ(r[0].NetPayYTD, D("1683.31"));
    EXPECT_EQ(r[0].NetAmountInWords.clip(), "One Thousand Six Hundred Eighty Three and 31/100 Dollars");

    // Bob: 401(k) and union dues in the deduction slots, California and Los Angeles taxes.
    EXPECT_EQ(r[1].CheckNumber.clip(), "05002");
    EXPECT_EQ(r[1].TotalPayWTD, D("1900.00"));
    EXPECT_EQ(r[1].StateTaxWTD, D("30.31"));
    EXPECT_EQ(r[1].LocalTaxWTD, D("8.00"));
    EXPECT_EQ(r[1].NetPayWTD, D("1532.00"));
    EXPECT_EQ(r[1].TotalDeductionsWTD, D("468.00"));
    EXPECT_EQ(r[1].TotalDeductionsYTD, D("468.00"));
    // 401(k) first, then the dues: the deductions in number order.
    EXPECT_EQ(r[1].Deduction1WTD, D("100.00"));
    EXPECT_EQ(r[1].Deduction1YTD, D("100.00"));
    EXPECT_EQ(r[1].Deduction2WTD, D("25.00"));
    const Decimal listed = r[1].Deduction1WTD + r[1].Deduction2WTD + r[1].Deduction3WTD;
    EXPECT_EQ(listed, D("125.00"));

    // The paychecks carry their check's number and date, printed but not yet paid.
    for (const auto& p : paychecks()) {
        EXPECT_EQ(p.Paid, 2);
        EXPECT_EQ(p.CheckDate, kCheckDate);
    }
    EXPECT_EQ(paychecks()[0].CheckNo.clip(), "5001");
    EXPECT_EQ(paychecks()[1].CheckNo.clip(), "5002");
    EXPECT_EQ(PaycheckModule().FIRSTCHECK, Decimal(5003));
    ASSERT_TRUE(PaycheckModule().PayListQueue.get(1));
    EXPECT_EQ(PaycheckModule().PayListQueue.buffer().CheckNumber.clip(), "5001");
}

TEST_F(RowBuilder, TheNextRunAddsThisCheckToThePriorFiguresOfTheYear) {
    ASSERT_NE(posting::sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    post_batch();
    pay_list();
    build();
    post_run();
    const PRTransRecord first = paychecks().at(0);
    ASSERT_EQ(first.Paid, 1);

    ASSERT_NE(posting::sample::write_timesheet(1, 1, make_date(6, 28, 2024), {salary("2000.00")}), 0u);
    post_batch();
    pay_list();
    build();
    const PRTransRecord second = paychecks().at(1);
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    expect_row_of(r[0], second);
    EXPECT_EQ(r[0].TaxableYTD, first.GrossPay + second.GrossPay);
    EXPECT_EQ(r[0].FedTaxYTD, first.Federal + second.Federal);
    EXPECT_EQ(r[0].FicaYTD, first.SSWithheld + first.MCWithheld + second.SSWithheld + second.MCWithheld);
    EXPECT_EQ(r[0].NetPayYTD, first.NetPay + second.NetPay);
}

TEST_F(RowBuilder, CopiesRepeatTheNumberAndAVoucherPassSkipsPaperChecks) {
    ASSERT_NE(posting::sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    ASSERT_NE(posting::sample::write_timesheet(1, 2, kPeriodEnd, {salary("1000.00")}), 0u);
    post_batch();
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    SYS.PRCheckCopies = 23;  // 2 voucher copies, 3 check copies
    SYS.PRCHECKCOLLATE = 0;
    ASSERT_EQ(sys.TryUpdate(), Level::Benign);

    pay_list();
    ASSERT_TRUE(PaycheckModule().PayListQueue.get(2));
    PaycheckModule().PayListQueue.buffer().DirectDeposit = 1;  // Bob's entry is a voucher
    PaycheckModule().PayListQueue.put();
    build();
    auto r = rows();
    ASSERT_EQ(r.size(), 3u);  // Ann three times, Bob's voucher not in the check pass
    for (const auto& row : r) EXPECT_EQ(row.CheckNumber.clip(), "05001");
    EXPECT_EQ(PaycheckModule().FIRSTCHECK, Decimal(5002));

    PaycheckModule().CheckPrintMode = "Vouchers";
    PaycheckModule().VoucherPrefix = "DD";
    PaycheckModule().FIRSTCHECK = Decimal(7);
    build();
    r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].CheckNumber.clip(), "DD7");
    EXPECT_EQ(r[0].EmployeeID, 2u);
    EXPECT_EQ(paychecks().at(1).CheckNo.clip(), "DD7");

    // Collated copies: one image per check in each of the sets.
    SYS.PRCHECKCOLLATE = 1;
    ASSERT_EQ(sys.TryUpdate(), Level::Benign);
    PaycheckModule().FIRSTCHECK = Decimal(9);
    build();
    r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].CheckNumber.clip(), "DD9");
    EXPECT_EQ(r[1].CheckNumber.clip(), "DD9");
}

TEST_F(RowBuilder, TheVoucherPassTakesTheVoucherCopiesAlsoOnCheckStock) {
    ASSERT_NE(posting::sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    post_batch();
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    SYS.PRCheckCopies = 23;  // 2 voucher copies, 3 check copies
    SYS.PRCHECKCOLLATE = 0;
    ASSERT_EQ(sys.TryUpdate(), Level::Benign);
    pay_list();
    ASSERT_TRUE(PaycheckModule().PayListQueue.get(1));
    PaycheckModule().PayListQueue.buffer().DirectDeposit = 1;
    PaycheckModule().PayListQueue.put();
    // Vouchers on check stock: no "DD" numbering, still the voucher digit.
    PaycheckModule().CheckPrintMode = "Vouchers";
    PaycheckModule().VoucherPrefix = "";
    PaycheckModule().VOUCHERPAPER = "Check";
    build();
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(RowBuilder, TheUnionFringeYearToDateOfACheckPayingTwoPaychecksIsCountedOnce) {
    ASSERT_NE(posting::sample::write_timesheet(1, 1, kPeriodEnd, {salary("1000.00")}), 0u);
    ASSERT_NE(posting::sample::write_timesheet(2, 1, kPeriodEnd, {salary("500.00")}), 0u);
    post_batch();
    posting::sample::tag_batches({2});
    (void)ProcedureTable::instance().call("POSTINGCONTROL");
    ASSERT_EQ(POSTTYPE, 99);
    auto posted = paychecks();
    ASSERT_EQ(posted.size(), 2u);

    // A paid check earlier in the year and the two unpaid paychecks each carry a taxable fringe.
    PRTR = posted[0];
    PRTR.TransID = 0;
    PRTR.Paid = 1;
    PRTR.CheckDate = make_date(3, 1, 2024);
    ASSERT_EQ(Access_PRTrans().PrimeAutoInc(), Level::Benign);
    ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    const std::int32_t earlier = PRTR.TransID;

    PRF = PRFringeRecord{};
    PRF.FRINGEID = 5;
    PRF.Abbreviation = "HW";
    PRF.Description = "Health and welfare";
    PRF.PAIDBY = "Employer";
    ASSERT_EQ(Access_PRFringe().TryInsert(), Level::Benign);
    const std::pair<std::int32_t, const char*> lines[] = {
        {earlier, "40.00"}, {posted[0].TransID, "10.00"}, {posted[1].TransID, "5.00"}};
    for (const auto& [trans, amount] : lines) {
        ASSERT_EQ(Access_PRUnTran().PrimeRecord(), Level::Benign);
        PRUNTR.TRANSID = static_cast<std::uint32_t>(trans);
        PRUNTR.EMPLOYEEID = 1;
        PRUNTR.FringeID = 5;
        PRUNTR.AMOUNT = D(amount);
        PRUNTR.PAIDBY = "Employer";
        PRUNTR.TAXABLE = 1;
        ASSERT_EQ(Access_PRUnTran().TryInsert(), Level::Benign);
    }

    pay_list();
    build();
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].TaxableWTD, D("1500.00"));
    EXPECT_EQ(r[0].DeductionName1.clip(), "*HW");
    EXPECT_EQ(r[0].Deduction1WTD, D("15.00"));
    EXPECT_EQ(r[0].Deduction1YTD, D("55.00"));  // 40.00 paid in March + 15.00 on this check
    EXPECT_EQ(r[0].FringeMessage.clip(), "*Taxable Fringe");
    EXPECT_EQ(r[0].Fringe1Name.clip(), "Health and welfare");
    EXPECT_EQ(r[0].Fringe1WTD, D("15.00"));
    EXPECT_EQ(r[0].Fringe1YTD, D("15.00"));
}

int pages_of(const std::string& file) {
    core::PDFToolsClass t;
    t.Init();
    if (t.Read(file, false, std::nullopt) != 0) return -1;
    return t.PageCount();
}

// Takes the pages the stock formats send straight to the printer.
class PagesPrinter final : public report::ReportPrinter {
  public:
    bool ready(std::string&) const override { return true; }
    report::PrintResult print(const report::PrintJob&) override { return {true, {}}; }
};

TEST_F(RowBuilder, TheStockFormatBuildsItsPassAndDrawsOnePagePerRowThatTheDispatchCutsPerCheck) {
    PagesPrinter printer;
    report::PrinterScope scope(printer);
    ASSERT_NE(posting::sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    ASSERT_NE(posting::sample::write_timesheet(1, 2, kPeriodEnd, {salary("1000.00")}), 0u);
    post_batch();
    pay_list("All");
    ASSERT_TRUE(ProcedureTable::instance().find("PrintPR6100"));
    // A format prints only while its driving file holds a row, as the dispatch makes sure.
    PRLIM = PRLimitsRecord{};
    PRLIM.LimitID = 1;
    ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
    (void)ProcedureTable::instance().call("PrintPR6100");
    PRLIM.LimitID = 1;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    ASSERT_EQ(Access_PRLimits().TryDelete(), Level::Benign);
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(pages_of(PassPdfFile()), 2);

    // Through the dispatch: the run's PDF, then one file per check.
    (void)remove_file(PassPdfFile());
    for (auto& p : paychecks()) {
        PRTR.TransID = p.TransID;
        ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
        PRTR.Paid = 0;
        ASSERT_EQ(Access_PRTrans().TryUpdate(), Level::Benign);
    }
    pay_list();
    DECIMALVARIABLE = Decimal(0);
    PrintCheckServer();
    EXPECT_EQ(pages_of(CheckFileFolder() + kChecksPdf), 2);
    int singles = 0;
    for (const auto& r : rows()) {
        const std::string number = r.CheckNumber.clip().substr(r.CheckNumber.clip().find_first_not_of('0'));
        for (const auto& entry : std::filesystem::directory_iterator(CheckFileFolder()))
            if (entry.path().filename().string().find(number) != std::string::npos) ++singles;
    }
    EXPECT_EQ(singles, 2);
}

}  // namespace
}  // namespace qal::paychecks
