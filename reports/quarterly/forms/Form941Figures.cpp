#include "reports/quarterly/forms/Form941Figures.h"

#include <algorithm>
#include <memory>
#include <set>

#include "core/FormFiguresFile.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/social_security_wage_base.h"
#include "reports/quarterly/PayPeriodTwelfth.h"
#include "reports/quarterly/forms/Form944Figures.h"
#include "reports/quarterly/forms/KeptFigures.h"
#include "reports/quarterly/forms/PayrollYearRows.h"

namespace qal::reports::quarterly::forms {
namespace {

using data::Level;

const Decimal kRate124 = Decimal::from_text("0.124");
const Decimal kRate029 = Decimal::from_text("0.029");
const Decimal kRate009 = Decimal::from_text("0.009");
const Decimal kRate062 = Decimal::from_text("0.062");
const Decimal kRate0145 = Decimal::from_text("0.0145");

using PriorField = DecimalField<15, 2> PRPriorRecord::*;
constexpr PriorField kFedGross[] = {&PRPriorRecord::Q1FedGrossUser, &PRPriorRecord::Q2FedGrossUser,
                                    &PRPriorRecord::Q3FedGrossUser, &PRPriorRecord::Q4FedGrossUser};
constexpr PriorField kFedTax[] = {&PRPriorRecord::Q1FedTaxUser, &PRPriorRecord::Q2FedTaxUser,
                                  &PRPriorRecord::Q3FedTaxUser, &PRPriorRecord::Q4FedTaxUser};
constexpr PriorField kSSWage[] = {&PRPriorRecord::Q1SSWAGEUser, &PRPriorRecord::Q2SSWAGEUser,
                                  &PRPriorRecord::Q3SSWAGEUser, &PRPriorRecord::Q4SSWAGEUser};
constexpr PriorField kMCWage[] = {&PRPriorRecord::Q1MCWAGEUser, &PRPriorRecord::Q2MCWAGEUser,
                                  &PRPriorRecord::Q3MCWAGEUser, &PRPriorRecord::Q4MCWAGEUser};
using PriorDedField = DecimalField<15, 2> PRPriorDRecord::*;
constexpr PriorDedField kDedQuarter[] = {&PRPriorDRecord::QUARTER1USER, &PRPriorDRecord::QUARTER2USER,
                                         &PRPriorDRecord::QUARTER3USER, &PRPriorDRecord::QUARTER4USER};
constexpr PriorDedField kMatchQuarter[] = {
    &PRPriorDRecord::MATCHQUARTER1USER, &PRPriorDRecord::MATCHQUARTER2USER,
    &PRPriorDRecord::MATCHQUARTER3USER, &PRPriorDRecord::MATCHQUARTER4USER};

// The part of this quarter's wages w below a limit, given the wages s of the quarters before it
// (all of w when there is no limit).
Decimal below_limit(const Decimal& w, const Decimal& s, const Decimal& limit) {
    if (limit.is_zero()) return w;
    if (s > limit) return Decimal{};
    if (s + w <= limit) return w;
    return limit - s;
}

std::string money_text(const Decimal& d, const char* picture) {
    return trim(format(Value(d), picture));
}

}  // namespace

bool WithinPaycheckRounding(const Decimal& gap, std::size_t paychecks) {
    const Decimal most = Decimal::from_text("0.01") * Decimal(static_cast<std::int64_t>(paychecks));
    return (gap.sign() < 0 ? -gap : gap) <= most;
}

std::optional<Decimal> EmployeeShareFractions(const Decimal& withheld, const Decimal& ss_wages,
                                              const Decimal& mc_wages, const Decimal& additional_wages,
                                              std::size_t paychecks) {
    const Decimal owed = (ss_wages * kRate062).rounded(2) + (mc_wages * kRate0145).rounded(2) +
                         (additional_wages * kRate009).rounded(2);
    const Decimal fractions = withheld - owed;
    if (!WithinPaycheckRounding(fractions, paychecks)) return std::nullopt;
    return fractions;
}

void Recompute941Lines(Form941Figures& f) {
    f.L5a2 = f.L5a1 * kRate124;
    f.L5b2 = f.L5b1 * kRate124;
    f.L5c2 = f.L5c1 * kRate029;
    f.L5d2 = f.L5d1 * kRate009;
    f.L5e = f.L5a2 + f.L5b2 + f.L5c2 + f.L5d2;
    f.L6 = f.L3 + f.L5e + f.L5f;
    f.L10 = f.L6 + f.L7 + f.L8 + f.L9;
    f.L12 = f.L10 - f.L11;
    f.MTotal = f.M1 + f.M2 + f.M3;
    if (f.L12 > f.L13) {
        f.L14 = f.L12 - f.L13;
        f.L15 = Decimal{};
    } else {
        f.L15 = f.L13 - f.L12;
        f.L14 = Decimal{};
    }
}

void ResetDayLists(Form941Figures& f) {
    for (DayList& list : f.days)
        for (std::size_t i = 0; i < list.size(); ++i) list[i] = {static_cast<std::uint8_t>(i + 1), Money{}};
}

void TotalScheduleB(Form941Figures& f) {
    Money* totals[] = {&f.ATotal, &f.BTotal, &f.CTotal};
    for (std::size_t m = 0; m < 3; ++m) {
        Decimal sum;
        for (const DayEntry& e : f.days[m]) sum += e.amount;
        *totals[m] = sum;
    }
    f.ABCTotal = f.ATotal + f.BTotal + f.CTotal;
}

std::string ScheduleBTitle(const Form941Figures& f) {
    std::string title = "ScheduleB - Daily Tax Liability";
    if (!f.ABCTotal.is_zero()) title += " (" + money_text(f.ABCTotal, "@n-19.2b") + ")";
    return title;
}

void AddLiability(Form941Figures& f, Day check_date, const Decimal& liability) {
    const int month = (month_of(check_date) - 1) % 3;  // 0, 1, 2: month of the quarter
    Money* months[] = {&f.M1, &f.M2, &f.M3};
    *months[month] = *months[month] + liability;
    // The entry that carries the day (the user may have renumbered one); the day's position else.
    DayList& list = f.days[static_cast<std::size_t>(month)];
    const int day = day_of(check_date);
    DayEntry* entry = nullptr;
    for (DayEntry& e : list)
        if (e.day == day) {
            entry = &e;
            break;
        }
    if (!entry) entry = &list[static_cast<std::size_t>(day - 1)];
    entry->amount = entry->amount + liability;
}

Day QuarterEnd(int year, int quarter) {
    if (quarter < 1 || quarter > 4) return 0;
    return last_day_of_month(quarter * 3, year);
}

HistoryPass Compute941FromHistory(Form941Figures& f, std::uint16_t year, bool include_tax_deferred,
                                  const std::function<void(double)>& progress) {
    HistoryPass pass;
    const int n = f.ModQuarter;
    const bool quarter_ok = n >= 1 && n <= 4;
    const Decimal base = posting::social_security_wage_base(year);
    const Decimal medicare_limit = SYS.MedicareWageLimit;
    // The Additional Medicare threshold and rate of the year's federal figures.
    Decimal add_threshold, add_rate;
    PRTY = PRTAXYRRecord{};
    PRTY.YEAR = year;
    if (Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == Level::Benign) {
        add_threshold = Decimal(static_cast<std::int64_t>(PRTY.MCADDITIONALTHRESHOLD));
        add_rate = PRTY.MCADDITIONALRATE;
    }

    f.L1 = 0;
    for (Money* m : {&f.L2, &f.L3, &f.L5a1, &f.L5a2, &f.L5b1, &f.L5b2, &f.L5c1, &f.L5c2, &f.L5d1, &f.L5d2,
                     &f.L5e, &f.L5f, &f.L6, &f.L9, &f.M1, &f.M2, &f.M3})
        *m = Decimal{};
    f.L4 = "";
    for (DayList& list : f.days)
        for (DayEntry& e : list) e.amount = Decimal{};

    const PayrollYearRows rows = ReadPayrollYearRows(year, PRE_KEYEMPLOYEEID);
    const std::vector<PaycheckFigures> none;
    auto paychecks = [&](std::uint32_t id) -> const std::vector<PaycheckFigures>& {
        const auto it = rows.checks.find(id);
        return it == rows.checks.end() ? none : it->second;
    };
    auto in_quarter = [&](const PaycheckFigures& c) {
        return c.paid != 0 && c.voided == 0 && year_of(c.check_date) == year &&
               (month_of(c.check_date) + 2) / 3 == n;
    };

    Decimal withheld;
    std::size_t paid_checks = 0;
    Day last_liability = 0;
    const double step = rows.employees.empty() ? 0.0 : 100.0 / static_cast<double>(rows.employees.size());
    double done = 0;
    for (const std::uint32_t id : rows.employees) {
        done += step;
        if (progress) progress(done);
        const auto found = rows.prior.find(id);
        if (found == rows.prior.end()) {
            // Nothing of this employee counts; one with paid paychecks in the quarter is named.
            if (quarter_ok) {
                const auto& checks = paychecks(id);
                if (std::any_of(checks.begin(), checks.end(), in_quarter)) pass.without_prior.push_back(id);
            }
            continue;
        }
        if (!quarter_ok) continue;
        const std::size_t q = static_cast<std::size_t>(n - 1);
        const PRPriorRecord& prior = found->second;
        Decimal s, t;
        for (std::size_t k = 0; k < q; ++k) {
            s += prior.*kSSWage[k];
            t += prior.*kMCWage[k];
        }
        const Decimal w = prior.*kSSWage[q];
        const Decimal m = prior.*kMCWage[q];
        f.L2 = f.L2 + prior.*kFedGross[q];
        f.L3 = f.L3 + prior.*kFedTax[q];
        f.L5a1 = f.L5a1 + below_limit(w, s, base);
        f.L5c1 = f.L5c1 + below_limit(m, t, medicare_limit);
        if (!add_threshold.is_zero() && !add_rate.is_zero()) {
            if (t > add_threshold)
                f.L5d1 = f.L5d1 + m;
            else if (t + m > add_threshold)
                f.L5d1 = f.L5d1 + (t + m - add_threshold);
        }

        if (const auto ded = rows.deductions.find(id); ded != rows.deductions.end())
            for (const PRPriorDRecord& row : ded->second) {
                const auto rule = rows.rules.find(static_cast<std::uint16_t>(row.DedNumber.to_int64()));
                if (rule == rows.rules.end()) continue;
                if (rule->second.accrual == 1 && rule->second.exempt_fed == 0)
                    f.L2 = f.L2 + row.*kMatchQuarter[q];
                else if (rule->second.accrual == 0 && rule->second.exempt_fed == 1 && !include_tax_deferred)
                    f.L2 = f.L2 - row.*kDedQuarter[q];
            }

        bool counted = false;
        const auto periods = rows.pay_periods.find(id);
        const int pay_periods = periods == rows.pay_periods.end() ? 0 : periods->second;
        for (const PaycheckFigures& c : paychecks(id)) {
            if (!in_quarter(c)) continue;
            AddLiability(f, c.check_date, c.liability);
            withheld += c.withheld;
            ++paid_checks;
            last_liability = std::max(last_liability, c.check_date);
            if (!counted && quarterly::PeriodIncludesTwelfth(c.period_end, pay_periods, n * 3, year))
                counted = true;
        }
        if (counted) ++f.L1;
    }

    // Line 7 holds the employee share's fractions of cents only; the employer shares, rounded on
    // each paycheck, leave the liabilities short of line 12 by their rounding, which the quarter's
    // last liability day carries so that the liabilities total line 12. A larger gap is the user's.
    if (quarter_ok && paid_checks > 0)
        if (const auto fractions =
                EmployeeShareFractions(withheld, f.L5a1 + f.L5b1, f.L5c1, f.L5d1, paid_checks))
            f.L7 = *fractions;
    Recompute941Lines(f);
    f.MTotal = f.M1 + f.M2 + f.M3;
    TotalScheduleB(f);
    const Decimal liabilities = f.DepositSchedule.clip() == "S" ? static_cast<const Decimal&>(f.ABCTotal)
                                                                : static_cast<const Decimal&>(f.MTotal);
    const Decimal gap = f.L12 - liabilities;
    if (last_liability != 0 && !gap.is_zero() && WithinPaycheckRounding(gap, paid_checks)) {
        AddLiability(f, last_liability, gap);
        f.MTotal = f.M1 + f.M2 + f.M3;
        TotalScheduleB(f);
    }
    f.L13 = f.DepositSchedule.clip() == "S" ? static_cast<const Decimal&>(f.ABCTotal)
                                            : static_cast<const Decimal&>(f.MTotal);
    Recompute941Lines(f);
    return pass;
}

std::optional<LiabilityDifference> Check941Liability(Form941Figures& f) {
    const std::string schedule = f.DepositSchedule.clip();
    const char* tail =
        "If the difference is small, it may be due to rounding, and the amount |can be entered in Line 7 "
        "Fractions "
        "of Cents.||The program can automatically put the difference of ";
    std::string head;
    Decimal difference;
    if (schedule == "M") {
        if (f.MTotal == f.L12) return std::nullopt;
        difference = f.MTotal - f.L12;
        head =
            "The figure in Line 12 must match the total Tax Liability from Line 16. |The situation can be "
            "corrected by "
            "modifying Lines 1-11 or changing |liability totals for Months 1-3 in Line 16.||";
    } else if (schedule == "S") {
        TotalScheduleB(f);
        if (f.ABCTotal == f.L12) return std::nullopt;
        difference = f.ABCTotal - f.L12;
        head =
            "The figure in Line 12 must match the total of all tax liabilities on the|Schedule B. The "
            "situation can be "
            "corrected by modifying Lines 1-11|or changing individual liability amounts on the Schedule B.||";
    } else {
        return std::nullopt;
    }
    return LiabilityDifference{difference, head + tail + money_text(difference, "@n$-19.2") + " into |" +
                                               "Line 7 and proceed with the printing.|"};
}

// ----- section "941" -----

namespace {

const std::vector<KeptFigure>& kept_941() {
    static const std::vector<KeptFigure> table = [] {
        FederalForms& g = Forms();
        Form941Figures& f = g.f941;
        using K = KeptKind;
        std::vector<KeptFigure> t = {
            {"ModCompanyName", K::Text, kept(g.ModCompanyName)},
            {"ModTradeName", K::Text, kept(g.ModTradeName)},
            {"ModAddress", K::Text, kept(g.ModAddress)},
            {"ModQuarterEnd", K::Date, kept(f.ModQuarterEnd)},
            {"ModQuarter", K::Count, kept(f.ModQuarter)},
            {"ModYear", K::Count, kept(g.ModYear)},
            {"ModEmployerID", K::Text, kept(g.ModEmployerID)},
            {"ModCity", K::Text, kept(g.ModCity)},
            {"ModState", K::Text, kept(g.ModState)},
            {"ModZip", K::Text, kept(g.ModZip)},
            {"ModStateCode", K::Text, kept(f.ModStateCode)},
            {"ModDifferentAddress", K::Text, kept(f.ModDifferentAddress)},
            {"ModNoMoreReturns", K::Text, kept(f.ModNoMoreReturns)},
            {"ModFinalWageDate", K::Date, kept(f.ModFinalWageDate)},
            {"ModSeasonalEmployer", K::Text, kept(f.ModSeasonalEmployer)},
            {"ModRecoveryStartupBusiness", K::Text, kept(f.ModRecoveryStartupBusiness)},
            {"Mod941_1", K::Count, kept(f.L1)},
            {"Mod941_2", K::Amount, kept(f.L2)},
            {"Mod941_3", K::Amount, kept(f.L3)},
            {"Mod941_4", K::Text, kept(f.L4)},
            {"Mod941_5a1", K::Amount, kept(f.L5a1)},
            {"Mod941_5a2", K::Amount, kept(f.L5a2)},
            {"Mod941_5ai1", K::Amount, kept(f.L5ai1)},
            {"Mod941_5ai2", K::Amount, kept(f.L5ai2)},
            {"Mod941_5aii1", K::Amount, kept(f.L5aii1)},
            {"Mod941_5aii2", K::Amount, kept(f.L5aii2)},
            {"Mod941_5b1", K::Amount, kept(f.L5b1)},
            {"Mod941_5b2", K::Amount, kept(f.L5b2)},
            {"Mod941_5c1", K::Amount, kept(f.L5c1)},
            {"Mod941_5c2", K::Amount, kept(f.L5c2)},
            {"Mod941_5d1", K::Amount, kept(f.L5d1)},
            {"Mod941_5d2", K::Amount, kept(f.L5d2)},
            {"Mod941_5e", K::Amount, kept(f.L5e)},
            {"Mod941_5f", K::Amount, kept(f.L5f)},
            {"Mod941_6", K::Amount, kept(f.L6)},
            {"Mod941_7", K::Amount, kept(f.L7)},
            {"Mod941_8", K::Amount, kept(f.L8)},
            {"Mod941_9", K::Amount, kept(f.L9)},
            {"Mod941_10", K::Amount, kept(f.L10)},
        };
        const char* letters = "abcde";
        for (std::size_t i = 0; i < f.L11a_e.size(); ++i)
            t.push_back({std::string("Mod941_11") + letters[i], K::Amount, kept(f.L11a_e[i])});
        t.push_back({"Mod941_11f", K::Count, kept(f.L11f)});
        t.push_back({"Mod941_11g", K::Amount, kept(f.L11g)});
        for (const auto& [key, field] : {std::pair{"Mod941_12", &f.L12}, std::pair{"Mod941_13", &f.L13},
                                         std::pair{"Mod941_14", &f.L14}, std::pair{"Mod941_15", &f.L15}})
            t.push_back({key, K::Amount, kept(*field)});
        t.push_back({"Mod941_15Check", K::Text, kept(f.L15Check)});
        t.push_back({"Mod941_16", K::Text, kept(f.L16)});
        t.push_back({"Mod941_16_1", K::Amount, kept(f.M1)});
        t.push_back({"Mod941_16_2", K::Amount, kept(f.M2)});
        t.push_back({"Mod941_16_3", K::Amount, kept(f.M3)});
        t.push_back({"Mod941_16T", K::WrittenOnly, kept(f.MTotal)});
        for (std::size_t i = 0; i < f.L19_28.size(); ++i)
            t.push_back({"Mod941_" + std::to_string(19 + i), K::Amount, kept(f.L19_28[i])});
        t.push_back({"DepositSchedule", K::Text, kept(f.DepositSchedule)});
        t.push_back({"ModATotal", K::Amount, kept(f.ATotal)});
        t.push_back({"ModBTotal", K::Amount, kept(f.BTotal)});
        t.push_back({"ModCTotal", K::Amount, kept(f.CTotal)});
        t.push_back({"ModABCTotal", K::Amount, kept(f.ABCTotal)});
        t.push_back({"ThirdPartyYes", K::Text, kept(g.ThirdPartyYes)});
        t.push_back({"DesigneeName", K::Text, kept(g.DesigneeName)});
        t.push_back({"DesigneePhone", K::Text, kept(g.DesigneePhone)});
        t.push_back({"DesigneePIN", K::Secret, kept(g.DesigneePIN)});
        t.push_back({"PrintedNameTitle", K::Text, kept(g.PrintedNameTitle)});
        t.push_back({"DateSigned", K::Date, kept(g.DateSigned)});
        t.push_back({"SignerPhone", K::Text, kept(g.SignerPhone)});
        t.push_back({"PPSelfEmployed", K::Text, kept(f.PPSelfEmployed)});
        t.push_back({"PPName", K::Text, kept(f.PPName)});
        t.push_back({"PPFirmName", K::Text, kept(f.PPFirmName)});
        t.push_back({"PPAddress", K::Text, kept(f.PPAddress)});
        t.push_back({"PPCity", K::Text, kept(f.PPCity)});
        t.push_back({"PPState", K::Text, kept(f.PPState)});
        t.push_back({"PPPTIN", K::Text, kept(f.PPPTIN)});
        t.push_back({"PPDate", K::Date, kept(f.PPDate)});
        t.push_back({"PPEIN", K::Text, kept(f.PPEIN)});
        t.push_back({"PPPhone", K::Text, kept(f.PPPhone)});
        t.push_back({"PPZip", K::Text, kept(f.PPZip)});
        const char* lists[] = {"BQAAmount", "BQBAmount", "BQCAmount"};
        for (std::size_t pos = 0; pos < 31; ++pos)
            for (std::size_t m = 0; m < 3; ++m)
                t.push_back({lists[m] + std::to_string(pos + 1), K::Amount, kept(f.days[m][pos].amount)});
        return t;
    }();
    return table;
}

}  // namespace

FileResult Save941Figures() {
    return SaveKept("941", kept_941());
}

void Restore941Figures() {
    RestoreKept("941", kept_941());
}

}  // namespace qal::reports::quarterly::forms
