// Commissions paid with their timesheet lines, and voids: a paid check undone with its goals,
// commissions and timesheet given back, and an unpaid paycheck voided ("S").
#include "platform/siblings/posting/tests/posting_test_support.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "platform/data/records/ARINVCP.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/GLBal.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRGLDist.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/Systems.h"

namespace qal::posting::testing {
namespace {

using data::Level;

struct Commission {
    std::uint32_t id;
    const char* amount;  // the commission earned
    const char* to_pay;  // marked for the line
};

class Voids : public PostTimesheets {
  protected:
    // Ann: salary 2,000.00 and a commission line of 250.00 paying two commissions: 200.00 of
    // 501's 300.00 (a partial payment) and all 50.00 of 502; a goal deduction of 50.00 a check
    // with 120.00 left.
    std::uint32_t write_commission_timesheet(std::uint16_t batch) {
        sample::SampleLine commission;
        commission.type = 3;
        commission.amount = D("250.00");
        const auto ts = sample::write_timesheet(batch, 1, kPeriodEnd, {salary("2000.00"), commission});
        EXPECT_NE(ts, 0u);
        auto& det = Access_PRTimDet();
        det.Clear();
        PRTD.TIMESHEETID = ts;
        det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        std::uint32_t line = 0;
        while (det.Next() == Level::Benign && PRTD.TIMESHEETID == ts)
            if (PRTD.RecordType == 3) line = PRTD.DetailID;
        PRTD.DetailID = line;
        EXPECT_EQ(det.Fetch(PRTD_KEYDETAILID), Level::Benign);
        PRTD.COMMISSION = 1;
        EXPECT_EQ(det.Update(), Level::Benign);
        auto& c = Access_ARInvC();
        for (const Commission& k : {Commission{501, "300.00", "200.00"}, Commission{502, "50.00", "50.00"}}) {
            (void)c.PrimeRecord();
            ARIC.CommissionID = k.id;
            ARIC.EMPLOYEEID = 1;
            ARIC.COMMISSIONAMOUNT = D(k.amount);
            ARIC.AMOUNTTOPAY = D(k.to_pay);
            ARIC.TIMHDID = ts;
            ARIC.TimDetID = line;
            EXPECT_EQ(c.Insert(), Level::Benign);
        }
        return ts;
    }
    void write_goal() {
        auto& d = Access_PRDed();
        (void)d.PrimeRecord();
        PRD.DEDNUMBER = 3;
        PRD.Description = "Loan";
        PRD.TYPE = "Flat Amount";
        PRD.GLAccount = "2180";
        PRD.LIMITBASE = "Deduction";
        PRD.REDUCELIMIT = 1;
        ASSERT_EQ(d.Insert(), Level::Benign);
        auto& ed = Access_PREmpD();
        (void)ed.PrimeRecord();
        PRED.EmployeeID = 1;
        PRED.DedNumber = 3;
        PRED.RATE = 50;
        PRED.LIMIT = D("120.00");
        ASSERT_EQ(ed.Insert(), Level::Benign);
    }
    // A void header: "V" of a check, or "S" of an unpaid paycheck.
    void write_void(std::uint16_t batch, const char* type, const char* void_type, const char* check,
                    std::uint32_t trans_id, std::uint16_t give_back_to, std::uint32_t employee = 1) {
        const auto id = sample::write_timesheet(batch, employee, kPeriodEnd, {}, type);
        ASSERT_NE(id, 0u);
        auto& hd = Access_PRTimHd();
        hd.Clear();
        PRTH.TimesheetID = id;
        ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
        PRTH.CheckNo = check;
        PRTH.VOIDTYPE = void_type;
        PRTH.VOIDTRANSID = trans_id;
        PRTH.VOIDBATCH = give_back_to;
        ASSERT_EQ(hd.Update(), Level::Benign);
    }
    static ARInvCRecord commission(std::uint32_t id) {
        auto& c = Access_ARInvC();
        c.Clear();
        ARIC.CommissionID = id;
        EXPECT_EQ(c.Fetch(ARIC_KEYCOMMISSIONID), Level::Benign);
        return ARIC;
    }
    static Decimal goal_left() {
        auto& ed = Access_PREmpD();
        ed.Clear();
        PRED.EmployeeID = 1;
        PRED.DedNumber = 3;
        EXPECT_EQ(ed.Fetch(PRED_KEYEMPLOYEEDED), Level::Benign);
        return PRED.LIMIT;
    }
    static std::map<std::string, Decimal> by_account() {
        std::map<std::string, Decimal> out;
        auto& gl = Access_GLTrans();
        gl.Set();
        while (gl.Next() == Level::Benign) out[GLT.Account.clip()] += GLT.Amount;
        return out;
    }
    static std::vector<PRTimHdRecord> timesheets() {
        std::vector<PRTimHdRecord> out;
        auto& hd = Access_PRTimHd();
        hd.Set(PRTH_KEYTIMESHEETID);
        while (hd.Next() == Level::Benign) out.push_back(PRTH);
        return out;
    }
    static std::vector<PRTimDetRecord> lines_of(std::uint32_t timesheet) {
        std::vector<PRTimDetRecord> out;
        auto& det = Access_PRTimDet();
        det.Clear();
        PRTD.TIMESHEETID = timesheet;
        det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        while (det.Next() == Level::Benign && PRTD.TIMESHEETID == timesheet) out.push_back(PRTD);
        return out;
    }
    // The paycheck of Ann's commission timesheet: 2,250.00 biweekly, single, 2024:
    // 58,500 - 8,600 = 49,900 -> 1,160 + 12% x 32,300 = 5,036 / 26 = 193.69; SS 139.50;
    // Medicare 32.625 -> 32.63; the goal's 50.00; net 1,834.18.
    static void expect_commission_paycheck(const PRTransRecord& pc) {
        EXPECT_EQ(pc.GrossPay, D("2250.00"));
        EXPECT_EQ(pc.CommissionTotal, D("250.00"));
        EXPECT_EQ(pc.Federal, D("193.69"));
        EXPECT_EQ(pc.SSWithheld, D("139.50"));
        EXPECT_EQ(pc.MCWithheld, D("32.63"));
        EXPECT_EQ(pc.NetPay, D("1834.18"));
    }
};

TEST_F(Voids, CommissionsArePaidWithTheirLines) {
    write_goal();
    write_commission_timesheet(1);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    const auto pc = paychecks().at(0);
    expect_commission_paycheck(pc);
    EXPECT_EQ(goal_left(), D("70.00"));
    EXPECT_EQ(ledger_total(), Decimal{});

    // One paid row per commission, on the paycheck's commission line.
    std::uint32_t line = 0;
    auto& det = Access_PRDetail();
    det.Set();
    while (det.Next() == Level::Benign)
        if (PRDET.RecordType == 3) line = PRDET.DETAILID;
    ASSERT_NE(line, 0u);
    std::map<std::uint32_t, Decimal> paid;
    auto& p = Access_ARINVCP();
    p.Set();
    while (p.Next() == Level::Benign) {
        EXPECT_EQ(ARICP.TRANSID, static_cast<std::uint32_t>(pc.TransID));
        EXPECT_EQ(ARICP.PRDETAILID, line);
        paid[ARICP.COMMISSIONID] += ARICP.AMOUNT;
    }
    EXPECT_EQ(paid, (std::map<std::uint32_t, Decimal>{{501, D("200.00")}, {502, D("50.00")}}));
    // 501 keeps 100.00 payable; 502 is paid; both marks released.
    const auto a = commission(501), b = commission(502);
    EXPECT_EQ(a.RECONCILEDAMOUNT, D("200.00"));
    EXPECT_EQ(a.Paid, 0);
    EXPECT_EQ(b.RECONCILEDAMOUNT, D("50.00"));
    EXPECT_EQ(b.Paid, 1);
    for (const auto& c : {a, b}) {
        EXPECT_EQ(c.TIMHDID, 0u);
        EXPECT_EQ(c.TimDetID, 0u);
        EXPECT_EQ(c.AMOUNTTOPAY, Decimal{});
    }
}

TEST_F(Voids, AVoidedCheckGivesBackItsGoalCommissionsAndTimesheet) {
    write_goal();
    write_commission_timesheet(1);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    print_run(0);
    ASSERT_EQ(POSTTYPE, 99);
    const auto before = by_account();

    auto& batch = Access_PRBatch();
    (void)batch.PrimeRecord();
    PRB.BatchID = 3;
    ASSERT_EQ(batch.Insert(), Level::Benign);
    write_void(2, "V", "B", "5001", 0, 3);
    post({2});
    ASSERT_EQ(POSTTYPE, 99);
    // Every account nets to 0 over the paycheck and its reversal; the ledger balances.
    for (const auto& [account, total] : by_account()) EXPECT_EQ(total, Decimal{}) << account;
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(ledger_total(), Decimal{});
    EXPECT_EQ(goal_left(), D("120.00"));
    EXPECT_EQ(Access_ARINVCP().Records(), 0);

    // The timesheet is back in batch 3 with its lines, the commissions marked on its new line.
    const auto ts = timesheets();
    ASSERT_EQ(ts.size(), 1u);
    EXPECT_EQ(ts[0].BatchID.clip(), "3");
    EXPECT_EQ(ts[0].TYPE.clip(), "T");
    EXPECT_EQ(ts[0].EmployeeID, 1u);
    EXPECT_EQ(ts[0].ENDDATE, kPeriodEnd);
    const auto lines = lines_of(ts[0].TimesheetID);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].RecordType, 6);
    EXPECT_EQ(lines[0].AMOUNT, D("2000.00"));
    EXPECT_EQ(lines[1].RecordType, 3);
    EXPECT_EQ(lines[1].AMOUNT, D("250.00"));
    EXPECT_EQ(lines[1].COMMISSION, 1);
    for (auto [id, to_pay] : {std::pair{501u, "200.00"}, std::pair{502u, "50.00"}}) {
        const auto c = commission(id);
        EXPECT_EQ(c.RECONCILEDAMOUNT, Decimal{});
        EXPECT_EQ(c.Paid, 0);
        EXPECT_EQ(c.TIMHDID, ts[0].TimesheetID);
        EXPECT_EQ(c.TimDetID, lines[1].DetailID);
        EXPECT_EQ(c.AMOUNTTOPAY, D(to_pay));
    }

