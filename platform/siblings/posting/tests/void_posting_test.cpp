// Commissions paid with their timesheet lines, and voids: a paid check undone with its goals,
// commissions and timesheet given back, and an unpaid paycheck voided ("S").
#include "platform/siblings/posting/tests/posting_test_support.h"

#include <map>

#include "platform/data/records/ARINVCP.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"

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
                    std::uint32_t trans_id, std::uint16_t give_back_to) {
        const auto id = sample::write_timesheet(batch, 1, kPeriodEnd, {}, type);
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

}  // namespace
}  // namespace qal::posting::testing
