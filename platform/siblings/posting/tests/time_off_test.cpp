// Time off: what a paycheck takes and earns, and the balances its posting and payment move,
// for the three fixed accruals and for per-category plans.
#include "platform/siblings/posting/tests/posting_test_support.h"

#include "platform/data/backend.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpTO.h"
#include "platform/data/records/PRPRIORTO.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTOTRAN.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/siblings/posting/gross_to_net.h"

namespace qal::posting::testing {
namespace {

using data::Level;
using sample::SampleLine;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}
Decimal M(double d) {
    return R(Decimal::from_double(d, 6));
}

const Day kPeriodEnd = make_date(6, 14, 2024);

// Accruals of one paycheck: 72 hours worked (64 regular, 8 overtime) and 8 hours of vacation.
TEST(TimeOffAccruals, ByInterval) {
    PaycheckInput in;
    in.employee.pay_periods = 26;
    in.employee.fica = false;
    in.federal = {{Decimal{0}, Decimal{0}, {}}};
    PayLine work;
    work.type = LineType::Hours;
    work.reg_hours = Decimal{64};
    work.ovt_hours = Decimal{8};
    work.reg_rate = D("20.00");
    work.ovt_rate = D("30.00");
    PayLine vacation;
    vacation.type = LineType::Hours;
    vacation.reg_hours = Decimal{8};
    vacation.reg_rate = D("20.00");
    vacation.time_off = TimeOffKind::Vacation;
    PayLine travel = work;  // earns nothing
    travel.reg_hours = Decimal{4};
    travel.ovt_hours = Decimal{0};
    travel.no_sick = true;
    in.lines = {work, vacation, travel};
    struct Case {
        const char* interval;
        const char *rate, *frequency;
        bool on_time_off;
        const char* accrued;
    };
    const Case cases[] = {
        {"Hour", "0.0385", "1", false, "2.77"},        // 72 x 0.0385 = 2.772
        {"Hour", "0.0385", "1", true, "3.08"},         // 80 x 0.0385 = 3.08
        {"Hour", "1", "40", false, "1.80"},            // 72 / 40
        {"Reg. Hour", "0.05", "0", false, "3.20"},     // 64 x 0.05
        {"Pay Period", "3.0769", "1", false, "3.08"},  // per check
        {"Month", "8", "1", false, "0.00"},            // not due yet
        {"Year", "80", "1", false, "80.00"},           // due
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " " + c.rate);
        AccrualPlan a;
        a.kind = TimeOffKind::Sick;
        a.interval = c.interval;
        a.rate = D(c.rate);
        a.frequency = D(c.frequency);
        a.on_time_off = c.on_time_off;
        a.due = std::string(c.interval) == "Year";
        in.accruals = {a};
        const Paycheck pc = gross_to_net(in);
        EXPECT_EQ(pc.sick.accrued, D(c.accrued));
        EXPECT_EQ(pc.vacation.hours, Decimal{8});
        EXPECT_EQ(pc.vacation.pay, D("160.00"));
    }
}

// A line earns none of the kinds of time off its flags name, and each other kind: 10 hours
// flagged nothing, 1 hour no vacation, 2 no sick pay, 4 no pension, each kind 1 hour per hour.
TEST(TimeOffAccruals, EachKindStopsOnItsOwnFlag) {
    PaycheckInput in;
    in.employee.pay_periods = 26;
    in.employee.fica = false;
    in.federal = {{Decimal{0}, Decimal{0}, {}}};
    const struct {
        int hours;
        bool PayLine::*flag;
    } rows[] = {{10, nullptr}, {1, &PayLine::no_vacation}, {2, &PayLine::no_sick}, {4, &PayLine::no_pension}};
    for (const auto& r : rows) {
        PayLine l;
        l.type = LineType::Hours;
        l.reg_hours = Decimal{r.hours};
        l.reg_rate = D("20.00");
        if (r.flag) l.*r.flag = true;
        in.lines.push_back(l);
    }
    for (TimeOffKind kind : {TimeOffKind::Vacation, TimeOffKind::Sick, TimeOffKind::Pension}) {
        AccrualPlan a;
        a.kind = kind;
        a.interval = "Hour";
        a.rate = Decimal{1};
        a.frequency = Decimal{1};
        in.accruals.push_back(a);
    }
    const Paycheck pc = gross_to_net(in);
    EXPECT_EQ(pc.vacation.accrued, Decimal{16});  // 10 + 2 + 4
    EXPECT_EQ(pc.sick.accrued, Decimal{15});      // 10 + 1 + 4
    EXPECT_EQ(pc.pension.accrued, Decimal{13});   // 10 + 1 + 2
}