    // Posted again, it pays the same to the cent and the commissions once more.
    post({3});
    ASSERT_EQ(POSTTYPE, 99);
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 3u);
    expect_commission_paycheck(pcs[2]);
    EXPECT_EQ(goal_left(), D("70.00"));
    EXPECT_EQ(commission(502).Paid, 1);
    EXPECT_EQ(Access_ARINVCP().Records(), 2);
    EXPECT_EQ(ledger_total(), Decimal{});
}

// Ann on the union's wage table, 4.25 an hour worked: salary 2,000.00 for 80 regular and 4
// overtime hours at 25.00 and 37.50, and holiday pay of 200.00 for 8 hours at 25.00. The fringe
// is 4.25 x (80 + 4 + 8) = 391.00. Voided, her timesheet comes back with every line's hours and
// rates, and posted again it pays the same fringe on the same hours.
TEST_F(Voids, AVoidedCheckGivesBackTheHoursAndRatesOfEveryLine) {
    ASSERT_TRUE(sample::write_union_scale(1));
    sample::SampleLine pay = salary("2000.00");
    pay.hours = D("80");
    pay.rate = D("25.00");
    pay.fringe_table = 1;
    sample::SampleLine holiday;
    holiday.type = 3;
    holiday.amount = D("200.00");
    holiday.hours = D("8");
    holiday.rate = D("25.00");
    holiday.fringe_table = 1;
    const auto written = sample::write_timesheet(1, 1, kPeriodEnd, {pay, holiday});
    ASSERT_NE(written, 0u);
    auto& det = Access_PRTimDet();
    for (const PRTimDetRecord& l : lines_of(written))
        if (l.RecordType == 6) {
            PRTD.DetailID = l.DetailID;
            ASSERT_EQ(det.Fetch(PRTD_KEYDETAILID), Level::Benign);
            PRTD.OVTHOURS = D("4");
            PRTD.OVTRATE = 37.5;
            ASSERT_EQ(det.Update(), Level::Benign);
        }
    const auto expect_paycheck = [](const PRTransRecord& pc) {
        EXPECT_EQ(pc.GrossPay, D("2200.00"));
        EXPECT_EQ(pc.RegHours, D("80.00"));
        EXPECT_EQ(pc.OvtHours, D("4.00"));
        EXPECT_EQ(pc.FREmplrTotal, D("391.00"));
    };
    post();
    ASSERT_EQ(POSTTYPE, 99);
    const auto original = paychecks().at(0);
    expect_paycheck(original);
    print_run(0);
    ASSERT_EQ(POSTTYPE, 99);

    auto& batch = Access_PRBatch();
    (void)batch.PrimeRecord();
    PRB.BatchID = 3;
    ASSERT_EQ(batch.Insert(), Level::Benign);
    write_void(2, "V", "B", "5001", 0, 3);
    post({2});
    ASSERT_EQ(POSTTYPE, 99);
    const auto ts = timesheets();
    ASSERT_EQ(ts.size(), 1u);
    const auto lines = lines_of(ts[0].TimesheetID);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].RecordType, 6);
    EXPECT_EQ(lines[0].AMOUNT, D("2000.00"));
    EXPECT_EQ(lines[0].REGHOURS, D("80.00"));
    EXPECT_EQ(lines[0].OVTHOURS, D("4.00"));
    EXPECT_EQ(lines[0].REGRATE, 25.0);
    EXPECT_EQ(lines[0].OVTRATE, 37.5);
    EXPECT_EQ(lines[1].RecordType, 3);
    EXPECT_EQ(lines[1].AMOUNT, D("200.00"));
    EXPECT_EQ(lines[1].REGHOURS, D("8.00"));
    EXPECT_EQ(lines[1].REGRATE, 25.0);

    post({3});
    ASSERT_EQ(POSTTYPE, 99);
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 3u);
    expect_paycheck(pcs[2]);
    EXPECT_EQ(pcs[2].NetPay, original.NetPay);
    EXPECT_EQ(ledger_total(), Decimal{});
}

