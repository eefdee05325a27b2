// What a posting and its payment leave in the prior figures and running sums: by state, locality
// and fringe, the employee's week, month, quarter and year, direct deposits and job costs.
#include "platform/siblings/posting/tests/posting_test_support.h"

#include <map>

#include "platform/data/backend.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/siblings/posting/accumulators.h"
#include "platform/siblings/posting/gross_to_net.h"

namespace qal::posting::testing {
namespace {

using data::Level;
using sample::SampleLine;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

// A figure of either kind of field, to the cent.
Decimal M(const Decimal& d) {
    return d;
}
Decimal M(double d) {
    return R(Decimal::from_double(d, 6));
}

const Day kPeriodEnd = make_date(6, 14, 2024);

SampleLine salary(const char* amount, const char* state = "TX", const char* locality = "") {
    SampleLine l;
    l.type = 6;
    l.amount = D(amount);
    l.state = state;
    l.locality = locality;
    return l;
}

class PriorFigures : public PostingTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sample::write_employee({1, "Ann Able"}));
        sample::SampleEmployee b{2, "Bob Baker"};
        b.k401 = true;
        b.union_dues = true;
        ASSERT_TRUE(sample::write_employee(b));
    }
    void post(std::uint16_t batch = 1) {
        sample::tag_batches({batch});
        PostingControl();
    }
    // Prints every unpaid paycheck as a check (or, with a deposit cash account, a voucher) dated
    // date and posts the run.
    void pay(Day date, bool vouchers = false) {
        ASSERT_TRUE(sample::pay_unpaid(
            {.date = date, .next_check = &next_check_, .vouchers = vouchers, .deposit_cash = "1010"}));
        EXPECT_EQ(ledger_total(), Decimal{});
    }
    // Deduction 3 deposits 500.00 a check to Ann's first account ("First", 99.00 of the last
    // run); she has a second one ("Second"). Answers the first account's id.
    static std::uint32_t write_deposit() {
        auto& d = Access_PRDed();
        (void)d.PrimeRecord();
        PRD.DEDNUMBER = 3;
        PRD.Description = "Deposit";
        PRD.TYPE = "Flat Amount";
        PRD.DIRECTDEPOSIT = 1;
        PRD.GLAccount = "2190";
        EXPECT_EQ(d.Insert(), Level::Benign);
        auto& dd = Access_PRDDep();
        (void)dd.PrimeRecord();
        PRDD.EMPLOYEEID = 1;
        PRDD.BankName = "First";
        PRDD.CURRENT = D("99.00");  // last run's
        EXPECT_EQ(dd.Insert(), Level::Benign);
        const auto account = PRDD.RECORDID;
        (void)dd.PrimeRecord();
        PRDD.EMPLOYEEID = 1;
        PRDD.BankName = "Second";
        PRDD.CURRENT = D("10.00");
        EXPECT_EQ(dd.Insert(), Level::Benign);
        auto& ed = Access_PREmpD();
        (void)ed.PrimeRecord();
        PRED.EmployeeID = 1;
        PRED.DedNumber = 3;
        PRED.RATE = 500.0;
        PRED.DDAccountID = account;
        EXPECT_EQ(ed.Insert(), Level::Benign);
        return account;
    }
    static std::map<std::string, Decimal> by_account() {
        std::map<std::string, Decimal> out;
        auto& gl = Access_GLTrans();
        gl.Set();
        while (gl.Next() == Level::Benign) out[GLT.Account.clip()] += GLT.Amount;
        return out;
    }
    // Pays Ann's deposit and voucher, voids the voucher (void type "B" or "C") and checks the
    // account and the ledger afterwards.
    void void_voucher(const char* void_type, const char* payable) {
        const auto account = write_deposit();
        ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
        post();
        ASSERT_EQ(POSTTYPE, 99);
        pay(make_date(6, 20, 2024), true);
        const auto id = sample::write_timesheet(2, 1, kPeriodEnd, {}, "V");
        ASSERT_NE(id, 0u);
        auto& hd = Access_PRTimHd();
        hd.Clear();
        PRTH.TimesheetID = id;
        ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
        PRTH.CheckNo = "DD5001";
        PRTH.VOIDTYPE = void_type;
        ASSERT_EQ(hd.Update(), Level::Benign);
        post(2);
        ASSERT_EQ(POSTTYPE, 99);
        auto& dd = Access_PRDDep();
        dd.Clear();
        PRDD.RECORDID = account;
        ASSERT_EQ(dd.Fetch(PRDD_KEYRECORDID), Level::Benign);
        EXPECT_EQ(PRDD.YTD, Decimal{});
        EXPECT_EQ(PRDD.CURRENT, D("500.00"));
        const auto totals = by_account();
        EXPECT_EQ(totals.at("1010"), Decimal{});
        EXPECT_EQ(totals.at("2190"), D(payable));
        EXPECT_EQ(ledger_total(), Decimal{});
    }
    // Deduction 1 (the 401(k)) also exempt from state and local tax and Social Security.
    static void widen_401k() {
        auto& d = Access_PRDed();
        d.Clear();
        PRD.DEDNUMBER = 1;
        ASSERT_EQ(d.Fetch(PRD_KEYDEDNUMBER), Level::Benign);
        PRD.EXEMPTSTATETAX = 1;
        PRD.EXEMPTLOCALTAX = 1;
        PRD.EXEMPTSS = 1;
        ASSERT_EQ(d.Update(), Level::Benign);
    }
    static PRPriorSRecord prior_state(std::uint32_t employee, const char* state) {
        auto& f = Access_PRPriorS();
        f.Clear();
        PRPS.EmployeeID = employee;
        PRPS.StateID = state;
        PRPS.EarningsYear = 2024;
        EXPECT_EQ(f.TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), Level::Benign);
        return PRPS;
    }
    static PREmpRecord employee(std::uint32_t id) {
        auto& f = Access_PREmp();
        f.Clear();
        PRE.EmployeeID = id;
        EXPECT_EQ(f.Fetch(PRE_KEYEMPLOYEEID), Level::Benign);
        return PRE;
    }
    static PREmpSRecord employee_state(std::uint32_t id, const char* state) {
        auto& f = Access_PREmpS();
        f.Clear();
        PRES.EmployeeID = id;
        PRES.StateID = state;
        EXPECT_EQ(f.Fetch(PRES_KEYEMPLOYEESTATE), Level::Benign);
        return PRES;
    }
    static PREmpLRecord employee_local(std::uint32_t id, const char* locality) {
        auto& f = Access_PREmpL();
        f.Clear();
        PREL.EmployeeID = id;
        PREL.LocalityID = locality;
        EXPECT_EQ(f.Fetch(PREL_KEYEMPLOYEELOCALITY), Level::Benign);
        return PREL;
    }
    static Decimal state_wtd_tax(const char* state) {
        auto& f = Access_PRState();
        f.Clear();
        PRS.StateID = state;
        EXPECT_EQ(f.Fetch(PRS_KEYSTATEID), Level::Benign);
        return M(PRS.WTDTax);
    }
    std::uint32_t next_check_ = 5001;
};

