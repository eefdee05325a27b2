#include "platform/siblings/posting/time_off.h"

#include <algorithm>
#include <string>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpTO.h"
#include "platform/data/records/PRTOTRAN.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/siblings/posting/paycheck_source.h"

namespace qal::posting {

using data::Level;

namespace {

const Decimal kZero{0};

// One of the employee's three fixed accruals: its fields on PREmp and its special pay in Systems.
struct Fixed {
    TimeOffKind kind;
    const char* prefix;  // PREmp's decimal fields: prefix + "Rate", "Frequency", "Earned", ...
    FixedString<12> SystemsRecord::*account;
    FixedString<12> SystemsRecord::*account2;
    FixedString<14> SystemsRecord::*cost_code;
    FixedString<10> PREmpRecord::*interval;
    FixedString<1> PREmpRecord::*type;
    std::uint8_t PREmpRecord::*on_time_off;
    Day PREmpRecord::*next_date;
    // Under an annual limit the accrual's date is the day its balance is cut to the carry-over.
    Day PREmpRecord::*limit_date;
    std::uint8_t PREmpRecord::*limit_type;
    // The paycheck's figures of the kind.
    DecimalField<7, 2> PRTransRecord::*hours;
    DecimalField<15, 2> PRTransRecord::*pay;
    DecimalField<7, 2> PRTransRecord::*accrued;
};

const Fixed kFixed[] = {
    {TimeOffKind::Vacation, "Vac", &SystemsRecord::VacationPay, &SystemsRecord::VACATIONPAY2,
     &SystemsRecord::VACATIONPAYCOSTCODE, &PREmpRecord::VacInterval, &PREmpRecord::VacType,
     &PREmpRecord::VacCalcOnCalc, &PREmpRecord::VacNextDate, &PREmpRecord::VacDate,
     &PREmpRecord::VacLimitType, &PRTransRecord::VacationHours, &PRTransRecord::VacationPay,
     &PRTransRecord::VacationAccrued},
    {TimeOffKind::Sick, "Sick", &SystemsRecord::SICKPAY, &SystemsRecord::SICKPAY2,
     &SystemsRecord::SICKPAYCOSTCODE, &PREmpRecord::SickInterval, &PREmpRecord::SickType,
     &PREmpRecord::SickCalcOnCalc, &PREmpRecord::SickNextDate, &PREmpRecord::SickDate,
     &PREmpRecord::SickLimitType, &PRTransRecord::SickHours, &PRTransRecord::SickPay,
     &PRTransRecord::SickAccrued},
    {TimeOffKind::Pension, "Pen", &SystemsRecord::PENSIONPAY, &SystemsRecord::PENSIONPAY2,
     &SystemsRecord::PENSIONPAYCOSTCODE, &PREmpRecord::PenInterval, &PREmpRecord::PenType,
     &PREmpRecord::PenCalcOnCalc, &PREmpRecord::PenNextDate, &PREmpRecord::PenDate,
     &PREmpRecord::PenLimitType, &PRTransRecord::PensionHours, &PRTransRecord::PensionPay,
     &PRTransRecord::PensionAccrued},
};

Decimal field(const data::FileManager& f, const std::string& name) {
    const auto v = f.Get(name);
    return v ? v->as_decimal() : Decimal{};
}

// The date n months (or years) on, the day kept inside the month.
Day months_on(Day d, int months) {
    const int m0 = month_of(d) - 1 + months;
    const int year = year_of(d) + m0 / 12;
    const int month = m0 % 12 + 1;
    return make_date(month, std::min(day_of(d), days_in_month(month, year)), year);
}

Day next_accrual(Day d, const std::string& interval, const Decimal& frequency) {
    const int n = frequency > kZero ? static_cast<int>(frequency.to_int64()) : 1;
    return months_on(d, interval == "Year" ? 12 * std::max(n, 1) : std::max(n, 1));
}

bool matches(const std::string& value, const std::string& wanted) {
    return !wanted.empty() && value == wanted;
}

// The categories of time off, each with the accounts and cost code that mark its lines.
std::vector<PRTimeOffRecord> categories() {
    std::vector<PRTimeOffRecord> out;
    auto& f = Access_PRTimeOff();
    f.Set(PRTO_KEYRECORDID);
    while (f.Next() == Level::Benign) out.push_back(PRTO);
    return out;
}

// The amount left to use after a payment: a passed reset first cuts it to the carry-over, the
// time taken comes off, and the time earned goes on up to the limit. Answers what was applied.
Decimal settle(Decimal& left, const Decimal& taken, const Decimal& earned, const Decimal& limit, bool reset,
               const Decimal& carry_over) {
    if (reset && left > carry_over) left = carry_over;
    left -= taken;
    Decimal applied = earned;
    if (earned > kZero && limit > kZero) applied = std::min(earned, std::max(kZero, limit - left));
    left += applied;
    return applied;
}

}  // namespace

void time_off_inputs(const SystemsRecord& sys, const std::vector<PRTimDetRecord>& lines, Day date,
                     PaycheckInput& in) {
    const PREmpRecord& e = PRE;
    const auto& emp = Access_PREmp();
    if (UseTimeOffPlans != 1) {
        for (std::size_t i = 0; i < lines.size() && i < in.lines.size(); ++i) {
            const std::string account = lines[i].GLAccount.clip(), cost = lines[i].CostCode.clip();
            in.lines[i].no_vacation = lines[i].NOVACATION == 1;
            in.lines[i].no_sick = lines[i].NOSICKPAY == 1;
            in.lines[i].no_pension = lines[i].NOPENSION == 1;
            for (const Fixed& k : kFixed)
                if (matches(account, (sys.*k.account).clip()) || matches(account, (sys.*k.account2).clip()) ||
                    matches(cost, (sys.*k.cost_code).clip())) {
                    in.lines[i].time_off = k.kind;
                    break;
                }
        }
        for (const Fixed& k : kFixed) {
            AccrualPlan a;
            a.kind = k.kind;
            a.interval = (e.*k.interval).clip();
            a.rate = field(emp, std::string(k.prefix) + "Rate");
            a.frequency = field(emp, std::string(k.prefix) + "Frequency");
            a.on_time_off = e.*k.on_time_off == 1;
            a.due = e.*k.next_date != 0 && date >= e.*k.next_date;
            if (!a.interval.empty() && !a.rate.is_zero()) in.accruals.push_back(a);
        }
        return;
    }
    const auto kinds = categories();
    for (std::size_t i = 0; i < lines.size() && i < in.lines.size(); ++i) {
        const std::string account = lines[i].GLAccount.clip(), cost = lines[i].CostCode.clip();
        in.lines[i].no_vacation = lines[i].NOVACATION == 1;
        for (const PRTimeOffRecord& c : kinds)
            if (matches(account, c.GLAccount.clip()) || matches(account, c.GLAccount2.clip()) ||
                matches(cost, c.CostCode.clip())) {
                in.lines[i].time_off = TimeOffKind::Plan;
                in.lines[i].time_off_category = c.RECORDID;
                break;
            }
    }
    auto& plans = Access_PREmpTO();
    plans.Clear();
    PRETO.EMPLOYEEID = e.EmployeeID;
    plans.Set(PRETO_KEYEMPTIMEOFF, PRETO_KEYEMPTIMEOFF);
    while (plans.Next() == Level::Benign && PRETO.EMPLOYEEID == e.EmployeeID) {
        AccrualPlan a;
        a.kind = TimeOffKind::Plan;
        a.category = PRETO.TIMEOFFID;
        a.interval = PRETO.INTERVAL.clip();
        a.rate = Decimal::from_double(PRETO.RATE, 4);
        a.frequency = PRETO.FREQUENCY;
        a.on_time_off = PRETO.TOCALCONTOHOURS == 1;
        a.due = PRETO.DATE != 0 && date >= PRETO.DATE;
        if (!a.interval.empty() && !a.rate.is_zero()) in.accruals.push_back(a);
    }
}

void post_time_off(const PRTransRecord& t, const PaycheckInput& in, const Paycheck& c,
                   std::vector<PRTOTRANRecord>& written) {
    const Day date = t.Paid == 1 ? t.CheckDate : t.PeriodEndDate;
    // Month and year accruals that came due move on to their next date.
    const auto moved = [&](const AccrualPlan& a) {
        const auto& r = a.kind == TimeOffKind::Vacation  ? c.vacation
                        : a.kind == TimeOffKind::Sick    ? c.sick
                        : a.kind == TimeOffKind::Pension ? c.pension
                                                         : c.plans.at(a.category);
        return a.due && !r.accrued.is_zero() && (a.interval == "Month" || a.interval == "Year");
    };
    if (UseTimeOffPlans != 1) {
        bool any = false;
        for (const AccrualPlan& a : in.accruals) any = any || moved(a);
        if (!any) return;
        auto& emp = Access_PREmp();
        emp.Clear();
        PRE.EmployeeID = t.EmployeeID;
        if (emp.TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) throw WriteFailed{};
        for (const AccrualPlan& a : in.accruals) {
            if (!moved(a)) continue;
            const Fixed& k = kFixed[static_cast<int>(a.kind) - 1];
            Day& next = PRE.*k.next_date;
            while (next != 0 && next <= date) next = next_accrual(next, a.interval, a.frequency);
        }
        if (emp.Update() != Level::Benign) throw WriteFailed{};
        return;
    }
    auto& rows = Access_PRTOTRAN();
    for (const auto& [category, r] : c.plans) {
        if (r.hours.is_zero() && r.pay.is_zero() && r.accrued.is_zero()) continue;
        (void)rows.PrimeRecord();
        PRTOT.TRANSID = static_cast<std::uint32_t>(t.TransID);
        PRTOT.TIMEOFFID = category;
        PRTOT.HOURS = r.hours;
        PRTOT.AMOUNT = r.pay;
        PRTOT.HOURSACCRUED = r.accrued;
        if (rows.Insert() != Level::Benign) throw WriteFailed{};
        written.push_back(PRTOT);
    }
    auto& plans = Access_PREmpTO();
    for (const auto& [category, r] : c.plans) {
        const bool week = t.Paid == 0 && (!r.hours.is_zero() || !r.pay.is_zero());
        const auto a = std::find_if(in.accruals.begin(), in.accruals.end(), [&](const AccrualPlan& x) {
            return x.kind == TimeOffKind::Plan && x.category == category;
        });
        const bool move = a != in.accruals.end() && moved(*a);
        if (!week && !move) continue;
        plans.Clear();
        PRETO.EMPLOYEEID = t.EmployeeID;
        PRETO.TIMEOFFID = category;
        if (plans.TryFetch(PRETO_KEYEMPTIMEOFF) != Level::Benign) continue;
        if (week) {
            PRETO.WTDHOURS += r.hours;
            PRETO.WTDDOLLARS += r.pay;
        }
        if (move)
            while (PRETO.DATE != 0 && PRETO.DATE <= date)
                PRETO.DATE = next_accrual(PRETO.DATE, a->interval, a->frequency);
        if (plans.Update() != Level::Benign) throw WriteFailed{};
    }
}

void add_plan_week(const PRTransRecord& t, const PaidFigures& f) {
    if (UseTimeOffPlans != 1) return;
    auto& plans = Access_PREmpTO();
    for (const auto& [category, x] : f.time_off) {
        if (x.hours.is_zero() && x.amount.is_zero()) continue;
        plans.Clear();
        PRETO.EMPLOYEEID = t.EmployeeID;
        PRETO.TIMEOFFID = category;
        if (plans.TryFetch(PRETO_KEYEMPTIMEOFF) != Level::Benign) continue;
        PRETO.WTDHOURS += x.hours;
        PRETO.WTDDOLLARS += x.amount;
        if (plans.Update() != Level::Benign) throw WriteFailed{};
    }
}

void pay_time_off(const PRTransRecord& t, const PaidFigures& f, bool week_taken_back) {
    // A reversal gives back exactly what its paycheck moved: no reset, no limit.
    const bool reversal = t.Voided != 0 && Decimal{t.NetPay} < kZero;
    if (UseTimeOffPlans != 1) {
        bool any = false;
        for (const Fixed& k : kFixed)
            any = any || !(t.*k.hours).is_zero() || !(t.*k.pay).is_zero() || !(t.*k.accrued).is_zero();
        if (!any) return;
        auto& emp = Access_PREmp();
        emp.Clear();
        PRE.EmployeeID = t.EmployeeID;
        if (emp.TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) throw WriteFailed{};
        for (const Fixed& k : kFixed) {
            const std::string p = k.prefix;
            Decimal left = field(emp, p + "Earned");
            const bool hours = (PRE.*k.type).clip() != "D";
            const Decimal taken = hours ? Decimal{t.*k.hours} : Decimal{t.*k.pay};
            Day& reset = PRE.*k.limit_date;
            const bool passed = !reversal && PRE.*k.limit_type == 1 && reset != 0 && t.CheckDate >= reset;
            const Decimal applied =
                settle(left, taken, t.*k.accrued, reversal ? kZero : field(emp, p + "Limit"), passed,
                       field(emp, p + "MaxCarryOver"));
            if (passed)
                while (reset <= t.CheckDate) reset = months_on(reset, 12);
            emp.Put(p + "Earned", Value{left});
            emp.Put(p + "HoursAccrued", Value{field(emp, p + "HoursAccrued") + applied});
        }
        if (emp.Update() != Level::Benign) throw WriteFailed{};
        return;
    }
    if (f.time_off.empty()) return;
    auto& emp = Access_PREmp();
    emp.Clear();
    PRE.EmployeeID = t.EmployeeID;
    if (emp.TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) throw WriteFailed{};
    const bool new_month = PRE.FPLastPaycheckPosted != t.FPPaid;
    auto& plans = Access_PREmpTO();
    for (const auto& [category, x] : f.time_off) {
        plans.Clear();
        PRETO.EMPLOYEEID = t.EmployeeID;
        PRETO.TIMEOFFID = category;
        if (plans.TryFetch(PRETO_KEYEMPTIMEOFF) != Level::Benign) continue;
        Decimal left = R(Decimal::from_double(PRETO.EARNED, 6));
        const bool hours = PRETO.TYPE.clip() != "D";
        const Decimal taken = hours ? x.hours : x.amount;
        left -= taken;
        // A plan that resets at each accrual starts again from what it earns.
        if (!reversal && PRETO.RESET == 1 && x.accrued > kZero) left = kZero;
        const Decimal accrued_before = R(Decimal::from_double(PRETO.HOURSACCRUED, 6));
        Decimal earned = x.accrued, limit = reversal ? kZero : Decimal{PRETO.LIMIT};
        if (PRETO.LIMITTYPE == 1) {
            // An annual limit caps what the year earns, not the amount left.
            if (limit > kZero) earned = std::min(earned, std::max(kZero, limit - accrued_before));
            limit = kZero;
        }
        const Decimal applied = settle(left, kZero, earned, limit, false, kZero);
        PRETO.HOURSACCRUED = (accrued_before + applied).to_double();
        PRETO.EARNED = left.to_double();
        if (new_month) {
            PRETO.MTDHOURS = Decimal{};
            PRETO.MTDDOLLARS = Decimal{};
        }
        PRETO.MTDHOURS += x.hours;
        PRETO.MTDDOLLARS += x.amount;
        PRETO.YTDHOURS += x.hours;
        if (week_taken_back) {
            PRETO.WTDHOURS -= x.hours;
            PRETO.WTDDOLLARS -= x.amount;
        }
        if (plans.Update() != Level::Benign) throw WriteFailed{};
    }
}

}  // namespace qal::posting