TEST_F(Voids, TheReversalKeepsTheChecksCheckingAccount) {
    // Both kinds of void of a paid check: the reversal stays on its account's register; the copy
    // of a check-only void has no check yet, so no account either.
    for (const auto& [employee, type, check] : {std::tuple{1u, "B", "5001"}, std::tuple{2u, "C", "5002"}}) {
        SCOPED_TRACE(type);
        ASSERT_NE(sample::write_timesheet(1, employee, kPeriodEnd, {salary("2000.00")}), 0u);
        post();
        ASSERT_EQ(POSTTYPE, 99);
        std::uint32_t trans = 0;
        for (const auto& t : paychecks())
            if (t.EmployeeID == employee) trans = static_cast<std::uint32_t>(t.TransID);
        print_run(0, trans, check);
        ASSERT_EQ(POSTTYPE, 99);
        write_void(2, "V", type, check, 0, 0, employee);
        post({2});
        ASSERT_EQ(POSTTYPE, 99);
        std::vector<PRTransRecord> pcs;
        for (const auto& t : paychecks())
            if (t.EmployeeID == employee) pcs.push_back(t);
        ASSERT_EQ(pcs.size(), std::string(type) == "C" ? 3u : 2u);
        EXPECT_EQ(pcs[0].CheckingAccount.clip(), "1000");
        EXPECT_EQ(pcs[1].CheckNo.clip(), std::string(check) + ":V");
        EXPECT_EQ(pcs[1].CheckingAccount.clip(), "1000");
        if (pcs.size() == 3) {
            EXPECT_EQ(pcs[2].CheckingAccount.clip(), "");
        }
    }
    EXPECT_EQ(ledger_total(), Decimal{});
}