class TimeOff : public PostingTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sample::write_employee({1, "Ann Able"}));
        auto& sys = Access_Systems();
        sys.Set();
        ASSERT_EQ(sys.Next(), Level::Benign);
        SYS.VACATIONPAYCOSTCODE = "VAC";
        ASSERT_EQ(sys.Update(), Level::Benign);
    }
    ~TimeOff() override { UseTimeOffPlans = 0; }
    // 72 hours of work and 8 of vacation at 25.00: 2,000.00, taxed as case A.
    void post_and_pay() {
        SampleLine work;
        work.type = 1;
        work.hours = Decimal{72};
        work.rate = D("25.00");
        SampleLine vacation = work;
        vacation.hours = Decimal{8};
        const auto id = sample::write_timesheet(1, 1, kPeriodEnd, {work, vacation});
        ASSERT_NE(id, 0u);
        auto& det = Access_PRTimDet();
        det.Clear();
        PRTD.TIMESHEETID = id;
        det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        ASSERT_EQ(det.Next(), Level::Benign);
        ASSERT_EQ(det.Next(), Level::Benign);
        PRTD.CostCode = "VAC";
        ASSERT_EQ(det.Update(), Level::Benign);
        sample::tag_batches({1});
        PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        posted_ = paycheck();
        EXPECT_EQ(posted_.NetPay, D("1683.31"));
        week_ = employee();
        plan_week_ = plan();

        auto* backend = data::thread_backend();
        ASSERT_TRUE(backend->begin(5000).ok());
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        ASSERT_EQ(tr.Next(), Level::Benign);
        PRTR.Paid = 2;
        PRTR.CheckNo = "5001";
        PRTR.CheckDate = make_date(6, 20, 2024);
        ASSERT_EQ(tr.Update(), Level::Benign);
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal{0};
        SELECTEDFISCALPERIOD = sample::kPeriod;
        ACCOUNTFIELD = sample::kChecking;
        GLOBALDATE = make_date(6, 20, 2024);
        PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        EXPECT_EQ(ledger_total(), Decimal{});
    }
    static PRTransRecord paycheck() {
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        EXPECT_EQ(tr.Next(), Level::Benign);
        return PRTR;
    }
    static PREmpRecord employee() {
        auto& f = Access_PREmp();
        f.Clear();
        PRE.EmployeeID = 1;
        EXPECT_EQ(f.Fetch(PRE_KEYEMPLOYEEID), Level::Benign);
        return PRE;
    }
    PREmpTORecord plan() {
        auto& f = Access_PREmpTO();
        f.Clear();
        PRETO.EMPLOYEEID = 1;
        PRETO.TIMEOFFID = category_;
        if (f.TryFetch(PRETO_KEYEMPTIMEOFF) != Level::Benign) return {};
        return PRETO;
    }
    // A vacation category (cost code "VAC") with Ann's plan: 0.05 an hour worked, 20 hours left.
    void use_plan() {
        UseTimeOffPlans = 1;
        auto& c = Access_PRTimeOff();
        (void)c.PrimeRecord();
        PRTO.Description = "Vacation";
        PRTO.CostCode = "VAC";
        ASSERT_EQ(c.Insert(), Level::Benign);
        category_ = PRTO.RECORDID;
        auto& plans = Access_PREmpTO();
        (void)plans.PrimeRecord();
        PRETO.EMPLOYEEID = 1;
        PRETO.TIMEOFFID = category_;
        PRETO.INTERVAL = "Hour";
        PRETO.RATE = 0.05;
        PRETO.FREQUENCY = Decimal{1};
        PRETO.TYPE = "H";
        PRETO.EARNED = 20;
        ASSERT_EQ(plans.Insert(), Level::Benign);
    }
    // Posts a void header of batch 2: "V" of check 5001 (void type "B" or "C"), or "S" of the
    // first paycheck.
    void post_void(const char* type, const char* void_type) {
        const auto id = sample::write_timesheet(2, 1, kPeriodEnd, {}, type);
        ASSERT_NE(id, 0u);
        auto& hd = Access_PRTimHd();
        hd.Clear();
        PRTH.TimesheetID = id;
        ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
        PRTH.CheckNo = std::string(type) == "V" ? "5001" : "";
        PRTH.VOIDTYPE = void_type;
        PRTH.VOIDTRANSID = static_cast<std::uint32_t>(paycheck().TransID);
        ASSERT_EQ(hd.Update(), Level::Benign);
        sample::tag_batches({2});
        PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        EXPECT_EQ(ledger_total(), Decimal{});
    }
    Decimal prior_hours() {
        auto& prior = Access_PRPRIORTO();
        prior.Clear();
        PRPTO.EMPLOYEEID = 1;
        PRPTO.EARNINGSYEAR = 2024;
        PRPTO.TIMEOFFID = category_;
        return prior.TryFetch(PRPTO_KEYEMPLOYEEYEARTIMEOFFID) == Level::Benign ? Decimal{PRPTO.YTDHOURS}
                                                                               : Decimal{};
    }
    // The PRTOTRAN rows: hours taken and accrued, by paycheck.
    static std::vector<PRTOTRANRecord> plan_rows() {
        std::vector<PRTOTRANRecord> out;
        auto& rows = Access_PRTOTRAN();
        rows.Set(PRTOT_KEYRECORDID);
        while (rows.Next() == Level::Benign) out.push_back(PRTOT);
        return out;
    }
    PRTransRecord posted_;
    PREmpRecord week_;
    PREmpTORecord plan_week_;
    std::uint32_t category_ = 0;
};