// Bob: 1,200.00 in CA and 800.00 in CA and Los Angeles; the 401(k) 5% = 100.00 is exempt from
// federal, state, local and Social Security, spread 60.00 / 40.00 by pay.
//   state wages 1,900.00: x 26 = 49,400 - 2,600 = 46,800 -> 200 + 536 = 736 / 26 = 28.31
//   LA wages 800 - 40 = 760.00 -> 1% = 7.60
//   Social Security 6.2% of 1,900 = 117.80; federal 151.69 (1,900.00); Medicare 29.00
//   net 2,000 - 151.69 - 117.80 - 29.00 - 28.31 - 7.60 - 100.00 - 25.00 = 1,540.60
TEST_F(PriorFigures, StatesAndLocalitiesByTheirGrossExemptDeductionsAndTax) {
    widen_401k();
    ASSERT_NE(
        sample::write_timesheet(1, 2, kPeriodEnd, {salary("1200.00", "CA"), salary("800.00", "CA", "LA")}),
        0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYTRANSID);
    ASSERT_EQ(tr.Next(), Level::Benign);
    EXPECT_EQ(PRTR.State, D("28.31"));
    EXPECT_EQ(PRTR.Local, D("7.60"));
    EXPECT_EQ(PRTR.SSWithheld, D("117.80"));
    EXPECT_EQ(PRTR.NetPay, D("1540.60"));
    EXPECT_EQ(ledger_total(), Decimal{});

    // Posted, not paid: the week to date.
    struct Expect {
        const char* what;
        Decimal got, want;
    };
    {
        const PREmpRecord e = employee(2);
        const PREmpSRecord s = employee_state(2, "CA");
        const PREmpLRecord l = employee_local(2, "LA");
        const Expect week[] = {
            {"PRE WTDStNonTaxableDed", M(e.WTDStNonTaxableDed), D("100.00")},
            {"PRE WTDLocNonTaxableDed", M(e.WTDLocNonTaxableDed), D("40.00")},
            {"PRE WTDFedNonTaxableDed", M(e.WTDFedNonTaxableDed), D("100.00")},
            {"PRE WTDNonSSDed", M(e.WTDNonSSDed), D("100.00")},
            {"PRE WTDLocalTaxes", M(e.WTDLocalTaxes), D("7.60")},
            {"PRES WTDStateGross", M(s.WTDStateGross), D("2000.00")},
            {"PRES WTDStateNonTaxableDed", M(s.WTDStateNonTaxableDed), D("100.00")},
            {"PRES WTDStateTax", M(s.WTDStateTax), D("28.31")},
            {"PREL WTDLocalGross", M(l.WTDLocalGross), D("800.00")},
            {"PREL WTDLocalTax", M(l.WTDLocalTax), D("7.60")},
            {"PRS WTDTax", M(state_wtd_tax("CA")), D("28.31")},
        };
        for (const Expect& x : week) EXPECT_EQ(x.got, x.want) << x.what;
    }

    pay(make_date(6, 20, 2024));
    const PRPriorSRecord ps = prior_state(2, "CA");
    const PREmpRecord e = employee(2);
    const PREmpSRecord s = employee_state(2, "CA");
    const PREmpLRecord l = employee_local(2, "LA");
    auto& pl = Access_PRPriorL();
    pl.Clear();
    PRPL.EmployeeID = 2;
    PRPL.LocalityID = "LA";
    PRPL.EarningsYear = 2024;
    ASSERT_EQ(pl.TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR), Level::Benign);
    auto& pr = Access_PRPrior();
    pr.Clear();
    PRP.EmployeeID = 2;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(pr.TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
    const Expect paid[] = {
        {"PRPS Q2StateGross", M(ps.Q2StateGross), D("2000.00")},
        {"PRPS YTDStateGrossUser", M(ps.YTDStateGrossUser), D("2000.00")},
        {"PRPS Q2StateNonTaxableDed", M(ps.Q2StateNonTaxableDed), D("100.00")},
        {"PRPS YTDStateTax", M(ps.YTDStateTax), D("28.31")},
        {"PRPS Q2StateTaxUser", M(ps.Q2StateTaxUser), D("28.31")},
        {"PRPS YTDUnemploymentWages", M(ps.YTDUnemploymentWages), D("2000.00")},
        {"PRPS Q1StateTax", M(ps.Q1StateTax), Decimal{}},
        {"PRPL Q2LocalGross", M(PRPL.Q2LocalGross), D("800.00")},
        {"PRPL YTDLocalNonTaxableDed", M(PRPL.YTDLocalNonTaxableDed), D("40.00")},
        {"PRPL YTDLocalTaxUser", M(PRPL.YTDLocalTaxUser), D("7.60")},
        {"PRP YTDNonSS", M(PRP.YTDNonSS), D("100.00")},
        {"PRP YTDNonSSUser", M(PRP.YTDNonSSUser), D("100.00")},
        {"PRP YTDNonMC", M(PRP.YTDNonMC), Decimal{}},
        // The week is taken back; the month, quarter and year take the payment.
        {"PRE WTDStNonTaxableDed", M(e.WTDStNonTaxableDed), Decimal{}},
        {"PRE WTDLocalTaxes", M(e.WTDLocalTaxes), Decimal{}},
        {"PRE YTDSocialSecurity", M(e.YTDSocialSecurity), D("117.80")},
        {"PRE YTDNonSS", M(e.YTDNonSS), D("100.00")},
        {"PRE YTDFUTA (wages)", M(e.YTDFUTA), D("2000.00")},
        {"PRE YTDSUTA", M(e.YTDSUTA), D("2000.00")},
        {"PRES WTDStateTax", M(s.WTDStateTax), Decimal{}},
        {"PRES MTDStateTax", M(s.MTDStateTax), D("28.31")},
        {"PRES Q2StateTax", M(s.Q2StateTax), D("28.31")},
        {"PRES YTDStateGross", M(s.YTDStateGross), D("2000.00")},
        {"PREL MTDLocalTax", M(l.MTDLocalTax), D("7.60")},
        {"PREL YTDLocalNonTaxableDed", M(l.YTDLocalNonTaxableDed), D("40.00")},
        {"PRS WTDTax", M(state_wtd_tax("CA")), Decimal{}},
    };
    for (const Expect& x : paid) EXPECT_EQ(x.got, x.want) << x.what;
}