TEST_F(Voids, ACheckOnlyVoidMovesThePaidCommissionsToTheCopy) {
    write_goal();
    write_commission_timesheet(1);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    print_run(0);
    ASSERT_EQ(POSTTYPE, 99);
    write_void(2, "V", "C", "5001", 0, 3);
    post({2});
    ASSERT_EQ(POSTTYPE, 99);
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 3u);
    const auto& copy = pcs[2];
    EXPECT_EQ(copy.Paid, 0);
    // The copy is the last row of the void's posting and carries that posting's journal.
    EXPECT_EQ(copy.PostedJournalNo, pcs[1].PostedJournalNo);
    EXPECT_NE(copy.PostedJournalNo, pcs[0].PostedJournalNo);
    expect_commission_paycheck(copy);
    std::uint32_t line = 0;
    auto& det = Access_PRDetail();
    det.Set();
    while (det.Next() == Level::Benign)
        if (PRDET.TransID == copy.TransID && PRDET.RecordType == 3) line = PRDET.DETAILID;
    ASSERT_NE(line, 0u);
    auto& p = Access_ARINVCP();
    p.Set();
    while (p.Next() == Level::Benign) {
        EXPECT_EQ(ARICP.TRANSID, static_cast<std::uint32_t>(copy.TransID));
        EXPECT_EQ(ARICP.PRDETAILID, line);
    }
    EXPECT_EQ(Access_ARINVCP().Records(), 2);
    // Still paid through the copy: nothing given back, no timesheet recreated.
    EXPECT_EQ(commission(501).RECONCILEDAMOUNT, D("200.00"));
    EXPECT_EQ(commission(502).Paid, 1);
    EXPECT_EQ(goal_left(), D("70.00"));
    EXPECT_TRUE(timesheets().empty());
    EXPECT_EQ(ledger_total(), Decimal{});
}