// Vacation by the hour worked (72 x 0.0385 = 2.77, the limit of 4 leaves room for 2.00 after the
// 8 hours taken from 10); sick 2 per check after a passed reset cut 5 to the carry-over of 1;
// pension 8.00 dollars a month, due on June 1.
TEST_F(TimeOff, FixedAccrualsAreEarnedAtPostingAndSettledAtPayment) {
    auto& emp = Access_PREmp();
    PRE = employee();
    PRE.VacInterval = "Hour";
    PRE.VacRate = 0.0385;
    PRE.VacFrequency = Decimal{1};
    PRE.VacType = "H";
    PRE.VacEarned = 10;
    PRE.VacLimit = Decimal{4};
    PRE.SickInterval = "Pay Period";
    PRE.SickRate = 2;
    PRE.SickType = "H";
    PRE.SickEarned = 5;
    PRE.SickLimitType = 1;  // an annual limit: the date is when the balance is cut
    PRE.SickDate = make_date(6, 1, 2024);
    PRE.SickMaxCarryOver = Decimal{1};
    PRE.PenInterval = "Month";
    PRE.PenRate = 8;
    PRE.PenFrequency = Decimal{1};
    PRE.PenType = "D";
    PRE.PenNextDate = make_date(6, 1, 2024);
    ASSERT_EQ(emp.Update(), Level::Benign);

    post_and_pay();
    EXPECT_EQ(posted_.VacationHours, Decimal{8});
    EXPECT_EQ(posted_.VacationPay, D("200.00"));
    EXPECT_EQ(posted_.VacationAccrued, D("2.77"));
    EXPECT_EQ(posted_.SickAccrued, D("2.00"));
    EXPECT_EQ(posted_.PensionAccrued, D("8.00"));
    EXPECT_EQ(week_.WTDVacHours, Decimal{8});
    EXPECT_EQ(week_.WTDVacDollars, D("200.00"));
    EXPECT_EQ(week_.PenNextDate, make_date(7, 1, 2024));

    const PREmpRecord e = employee();
    EXPECT_EQ(M(e.VacEarned), D("4.00"));
    EXPECT_EQ(M(e.VacHoursAccrued), D("2.00"));
    EXPECT_EQ(M(e.SickEarned), D("3.00"));
    EXPECT_EQ(e.SickDate, make_date(6, 1, 2025));
    EXPECT_EQ(M(e.PenEarned), D("8.00"));
    EXPECT_EQ(e.WTDVacHours, Decimal{});
    EXPECT_EQ(e.MTDVacHours, Decimal{8});
    EXPECT_EQ(e.YTDVacHours, Decimal{8});
    EXPECT_EQ(e.YTDVacDollars, D("200.00"));
    auto& pr = Access_PRPrior();
    pr.Clear();
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(pr.TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
    EXPECT_EQ(PRP.YTDVacHoursUser, Decimal{8});
    EXPECT_EQ(PRP.YTDVacDollars, D("200.00"));
}

// With plans: the vacation category earns 0.05 an hour worked (72 x 0.05 = 3.60).
TEST_F(TimeOff, PlansWriteTheirRowsAndPriorFigures) {
    use_plan();
    post_and_pay();
    EXPECT_EQ(posted_.VacationHours, Decimal{});
    EXPECT_EQ(plan_week_.WTDHOURS, Decimal{8});
    auto& rows = Access_PRTOTRAN();
    rows.Set(PRTOT_KEYRECORDID);
    ASSERT_EQ(rows.Next(), Level::Benign);
    EXPECT_EQ(PRTOT.TRANSID, static_cast<std::uint32_t>(posted_.TransID));
    EXPECT_EQ(PRTOT.TIMEOFFID, category_);
    EXPECT_EQ(PRTOT.HOURS, Decimal{8});
    EXPECT_EQ(PRTOT.AMOUNT, D("200.00"));
    EXPECT_EQ(PRTOT.HOURSACCRUED, D("3.60"));

    const PREmpTORecord p = plan();
    EXPECT_EQ(M(p.EARNED), D("15.60"));
    EXPECT_EQ(M(p.HOURSACCRUED), D("3.60"));
    EXPECT_EQ(p.WTDHOURS, Decimal{});
    EXPECT_EQ(p.MTDHOURS, Decimal{8});
    EXPECT_EQ(p.YTDHOURS, Decimal{8});
    auto& prior = Access_PRPRIORTO();
    prior.Clear();
    PRPTO.EMPLOYEEID = 1;
    PRPTO.EARNINGSYEAR = 2024;
    PRPTO.TIMEOFFID = category_;
    ASSERT_EQ(prior.TryFetch(PRPTO_KEYEMPLOYEEYEARTIMEOFFID), Level::Benign);
    EXPECT_EQ(PRPTO.YTDHOURS, Decimal{8});
    EXPECT_EQ(PRPTO.YTDDOLLARS, D("200.00"));
}

// A voided check gives the plan back what its paycheck took and earned: 8 hours taken and 3.60
// earned undone, the month, year and prior figures at 0, the rows negated under the reversal.
TEST_F(TimeOff, AVoidedCheckGivesBackPlanTimeOff) {
    use_plan();
    post_and_pay();
    post_void("V", "B");
    const PREmpTORecord p = plan();
    EXPECT_EQ(M(p.EARNED), D("20.00"));
    EXPECT_EQ(M(p.HOURSACCRUED), D("0.00"));
    EXPECT_EQ(p.WTDHOURS, Decimal{});
    EXPECT_EQ(p.MTDHOURS, Decimal{});
    EXPECT_EQ(p.YTDHOURS, Decimal{});
    EXPECT_EQ(p.MTDDOLLARS, Decimal{});
    EXPECT_EQ(prior_hours(), Decimal{});
    const auto rows = plan_rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].TRANSID, static_cast<std::uint32_t>(paycheck().Voided));
    EXPECT_EQ(rows[1].HOURS, Decimal{-8});
    EXPECT_EQ(rows[1].AMOUNT, D("-200.00"));
    EXPECT_EQ(rows[1].HOURSACCRUED, D("-3.60"));
}