TEST_F(PriorFigures, AUserAdjustmentStaysAndAVoidTakesThePaymentBack) {
    ASSERT_NE(sample::write_timesheet(1, 2, kPeriodEnd, {salary("2000.00", "CA")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    pay(make_date(6, 20, 2024));
    // CA on 2,000.00: 52,000 - 2,600 = 49,400 -> 200 + 588 = 788 / 26 = 30.31.
    EXPECT_EQ(M(prior_state(2, "CA").YTDStateTax), D("30.31"));
    auto& ps = Access_PRPriorS();
    PRPS = prior_state(2, "CA");
    PRPS.YTDStateTaxUser = D("50.00");
    ASSERT_EQ(ps.Update(), Level::Benign);

    ASSERT_NE(sample::write_timesheet(1, 2, make_date(6, 28, 2024), {salary("2000.00", "CA")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    pay(make_date(7, 5, 2024));
    PRPriorSRecord r = prior_state(2, "CA");
    EXPECT_EQ(M(r.YTDStateTax), D("60.62"));
    EXPECT_EQ(M(r.YTDStateTaxUser), D("80.31"));
    EXPECT_EQ(M(r.Q2StateTax), D("30.31"));
    EXPECT_EQ(M(r.Q3StateTax), D("30.31"));
    EXPECT_EQ(M(employee_state(2, "CA").Q3StateTax), D("30.31"));

    // Voiding the July check gives its quarter back.
    const auto id = sample::write_timesheet(2, 2, kPeriodEnd, {}, "V");
    ASSERT_NE(id, 0u);
    auto& hd = Access_PRTimHd();
    hd.Clear();
    PRTH.TimesheetID = id;
    ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
    PRTH.CheckNo = "5002";
    PRTH.VOIDTYPE = "B";
    ASSERT_EQ(hd.Update(), Level::Benign);
    post(2);
    ASSERT_EQ(POSTTYPE, 99);
    r = prior_state(2, "CA");
    EXPECT_EQ(M(r.Q3StateTax), Decimal{});
    EXPECT_EQ(M(r.YTDStateTax), D("30.31"));
    EXPECT_EQ(M(r.YTDStateTaxUser), D("50.00"));
    EXPECT_EQ(M(employee_state(2, "CA").YTDStateTax), D("30.31"));
    EXPECT_EQ(ledger_total(), Decimal{});
}

// An hourly line of wage table 7 with a pension fringe (id 300) of 2.00 an hour, charged to job
// J1: 80 x 25.00 = 2,000.00 pay and 160.00 fringe.
TEST_F(PriorFigures, FringesByIdAndTheJobsCostToDate) {
    auto& fr = Access_PRFringe();
    (void)fr.PrimeRecord();
    PRF.FRINGEID = 300;
    PRF.Description = "Pension";
    PRF.Account = "2150";
    ASSERT_EQ(fr.Insert(), Level::Benign);
    auto& ud = Access_PRUnDet();
    (void)ud.PrimeRecord();
    PRUD.TABLEID = 7;
    PRUD.FRINGEID = 300;
    PRUD.TYPE = "W";
    PRUD.RATE = 2.0;
    PRUD.PAIDBY = "Employer";
    ASSERT_EQ(ud.Insert(), Level::Benign);
    SampleLine l;
    l.type = 1;
    l.hours = Decimal{80};
    l.rate = D("25.00");
    l.job = "J1";
    const auto id = sample::write_timesheet(1, 1, kPeriodEnd, {l});
    ASSERT_NE(id, 0u);
    auto& det = Access_PRTimDet();
    det.Clear();
    PRTD.TIMESHEETID = id;
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    ASSERT_EQ(det.Next(), Level::Benign);
    PRTD.FRTable = 7;
    PRTD.CostCode = "100";
    ASSERT_EQ(det.Update(), Level::Benign);
    post();
    ASSERT_EQ(POSTTYPE, 99);

    // The job: pay 2,000.00 + Social Security 124.00 + Medicare 29.00 + FUTA 12.00 + fringe 160.00.
    auto& jc = Access_JCCOST();
    jc.Clear();
    JCC.JobID = "J1";
    JCC.COSTCODE = "100";
    jc.Set(JCC_KEYJOBCODETYPE, JCC_KEYJOBCODETYPE);
    ASSERT_EQ(jc.Next(), Level::Benign);
    EXPECT_EQ(JCC.JobID.clip(), "J1");
    EXPECT_EQ(JCC.CostToDate, D("2325.00"));

    pay(make_date(6, 20, 2024));
    auto& pf = Access_PRPriorF();
    pf.Clear();
    PRPF.EMPLOYEEID = 1;
    PRPF.EARNINGSYEAR = 2024;
    PRPF.FringeID = 300;
    ASSERT_EQ(pf.TryFetch(PRPF_KEYEMPLOYEEYEAR), Level::Benign);
    EXPECT_EQ(PRPF.QUARTER2, D("160.00"));
    EXPECT_EQ(PRPF.YEAR, D("160.00"));
    EXPECT_EQ(PRPF.YEARUSER, D("160.00"));
}

// Ann deposits 500.00 of her 1,683.31 net to account 1; the rest is paid by voucher.
TEST_F(PriorFigures, DirectDepositsLeaveTheDepositCashAndCountOnTheAccount) {
    const auto account = write_deposit();
    auto& dd = Access_PRDDep();
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    pay(make_date(6, 20, 2024), true);

    Decimal first_current, first_ytd, second_current;
    dd.Set(PRDD_KEYRECORDID);
    while (dd.Next() == Level::Benign) {
        if (PRDD.RECORDID == account) {
            first_current = PRDD.CURRENT;
            first_ytd = PRDD.YTD;
        } else {
            second_current = PRDD.CURRENT;
        }
    }
    EXPECT_EQ(first_current, D("500.00"));
    EXPECT_EQ(first_ytd, D("500.00"));
    EXPECT_EQ(second_current, Decimal{});

    // Wages payable is cleared: the voucher's 1,183.31 and the deposit's 500.00 both left
    // the deposit cash account.
    Decimal payable, cash;
    auto& gl = Access_GLTrans();
    gl.Set();
    while (gl.Next() == Level::Benign) {
        if (GLT.Account.clip() == "2190") payable += GLT.Amount;
        if (GLT.Account.clip() == "1010") cash += GLT.Amount;
    }
    EXPECT_EQ(payable, Decimal{});
    EXPECT_EQ(cash, D("-1683.31"));
}

// A full-amount depositor's deduction to another account is taken and deposited there; the net
// left (1,683.31 less 500.00) goes to the full-amount account and counts on it, both of the one
// voucher; a void takes both back.
TEST_F(PriorFigures, ADepositToAnotherAccountSplitsAFullAmountVoucher) {
    const auto first = write_deposit();
    const auto second = first + 1;
    auto& emp = Access_PREmp();
    emp.Clear();
    PRE.EmployeeID = 1;
    ASSERT_EQ(emp.Fetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.DirectDeposit = 1;
    PRE.DirectDepositFullAmt = 1;
    PRE.DirectDepAccountNumber = std::to_string(second);
    ASSERT_EQ(emp.Update(), Level::Benign);
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    pay(make_date(6, 20, 2024), true);
    const auto figures = [](std::uint32_t id) {
        auto& dd = Access_PRDDep();
        dd.Clear();
        PRDD.RECORDID = id;
        EXPECT_EQ(dd.Fetch(PRDD_KEYRECORDID), Level::Benign);
        return std::pair{Decimal{PRDD.CURRENT}, Decimal{PRDD.YTD}};
    };
    EXPECT_EQ(figures(first), std::pair(D("500.00"), D("500.00")));
    EXPECT_EQ(figures(second), std::pair(D("1183.31"), D("1183.31")));
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYTRANSID);
    ASSERT_EQ(tr.Next(), Level::Benign);
    EXPECT_EQ(Decimal{PRTR.NetPay}, D("1183.31"));
    auto totals = by_account();
    EXPECT_EQ(totals.at("1010"), D("-1683.31"));
    EXPECT_EQ(totals.at("2190"), Decimal{});

    const auto id = sample::write_timesheet(2, 1, kPeriodEnd, {}, "V");
    ASSERT_NE(id, 0u);
    auto& hd = Access_PRTimHd();
    hd.Clear();
    PRTH.TimesheetID = id;
    ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
    PRTH.CheckNo = "DD5001";
    PRTH.VOIDTYPE = "B";
    ASSERT_EQ(hd.Update(), Level::Benign);
    post(2);
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(figures(first), std::pair(D("500.00"), Decimal{}));
    EXPECT_EQ(figures(second), std::pair(D("1183.31"), Decimal{}));
    EXPECT_EQ(by_account().at("1010"), Decimal{});
    EXPECT_EQ(ledger_total(), Decimal{});
}

// A voided voucher takes its deposit off the account's year (the run's figure stays) and out of
// the deposit cash: a full void ("B") clears wages payable too; a check-only void ("C") leaves
// the copy's whole 1,683.31 owed again.
TEST_F(PriorFigures, AVoidedVoucherTakesItsDepositBack) {
    void_voucher("B", "0.00");
}

TEST_F(PriorFigures, ACheckOnlyVoidOfAVoucherTakesItsDepositBack) {
    void_voucher("C", "-1683.31");
}

// The first payment of a new year: the state's previous year moves to PY, the year restarts.
// An employer accrual of 150.00 a check counts in the state's taxable accruals as each paycheck
// posted it: the first posted taxable and paid (150.00); the second posted while the deduction
// was exempt from state tax and paid after it was made taxable again: still 150.00 for the year,
// not 300.00. A row posted before the treatment was kept (flags 0) counts by the deduction as it
// stands.
TEST_F(PriorFigures, AnAccrualCountsAsTaxableAsItWasPosted) {
    auto& d = Access_PRDed();
    (void)d.PrimeRecord();
    PRD.DEDNUMBER = 7;
    PRD.Description = "Employer HSA";
    PRD.TYPE = "Flat Amount";
    PRD.ACCRUAL = 1;
    PRD.GLAccount = "2190";
    PRD.MatchGLAccount = "2190";
    ASSERT_EQ(d.Insert(), Level::Benign);
    auto& ed = Access_PREmpD();
    (void)ed.PrimeRecord();
    PRED.EmployeeID = 1;
    PRED.DedNumber = 7;
    PRED.RATE = 150.0;
    ASSERT_EQ(ed.Insert(), Level::Benign);
    const auto state_exempt = [&](std::uint8_t exempt) {
        d.Clear();
        PRD.DEDNUMBER = 7;
        ASSERT_EQ(d.Fetch(PRD_KEYDEDNUMBER), Level::Benign);
        PRD.EXEMPTSTATETAX = exempt;
        ASSERT_EQ(d.Update(), Level::Benign);
    };
    const auto taxable_accrual = [] { return M(prior_state(1, "TX").YTDTaxableAccrual); };

    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("1000.00")}), 0u);
    post(1);
    ASSERT_EQ(POSTTYPE, 99);
    pay(make_date(6, 20, 2024));
    EXPECT_EQ(taxable_accrual(), D("150.00"));

    state_exempt(1);
    ASSERT_NE(sample::write_timesheet(2, 1, make_date(6, 21, 2024), {salary("1000.00")}), 0u);
    post(2);
    ASSERT_EQ(POSTTYPE, 99);
    state_exempt(0);
    pay(make_date(6, 27, 2024));
    EXPECT_EQ(taxable_accrual(), D("150.00"));

    // Posted before the treatment was kept: the deduction as it stands (taxable) counts it.
    ASSERT_NE(sample::write_timesheet(3, 1, make_date(6, 28, 2024), {salary("1000.00")}), 0u);
    post(3);
    ASSERT_EQ(POSTTYPE, 99);
    auto& rows = Access_PRTDed();
    std::vector<std::int64_t> unpaid;
    rows.Set();
    while (rows.Next() == Level::Benign)
        if (PRTRD.DEDNUMBER == 7) unpaid.push_back(rows.Position());
    ASSERT_EQ(unpaid.size(), 3u);
    ASSERT_EQ(rows.Reget(unpaid.back()), Level::Benign);
    EXPECT_EQ(PRTRD.TAXFLAGS, kTaxFlagsKept | (1u << 11));  // kept: an accrual, no exemption
    PRTRD.TAXFLAGS = 0;
    ASSERT_EQ(rows.Update(), Level::Benign);
    pay(make_date(7, 3, 2024));
    EXPECT_EQ(taxable_accrual(), D("300.00"));
}

TEST_F(PriorFigures, ANewYearRestartsTheYearToDate) {
    auto& pr = Access_PRPrior();
    (void)pr.PrimeRecord();
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2023;
    PRP.YTDFedGross = D("40000.00");
    ASSERT_EQ(pr.Insert(), Level::Benign);
    auto& emp = Access_PREmp();
    emp.Clear();
    PRE.EmployeeID = 1;
    ASSERT_EQ(emp.Fetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.YTDSocialSecurity = D("2480.00");
    PRE.YTDNonSS = D("900.00");
    ASSERT_EQ(emp.Update(), Level::Benign);
    PREmpSRecord s = employee_state(1, "CA");
    auto& es = Access_PREmpS();
    PRES = s;
    PRES.YTDStateTax = D("700.00");
    PRES.Q4StateTax = D("180.00");
    ASSERT_EQ(es.Update(), Level::Benign);

    PRTransRecord t;
    t.EmployeeID = 1;
    t.CheckDate = make_date(1, 5, 2024);
    t.GrossPay = D("1000.00");
    t.SSWithheld = D("62.00");
    t.FPPaid = 1;
    EXPECT_EQ(paid_year(t), PaidYear::New);
    PaidFigures f;
    f.states["CA"].tax = D("12.34");
    f.non_ss = D("50.00");
    add_paid_to_date(t, f, PaidYear::New);
    const PREmpRecord e = employee(1);
    EXPECT_EQ(M(e.YTDSocialSecurity), D("62.00"));
    EXPECT_EQ(M(e.YTDNonSS), D("50.00"));
    s = employee_state(1, "CA");
    EXPECT_EQ(M(s.PYStateTax), D("700.00"));
    EXPECT_EQ(M(s.YTDStateTax), D("12.34"));
    EXPECT_EQ(M(s.Q1StateTax), D("12.34"));
    EXPECT_EQ(M(s.Q4StateTax), Decimal{});

    // Once the new year has figures, a void dated in the earlier one moves none of them.
    (void)pr.PrimeRecord();
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    PRP.YTDFedGross = D("1000.00");
    ASSERT_EQ(pr.Insert(), Level::Benign);
    EXPECT_EQ(paid_year(t), PaidYear::Current);
    t.CheckDate = make_date(12, 20, 2023);
    EXPECT_EQ(paid_year(t), PaidYear::Older);
}

}  // namespace
}  // namespace qal::posting::testing