TEST_F(Voids, AnUnpaidPaycheckIsVoidedAndClosed) {
    write_goal();
    sample::SampleLine job = salary("2000.00");
    job.job = "J100";
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {job}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    const auto original = paychecks().at(0);
    EXPECT_EQ(original.NetPay, D("1633.31"));  // 1,683.31 less the goal's 50.00
    auto& emp = Access_PREmp();
    emp.Clear();
    PRE.EmployeeID = 1;
    ASSERT_EQ(emp.Fetch(PRE_KEYEMPLOYEEID), Level::Benign);
    EXPECT_EQ(PRE.WTDFedGross, 2000.0);
    EXPECT_EQ(PRE.PendingPayFlag, 1);

    write_void(2, "S", "", "", static_cast<std::uint32_t>(original.TransID), 1);
    post({2});
    ASSERT_EQ(POSTTYPE, 99);
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 2u);
    const auto& o = pcs[0];
    const auto& r = pcs[1];
    // Both closed as paid in the posting period, dated the period end, on the void's journal.
    for (const auto& pc : {o, r}) {
        EXPECT_EQ(pc.Paid, 1);
        EXPECT_EQ(pc.FPPaid, sample::kPeriod);
        EXPECT_EQ(pc.CheckDate, kPeriodEnd);
        EXPECT_EQ(pc.PaidJournalNo, r.PostedJournalNo);
    }
    EXPECT_NE(r.PostedJournalNo, o.PostedJournalNo);
    EXPECT_EQ(o.Voided, static_cast<std::uint32_t>(r.TransID));
    EXPECT_EQ(r.Voided, static_cast<std::uint32_t>(o.TransID));
    EXPECT_EQ(r.NetPay, D("-1633.31"));
    EXPECT_EQ(r.Federal, D("-163.69"));
    auto& det = Access_PRDetail();
    det.Set();
    while (det.Next() == Level::Benign) EXPECT_EQ(PRDET.Paid, 1);
    // No payment: the posting's entries are undone, no cash moved.
    for (const auto& [account, total] : by_account()) EXPECT_EQ(total, Decimal{}) << account;
    auto& gl = Access_GLTrans();
    gl.Set();
    while (gl.Next() == Level::Benign) EXPECT_EQ(GLT.EmployeeID, 0u);
    emp.Clear();
    PRE.EmployeeID = 1;
    ASSERT_EQ(emp.Fetch(PRE_KEYEMPLOYEEID), Level::Benign);
    EXPECT_EQ(PRE.WTDFedGross, 0.0);
    EXPECT_EQ(PRE.PendingPayFlag, 0);  // nothing is left to pay
    EXPECT_EQ(goal_left(), D("120.00"));
    // The timesheet is back in its own batch, emptied by the posting before.
    const auto ts = timesheets();
    ASSERT_EQ(ts.size(), 1u);
    EXPECT_EQ(ts[0].BatchID.clip(), "1");
    const auto lines = lines_of(ts[0].TimesheetID);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].AMOUNT, D("2000.00"));
    // The job line hangs under the batch's job timesheet, made for it.
    EXPECT_EQ(lines[0].JobID.clip(), "J100");
    auto& j = Access_PRTimHdJ();
    j.Clear();
    PRTHJ.BATCHID = "1";
    PRTHJ.JobID = "J100";
    ASSERT_EQ(j.Fetch(PRTHJ_KEYBATCHJOB), Level::Benign);
    EXPECT_NE(PRTHJ.JOBTIMESHEETID, 0u);
    EXPECT_EQ(lines[0].JOBTIMESHEETID, PRTHJ.JOBTIMESHEETID);
    EXPECT_EQ(PRTHJ.ENDDATE, kPeriodEnd);
}