// A check-only void takes the payment back and lists an unpaid copy: the plan's week holds the
// copy's 8 hours again, and paying the copy settles the plan as the first payment did.
TEST_F(TimeOff, ACheckOnlyVoidPutsThePlanWeekBackForTheCopy) {
    use_plan();
    post_and_pay();
    post_void("V", "C");
    PREmpTORecord p = plan();
    EXPECT_EQ(M(p.EARNED), D("20.00"));
    EXPECT_EQ(p.WTDHOURS, Decimal{8});
    EXPECT_EQ(p.YTDHOURS, Decimal{});
    EXPECT_EQ(plan_rows().size(), 3u);  // the original's, the reversal's, the copy's
}

// Voiding the unpaid paycheck ("S") gives back its week: nothing was settled.
TEST_F(TimeOff, AVoidOfTheUnpaidPaycheckGivesBackThePlanWeek) {
    use_plan();
    SampleLine work;
    work.type = 1;
    work.hours = Decimal{72};
    work.rate = D("25.00");
    SampleLine vacation = work;
    vacation.hours = Decimal{8};
    const auto id = sample::write_timesheet(1, 1, kPeriodEnd, {work, vacation});
    ASSERT_NE(id, 0u);
    auto& det = Access_PRTimDet();
    det.Clear();
    PRTD.TIMESHEETID = id;
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    ASSERT_EQ(det.Next(), Level::Benign);
    ASSERT_EQ(det.Next(), Level::Benign);
    PRTD.CostCode = "VAC";
    ASSERT_EQ(det.Update(), Level::Benign);
    sample::tag_batches({1});
    PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(plan().WTDHOURS, Decimal{8});
    post_void("S", "");
    const PREmpTORecord p = plan();
    EXPECT_EQ(p.WTDHOURS, Decimal{});
    EXPECT_EQ(p.WTDDOLLARS, Decimal{});
    EXPECT_EQ(M(p.EARNED), D("20.00"));
    EXPECT_EQ(M(p.HOURSACCRUED), D("0.00"));
    EXPECT_EQ(prior_hours(), Decimal{});
}

}  // namespace
}  // namespace qal::posting::testing