TEST_F(Voids, AVoidOfAnUnpaidPaycheckIsRefusedWhenItCannotApply) {
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd + 14, {salary("2000.00")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    const auto first = static_cast<std::uint32_t>(paychecks().at(0).TransID);
    const auto second = static_cast<std::uint32_t>(paychecks().at(1).TransID);
    print_run(0, second);
    ASSERT_EQ(POSTTYPE, 99);
    write_void(2, "S", "", "", first, 0);
    post({2});
    ASSERT_EQ(POSTTYPE, 99);
    const auto count = paychecks().size();
    struct Case {
        std::uint32_t target;
        std::string line;
    };
    const Case cases[] = {
        {first, "Paycheck " + std::to_string(first) + " is already voided."},
        {second, "Paycheck " + std::to_string(second) + " is already paid: void its check instead."},
        {999, "Paycheck to void not found (employee 1, paycheck 999)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        write_void(4, "S", "", "", c.target, 0);
        messages.expect("Posting Not Completed", 1u);
        post({4});
        EXPECT_EQ(POSTTYPE, 0);
        EXPECT_NE(messages.seen().back().text.find(c.line), std::string::npos) << messages.seen().back().text;
        EXPECT_EQ(paychecks().size(), count);
        // Take the refused void out of the batch for the next case.
        auto& hd = Access_PRTimHd();
        hd.Set(PRTH_KEYTIMESHEETID);
        ASSERT_EQ(hd.Previous(), Level::Benign);
        ASSERT_EQ(hd.Delete(), Level::Benign);
    }
    EXPECT_EQ(ledger_total(), Decimal{});
}

// The ledger detail "one per posting and account" (SYS:PRPostInSummary 1) sums the paychecks of a
// posting; each paycheck's share is kept apart so its void still reverses exactly that share.
class SummedLedger : public Voids {
  protected:
    ~SummedLedger() override { data::close_thread_connection(); }  // before the folders go
    using Balances = std::map<std::pair<std::string, std::uint16_t>, Decimal>;

    // Starts again on a company of its own.
    void fresh_company() {
        data::close_thread_connection();
        const auto& f = folders_.emplace_back(std::make_unique<qal::testing::TempFolder>());
        ASSERT_TRUE(qal::testing::copy_fresh_database(f->path()));
        ASSERT_EQ(open_company(f->path().string()), 0);
        ASSERT_TRUE(sample::write_setup());
        SetUp();
    }
    static void set_detail(std::uint8_t detail) {
        auto& sys = Access_Systems();
        sys.Set();
        ASSERT_EQ(sys.Next(), Level::Benign);
        SYS.PRPostInSummary = detail;
        ASSERT_EQ(sys.Update(), Level::Benign);
    }
    // GLBal by account and period and the job's cost to date; every journal must balance.
    static Balances balances() {
        Balances out;
        auto& bal = Access_GLBal();
        bal.Set();
        while (bal.Next() == Level::Benign)
            if (!GLB.Balance.is_zero()) out[{GLB.Account.clip(), GLB.FiscalPeriod}] = GLB.Balance;
        auto& jc = Access_JCCOST();
        jc.Set();
        while (jc.Next() == Level::Benign)
            if (!JCC.CostToDate.is_zero()) out[{"job " + JCC.JobID.clip(), 0}] += JCC.CostToDate;
        std::map<std::int64_t, Decimal> journals;
        auto& gl = Access_GLTrans();
        gl.Set();
        while (gl.Next() == Level::Benign) journals[GLT.JournalNo.to_int64()] += GLT.Amount;
        for (const auto& [journal, total] : journals) EXPECT_EQ(total, Decimal{}) << "journal " << journal;
        return out;
    }
    // Ann (2,000.00 and, a period later, 1,000.00) and Bob (1,500.00 and 500.00 on job J100, and a
    // period later 700.00) posted in one batch with the detail `posted`, all but Bob's second paid
    // on three checks; then, with the detail `voided`, Ann's first check voided, Bob's check
    // voided alone and its copy paid, and at last the copy, Ann's second check and Bob's unpaid
    // paycheck voided. The balances after each step.
    std::vector<Balances> run(std::uint8_t posted, std::uint8_t voided) {
        std::vector<Balances> steps;
        set_detail(posted);
        sample::SampleLine job = salary("500.00");
        job.job = "J100";
        EXPECT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
        EXPECT_NE(sample::write_timesheet(1, 2, kPeriodEnd, {salary("1500.00"), job}), 0u);
        EXPECT_NE(sample::write_timesheet(1, 1, kPeriodEnd + 14, {salary("1000.00")}), 0u);
        EXPECT_NE(sample::write_timesheet(1, 2, kPeriodEnd + 14, {salary("700.00")}), 0u);
        post();
        EXPECT_EQ(POSTTYPE, 99);
        if (posted == 1) expect_summed();
        steps.push_back(balances());
        auto pcs = paychecks();
        EXPECT_EQ(pcs.size(), 4u);
        if (pcs.size() != 4u) return steps;
        const char* checks[] = {"5001", "5002", "5003"};
        for (std::size_t i = 0; i < 3; ++i)
            print_run(0, static_cast<std::uint32_t>(pcs[i].TransID), checks[i]);
        steps.push_back(balances());

        set_detail(voided);
        const auto post_voids = [&](std::initializer_list<std::pair<std::uint32_t, const char*>> checks,
                                    const char* type) {
            for (const auto& [employee, check] : checks) write_void(2, "V", type, check, 0, 0, employee);
            post({2});
            EXPECT_EQ(POSTTYPE, 99);
            steps.push_back(balances());
        };
        post_voids({{1, "5001"}}, "B");
        post_voids({{2, "5002"}}, "C");
        const auto copy = paychecks().back();
        EXPECT_EQ(copy.Paid, 0);
        print_run(0, static_cast<std::uint32_t>(copy.TransID), "5004");
        steps.push_back(balances());
        write_void(2, "S", "", "", static_cast<std::uint32_t>(pcs[3].TransID), 0, 2);
        post_voids({{2, "5004"}, {1, "5003"}}, "B");
        return steps;
    }
    // The posting's own rows: one per account, job, cost code, period and description, on no
    // paycheck; the pay of the paychecks ending June 14 in one row, June 28's in another.
    static void expect_summed() {
        std::set<std::tuple<std::string, std::string, std::string, std::uint16_t, std::string>> seen;
        std::vector<Decimal> pay, job;
        auto& gl = Access_GLTrans();
        gl.Set();
        while (gl.Next() == Level::Benign) {
            EXPECT_EQ(GLT.PRTransID, 0u) << GLT.Description.clip();
            EXPECT_EQ(GLT.EmployeeID, 0u);
            EXPECT_TRUE(seen.insert({GLT.Account.clip(), GLT.JobID.clip(), GLT.CostCode.clip(),
                                     GLT.FiscalPeriod, GLT.Description.clip()})
                            .second)
                << GLT.Account.clip() << " " << GLT.Description.clip();
            if (GLT.Description.clip().rfind("Payroll Pay", 0) != 0) continue;
            (GLT.JobID.clip() == "J100" ? job : pay).push_back(GLT.Amount);
        }
        EXPECT_EQ(pay, (std::vector<Decimal>{D("3500.00"), D("1700.00")}));
        EXPECT_EQ(job, std::vector<Decimal>{D("500.00")});
        // Each paycheck's share is kept, and the shares make the journal.
        std::set<std::uint32_t> shared;
        Decimal sum;
        auto& dist = Access_PRGLDist();
        dist.Set();
        while (dist.Next() == Level::Benign) {
            shared.insert(PRGLD.TransID);
            sum += PRGLD.Amount;
        }
        EXPECT_EQ(shared.size(), 4u);
        EXPECT_EQ(sum, Decimal{});
    }

    std::vector<std::unique_ptr<qal::testing::TempFolder>> folders_;
};

TEST_F(SummedLedger, VoidsReverseExactlyTheirPaychecksShare) {
    // The detail per paycheck is the reference; every void must bring the ledger to what it gives.
    const auto reference = run(0, 0);
    ASSERT_EQ(reference.size(), 6u);
    EXPECT_FALSE(reference[1].empty());
    EXPECT_NE(reference[2], reference[1]);
    // All voided, the check-only void's copy too: nothing is left on any account or job.
    EXPECT_TRUE(reference.back().empty()) << reference.back().size();
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {{1, 1}, {1, 0}, {0, 1}};
    for (const auto& [posted, voided] : cases) {
        SCOPED_TRACE("posted " + std::to_string(posted) + ", voided " + std::to_string(voided));
        fresh_company();
        const auto steps = run(posted, voided);
        ASSERT_EQ(steps.size(), reference.size());
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], reference[i]) << "step " << i;
    }
}

}  // namespace
}  // namespace qal::posting::testing
