#include "platform/siblings/posting/gross_to_net.h"

#include <algorithm>
#include <functional>

namespace qal::posting {

Decimal R(const Decimal& x) {
    return x.rounded(2);
}

Decimal RDollar(const Decimal& x) {
    return x.rounded(0);
}

namespace {

const Decimal kZero{0};
const Decimal kHundred{100};

// Rate percent of amount. Up to the division's own places less two, a hundredth is the point
// moved two places, exact, as the division gives it (without trailing zeros): worked out so, as
// every line's taxes take several, rather than by a long division.
Decimal pct(const Decimal& rate, const Decimal& amount) {
    const Decimal product = rate * amount;
    if (product.overflowed() || product.scale() > Decimal::kDivisionScale - 2) return product / kHundred;
    __int128 mantissa = product.mantissa();
    int scale = product.scale() + 2;
    while (scale > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --scale;
    }
    return Decimal::from_parts(mantissa, scale);
}

// A check's share of an accrual figured on the year's wages: the rate of its wages to date, rounded
// once, less what the checks before it accrued.
Decimal accrued_to_date(const Decimal& rate, const Decimal& before, const Decimal& wages) {
    return R(pct(rate, before + wages)) - R(pct(rate, before));
}

Decimal max0(const Decimal& x) {
    return x < kZero ? kZero : x;
}

bool is_pay(LineType t) {
    return t == LineType::Hours || t == LineType::Handcheck || t == LineType::Salary;
}

bool taxable_pay(const PayLine& l) {
    if (l.type == LineType::Handcheck) return !l.non_taxable;
    return l.type == LineType::Hours || l.type == LineType::TaxableOther || l.type == LineType::Salary;
}

Decimal total_hours(const PayLine& l) {
    return l.reg_hours + l.ovt_hours + l.prem_hours;
}

// Each tax base of a line, addressed by one accessor so the bases are built by one loop.
struct TaxField {
    bool Exempt::*flag;
    Decimal LineResult::*base;
};
constexpr TaxField kTaxes[] = {
    {&Exempt::fed, &LineResult::fed_wages},     {&Exempt::ss, &LineResult::ss_wages},
    {&Exempt::mc, &LineResult::mc_wages},       {&Exempt::futa, &LineResult::futa_wages},
    {&Exempt::state, &LineResult::state_wages}, {&Exempt::local, &LineResult::loc_wages},
    {&Exempt::local, &LineResult::loc2_wages},  {&Exempt::suta, &LineResult::suta_wages},
    {&Exempt::sdi, &LineResult::sdi_gross},     {&Exempt::wc, &LineResult::wc_gross},
    {&Exempt::lb, &LineResult::lb_gross},
};

// Spreads total over the lines selected, by base, into a line field.
void spread_into(std::vector<LineResult>& lines, const std::function<bool(std::size_t)>& in_group,
                 Decimal LineResult::*base, Decimal LineResult::*target, const Decimal& total) {
    if (total.is_zero()) return;
    std::vector<std::size_t> idx;
    std::vector<Decimal> bases;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (in_group(i)) {
            idx.push_back(i);
            bases.push_back(lines[i].*base);
        }
    if (idx.empty()) return;
    const auto shares = spread(total, bases);
    for (std::size_t k = 0; k < idx.size(); ++k) lines[idx[k]].*target += shares[k];
}

// The tentative annual tax of an annual wage after the Form W-4 adjustments. A table of the
// employee's period taxes one period's share and gives it back for the year.
Decimal federal_annual_tax(const PaycheckInput& in, Decimal annual) {
    const Employee& e = in.employee;
    const Decimal P{e.pay_periods};
    const bool w4_2020 = e.w4_year >= 2020;
    if (e.nonresident) annual += w4_2020 ? in.year.nonresident_amount_2020 : in.year.nonresident_amount;
    if (w4_2020) {
        annual += e.other_income;
        annual -= e.deductions_4b;
        if (!e.step2) annual -= e.marital == "Married" ? in.year.married_exemption : in.year.single_exemption;
    } else {
        annual -= Decimal{e.allowances} * in.year.exemption_amount;
    }
    annual = max0(annual);
    return in.federal_per_period ? federal_schedule_tax(in.federal, annual / P) * P
                                 : federal_schedule_tax(in.federal, annual);
}

// Federal tax of the check's wages (special lines apart); extra_applies: the W-4's extra
// withholding is added.
Decimal federal_tax(const PaycheckInput& in, const Decimal& wages, const Decimal& gross, bool extra_applies) {
    const Employee& e = in.employee;
    const Decimal P{e.pay_periods};
    Decimal t = federal_annual_tax(in, wages * P) / P;
    if (e.w4_year >= 2020) t = max0(t - e.step3 / P);
    Decimal extra;
    if (extra_applies)
        extra = e.additional_federal_percent ? R(pct(e.additional_federal, gross)) : e.additional_federal;
    // Negative extra withholding lowers the tax, never below nothing.
    return max0(in.round_federal ? RDollar(t + extra) : R(t + extra));
}

bool special(const PayLine& l) {
    return l.special == 'C' || l.special == 'S';
}

// A special line's own tax: mode "S" the amount typed, mode "C" its wages at the rate of its
// projected annual amount (annual_tax of it over it).
Decimal special_tax(const PayLine& l, const Decimal& wages, const Decimal& typed,
                    const std::function<Decimal(const Decimal&)>& annual_tax) {
    if (l.special == 'S') return typed;
    if (l.projected_annual <= kZero) return kZero;
    return R(wages * annual_tax(l.projected_annual) / l.projected_annual);
}

// The bracket a (sorted or not) amount falls in: the one of the highest minimum not above it.
const Bracket* bracket_of(const std::vector<Bracket>& brackets, const Decimal& amount) {
    const Bracket* found = nullptr;
    for (const Bracket& b : brackets)
        if (b.minimum <= amount && (!found || b.minimum > found->minimum)) found = &b;
    return found;
}

// A state's annual tax of an annual wage (federal and FICA of the year for the states that
// deduct them), unrounded.
Decimal state_annual_tax(const PaycheckInput& in, const StateSetup& s, const Decimal& annual_wages,
                         const Decimal& federal, const Decimal& fica) {
    const Decimal P{in.employee.pay_periods};
    const std::string& id = s.id;
    Decimal a = s.tax_base == "T" ? federal * P : annual_wages;
    if (s.deduct_federal) {
        Decimal f = federal * P;
        if (id == "OR") {
            // Oregon: the bracket of the wage gives the limit; 10,000.00 stands for all of it,
            // 0 for none.
            const Bracket* b = bracket_of(s.brackets, a);
            const Decimal limit = b ? b->amount : kZero;
            if (limit != Decimal{10'000}) f = std::min(f, limit);
        } else if (!s.annual_fed_limit.is_zero() && f > s.annual_fed_limit) {
            f = s.annual_fed_limit;
        }
        a -= f;
    }
    if (s.deduct_fica) {
        Decimal f = fica * P;
        if (!s.fica_limit.is_zero() && f > s.fica_limit) f = s.fica_limit;
        a -= f;
    }
    const Decimal income = a;
    if (id == "OK") {
        a -= s.married ? in.year.married_std_deduction : in.year.single_std_deduction;
    } else if (s.standard_ded == "A") {
        a -= s.std_amount;
    } else if (s.standard_ded == "P") {
        Decimal d = pct(s.std_rate, a) + s.additive;
        if (d < s.std_min) d = s.std_min;
        if (!s.std_max.is_zero() && d > s.std_max) d = s.std_max;
        a -= d;
    }
    Decimal exemptions;
    if (id == "CT") {
        const Bracket* b = bracket_of(s.exemptions_by_income, income);
        exemptions = b ? b->amount : kZero;
    } else if (id != "UT") {  // Utah's exemption fields hold its credit
        if (s.exemptions >= 1) exemptions += s.exemption1;
        if (s.exemptions >= 2) exemptions += s.exemption2;
        if (s.exemptions > 2) exemptions += s.exemption3 * Decimal{s.exemptions - 2};
    }
    const bool off_tax = s.exemptions_mode == "T" && id != "CT";
    if (!off_tax) a -= exemptions;
    a = max0(a);
    if (id != "UT")
        for (int k = 2; k >= 0; --k)
            if (!s.ga_min[k].is_zero() && a >= s.ga_min[k]) {
                a += pct(s.ga_percent[k], a) + s.ga_add[k];
                break;
            }
    Decimal tax;
    if (id == "UT") {
        // Utah: a flat rate less a credit that phases out above the threshold.
        const Decimal credit = max0(s.exemption2 - pct(s.ga_percent[1], max0(a - s.std_tax_credit)));
        tax = max0(pct(s.ga_percent[0], a) - credit);
    } else if (id == "OK" && s.add_table_maximum > kZero && a > s.add_table_maximum) {
        tax = bracket_tax(s.brackets, s.add_table_maximum, s.cumulative) +
              pct(s.add_percent_over, a - s.add_table_maximum);
    } else {
        tax = bracket_tax(s.brackets, a, s.cumulative);
    }
    if (id == "CT") {
        const Bracket* c = bracket_of(s.credits_by_income, income);
        if (c) tax -= pct(c->rate, tax);
    }
    if (off_tax) tax -= exemptions;
    for (int k = 2; k >= 0; --k)
        if (!s.ts_min[k].is_zero() && a >= s.ts_min[k]) {
            tax += pct(s.ts_percent[k], tax);
            break;
        }
    if (id != "UT") tax -= s.std_tax_credit;
    return max0(tax);
}

Decimal state_tax(const PaycheckInput& in, const StateSetup& s, const Decimal& wages, const Decimal& federal,
                  const Decimal& fica, const Decimal& gross, bool additional_applies) {
    const Decimal P{in.employee.pay_periods};
    const Decimal tax = state_annual_tax(in, s, wages * P, federal, fica);
    Decimal per = s.round_dollar ? RDollar(tax / P) : R(tax / P);
    if (additional_applies) per += s.additional_percent ? R(pct(s.additional, gross)) : s.additional;
    return per;
}

// Amount of a standard deduction before any net limit; 0 = not taken.
Decimal deduction_amount(const Deduction& d, const Decimal& gross, const Decimal& main_gross,
                         const Decimal& hours, const Decimal& net_base, const Decimal& ytd_gross) {
    if (d.rate.is_zero()) return kZero;
    Decimal amount;
    bool percentage = true;
    if (d.one_time || d.type == "Flat Amount") {
        amount = d.rate;
        percentage = false;
    } else if (d.type == "Percent of Gross") {
        amount = R(pct(d.rate, gross));
    } else if (d.type == "Percent of Main Gross") {
        amount = R(pct(d.rate, main_gross));
    } else if (d.type == "Amount per Hour") {
        amount = R(d.rate * hours);
    } else if (d.type == "Percent of Net") {
        amount = R(pct(d.rate, net_base));
    } else {
        amount = d.rate;
        percentage = false;
    }
    if (d.one_time) return amount;
    if (percentage && !d.not_to_exceed.is_zero() && amount > d.not_to_exceed) amount = d.not_to_exceed;
    if (d.limit_base == "Deduction") {
        if (d.reduce_limit) {
            if (d.limit <= kZero) return kZero;
            amount = std::min(amount, d.limit);
        } else if (!d.limit.is_zero()) {
            amount = std::min(amount, max0(d.limit - d.ytd_deducted));
        }
    } else if ((d.limit_base == "Gross" || d.limit_base == "Gross Wage") && !d.limit.is_zero() &&
               ytd_gross >= d.limit) {
        return kZero;
    }
    if (!d.monthly_limit.is_zero()) amount = std::min(amount, max0(d.monthly_limit - d.month_deducted));
    return max0(amount);
}

Decimal match_amount(const Deduction& d, const Decimal& deducted, const Decimal& gross,
                     const Decimal& ytd_gross) {
    if (!d.employer_match) return kZero;
    Decimal m = R(pct(d.match_percent, deducted));
    switch (d.match_limit_code) {
        case 0:
            if (!d.match_limit.is_zero()) m = std::min(m, R(pct(d.match_limit, gross)));
            break;
        case 1:
            if (!d.match_limit.is_zero()) m = std::min(m, d.match_limit);
            break;
        case 2:
            m = std::min(m, max0(R(pct(d.match_limit, ytd_gross + gross)) - d.ytd_match));
            break;
        default:
            m = std::min(m, max0(d.match_limit - d.ytd_match));
            break;
    }
    return max0(m);
}

TimeOffResult& time_off_of(Paycheck& pc, TimeOffKind kind, std::uint32_t category) {
    switch (kind) {
        case TimeOffKind::Vacation:
            return pc.vacation;
        case TimeOffKind::Sick:
            return pc.sick;
        case TimeOffKind::Pension:
            return pc.pension;
        default:
            return pc.plans[category];
    }
}

// Time off taken on the lines, and what the paycheck earns by each plan.
void time_off(const PaycheckInput& in, Paycheck& pc) {
    for (std::size_t i = 0; i < in.lines.size(); ++i) {
        const PayLine& l = in.lines[i];
        if (l.time_off == TimeOffKind::None || !is_pay(l.type)) continue;
        TimeOffResult& r = time_off_of(pc, l.time_off, l.time_off_category);
        r.hours += total_hours(l);
        r.pay += pc.lines[i].amount;
    }
    for (const AccrualPlan& a : in.accruals) {
        Decimal hours, regular;
        // Each kind has its own flag; a plan of categories goes by the vacation one.
        const bool PayLine::*none = a.kind == TimeOffKind::Sick      ? &PayLine::no_sick
                                    : a.kind == TimeOffKind::Pension ? &PayLine::no_pension
                                                                     : &PayLine::no_vacation;
        for (const PayLine& l : in.lines) {
            if (!is_pay(l.type) || l.*none) continue;
            if (l.time_off != TimeOffKind::None && !a.on_time_off) continue;
            hours += total_hours(l);
            regular += l.reg_hours;
        }
        const Decimal per = a.frequency > kZero ? a.frequency : Decimal{1};
        Decimal earned;
        if (a.interval == "Hour")
            earned = a.rate * hours / per;
        else if (a.interval == "Reg. Hour")
            earned = a.rate * regular / per;
        else if (a.interval == "Pay Period")
            earned = a.rate;
        else if ((a.interval == "Month" || a.interval == "Year") && a.due)
            earned = a.rate;
        time_off_of(pc, a.kind, a.category).accrued += R(earned);
    }
}

}  // namespace

Decimal bracket_tax(const std::vector<Bracket>& brackets, const Decimal& amount, bool cumulative) {
    std::vector<Bracket> b = brackets;
    std::stable_sort(b.begin(), b.end(),
                     [](const Bracket& x, const Bracket& y) { return x.minimum < y.minimum; });
    Decimal tax;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (amount <= b[i].minimum) break;
        if (!cumulative) {
            if (i + 1 == b.size() || amount < b[i + 1].minimum) return pct(b[i].rate, amount);
            continue;
        }
        const Decimal top = i + 1 < b.size() && b[i + 1].minimum < amount ? b[i + 1].minimum : amount;
        tax += pct(b[i].rate, top - b[i].minimum);
    }
    return tax;
}

Decimal federal_schedule_tax(const std::vector<Bracket>& brackets, const Decimal& amount) {
    const bool published = std::any_of(brackets.begin(), brackets.end(),
                                       [](const Bracket& b) { return !b.tentative.is_zero(); });
    if (!published) return bracket_tax(brackets, amount);
    const Bracket* b = bracket_of(brackets, amount);
    return b ? b->tentative + pct(b->rate, amount - b->minimum) : kZero;
}

bool usable_schedule(const std::vector<Bracket>& brackets) {
    if (brackets.empty()) return false;
    std::vector<Bracket> b = brackets;
    std::stable_sort(b.begin(), b.end(),
                     [](const Bracket& x, const Bracket& y) { return x.minimum < y.minimum; });
    bool any_rate = false;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (!b[i].rate.is_zero()) any_rate = true;
        if (i > 0 && (b[i].minimum == b[i - 1].minimum || b[i].rate < b[i - 1].rate)) return false;
    }
    return any_rate;
}

YearToDate& YearToDate::operator+=(const YearToDate& more) {
    gross += more.gross;
    ss_wages += more.ss_wages;
    ss_withheld += more.ss_withheld;
    ss_accrued += more.ss_accrued;
    mc_wages += more.mc_wages;
    futa_wages += more.futa_wages;
    for (auto m : {&YearToDate::suta_wages, &YearToDate::suta_employee_wages, &YearToDate::sdi_wages,
                   &YearToDate::wc_wages, &YearToDate::lb_wages})
        for (const auto& [k, v] : more.*m) (this->*m)[k] += v;
    for (auto m : {&YearToDate::deducted, &YearToDate::matched})
        for (const auto& [k, v] : more.*m) (this->*m)[k] += v;
    for (const auto& [k, v] : more.deducted_in_month) deducted_in_month[k] += v;
    return *this;
}

bool pre_tax(const Deduction& d) {
    if (d.accrual || d.ignore_exempt || d.type == "Percent of Net") return false;
    const Exempt& x = d.exempt;
    return x.fed || x.ss || x.mc || x.futa || x.state || x.suta || x.sdi || x.wc || x.lb || x.local;
}

std::vector<Decimal> spread(const Decimal& total, const std::vector<Decimal>& bases) {
    std::vector<Decimal> out(bases.size());
    if (bases.empty() || total.is_zero()) return out;
    Decimal sum;
    for (const auto& b : bases) sum += b;
    if (sum.is_zero()) {
        out[0] = total;
        return out;
    }
    Decimal given;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        out[i] = R(total * bases[i] / sum);
        given += out[i];
        const auto abs = [](const Decimal& x) { return x < Decimal{0} ? -x : x; };
        if (abs(bases[i]) > abs(bases[largest])) largest = i;
    }
    out[largest] += total - given;
    return out;
}

namespace {

// The lines that allow a standard deduction: pay always, other pay unless it allows none or
// only the deductions it names. Percentages and hours count the allowing lines only.
struct Allowing {
    Decimal gross, hours;
    bool any = false;
};

bool every_line(std::size_t) {
    return true;
}

// One paycheck's gross to net: its phases, run in order, and what they hand on to each other.
struct Computation {
    explicit Computation(const PaycheckInput& input)
        : in(input),
          L(pc.lines),
          n(input.lines.size()),
          deductions(input.deductions),
          wc_fringes(n),
          pay_base(n) {
        pc.lines.resize(n);
    }
    Computation(const Computation&) = delete;
    Computation& operator=(const Computation&) = delete;

    void earnings();
    void union_fringes();
    void wage_bases();
    void first_pass_deductions();
    void check_wages();
    void federal_withholding();
    void social_security_and_medicare();
    void social_security_lines();
    void unemployment();
    void state_withholding();
    void local_withholding();
    void workers_comp_and_liability();
    void hourly_workers_comp();
    void handcheck_entered();
    void deductions_off_net();

    Allowing allowing(const Deduction& d) const;

    const PaycheckInput& in;
    Paycheck pc;
    std::vector<LineResult>& L;  // pc.lines: each input line's share
    const std::size_t n;         // lines
    Decimal main_gross;          // the pay lines' amounts (earnings)
    // The standard and one-time deductions, then the fringes the employee pays (union_fringes).
    std::vector<Deduction> deductions;
    // Per line: employer fringes subject to workers comp, not in the taxable wages (union_fringes).
    std::vector<Decimal> wc_fringes;
    // Per line: the taxable pay the first pass spreads its deductions by (wage_bases).
    std::vector<Decimal> pay_base;
    // Per deduction: the amount the first pass figured (percent of net ones wait for the net).
    std::vector<Decimal> amounts;
};

// Each line's pay, and the paycheck's hours, earnings, gross and pay outside it.
void Computation::earnings() {
    for (std::size_t i = 0; i < n; ++i) {
        const PayLine& l = in.lines[i];
        LineResult& r = L[i];
        switch (l.type) {
            case LineType::Hours:
            case LineType::Handcheck: {
                const auto earn = [](const Decimal& stored, const Decimal& h, const Decimal& rate) {
                    return stored.is_zero() && !h.is_zero() ? R(h * rate) : stored;
                };
                r.reg_earnings = earn(l.reg_earnings, l.reg_hours, l.reg_rate);
                r.ovt_earnings = earn(l.ovt_earnings, l.ovt_hours, l.ovt_rate);
                r.prem_earnings = earn(l.prem_earnings, l.prem_hours, l.prem_rate);
                r.amount = r.reg_earnings + r.ovt_earnings + r.prem_earnings;
                break;
            }
            case LineType::TaxableOther:
                r.amount = l.tips.is_zero() ? l.amount : l.tips;
                if (!l.tips.is_zero()) pc.tips += l.tips;
                break;
            default:
                r.amount = l.amount;
                break;
        }
        if (l.type == LineType::Deduction) continue;
        if (l.type == LineType::Hours || l.type == LineType::Handcheck || l.type == LineType::Salary) {
            pc.reg_hours += l.reg_hours;
            pc.ovt_hours += l.ovt_hours;
            pc.prem_hours += l.prem_hours;
            pc.reg_earnings += r.reg_earnings;
            pc.ovt_earnings += r.ovt_earnings;
            pc.prem_earnings += r.prem_earnings;
        }
        if (l.type == LineType::Salary) pc.reg_earnings += r.amount;
        if (taxable_pay(l))
            pc.gross += r.amount;
        else
            pc.non_tax_pay += r.amount;
        if (is_pay(l.type)) main_gross += r.amount;
    }
}

Allowing Computation::allowing(const Deduction& d) const {
    Allowing a;
    for (std::size_t i = 0; i < n; ++i) {
        const PayLine& l = in.lines[i];
        if (l.type == LineType::Deduction) continue;
        const bool allows =
            is_pay(l.type) ||
            (l.selected_only ? std::find(l.selected.begin(), l.selected.end(), d.number) != l.selected.end()
                             : !l.no_deductions);
        if (!allows) continue;
        a.any = true;
        if (l.type == LineType::NonTaxable) continue;
        a.gross += L[i].amount;
        a.hours += total_hours(l);
    }
    return a;
}

// Union fringes: one rounded amount per (table, fringe), spread by its raw line amounts.
void Computation::union_fringes() {
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::vector<Decimal>> raw;
    std::map<std::pair<std::uint16_t, std::uint16_t>, const FringeRule*> rule_of;
    // Weekly caps hold for each week of the pay period.
    const Decimal weeks = Decimal{52} / Decimal{in.employee.pay_periods > 0 ? in.employee.pay_periods : 52};
    for (const FringeRule& f : in.fringes) {
        std::vector<Decimal> per(n);
        bool flat_done = false;
        // Hours counted in line order (regular, then overtime, then premium) up to the cap.
        Decimal hours_left = f.weekly_hour_limit * weeks;
        const auto counted = [&](const Decimal& h) {
            if (f.weekly_hour_limit.is_zero()) return h;
            const Decimal c = std::min(h, max0(hours_left));
            hours_left -= c;
            return c;
        };
        for (std::size_t i = 0; i < n; ++i) {
            const PayLine& l = in.lines[i];
            if (l.fringe_table != f.table || l.no_fringes ||
                !(is_pay(l.type) || l.type == LineType::TaxableOther))
                continue;
            switch (f.type) {
                case 'W': {
                    const Decimal reg = counted(l.reg_hours), ovt = counted(l.ovt_hours),
                                  prem = counted(l.prem_hours);
                    per[i] = f.rate * reg + f.overtime_rate * ovt + f.premium_rate * prem;
                    break;
                }
                case 'H': {
                    const Decimal reg = counted(l.reg_hours), ovt = counted(l.ovt_hours),
                                  prem = counted(l.prem_hours);
                    per[i] = f.rate * (reg + Decimal::from_text("1.5") * ovt + Decimal{2} * prem);
                    break;
                }
                case 'P':
                    per[i] = pct(f.rate, L[i].amount);
                    break;
                case 'R':
                    per[i] = pct(f.rate, counted(total_hours(l)) * l.reg_rate);
                    break;
                default:
                    if (!flat_done) per[i] = f.rate;
                    flat_done = true;
                    break;
            }
        }
        raw[{f.table, f.fringe}] = per;
        rule_of[{f.table, f.fringe}] = &f;
    }
    // Employer fringes subject to workers comp and not already in the taxable wages, per line.
    for (auto& [key, per] : raw) {
        const FringeRule& f = *rule_of[key];
        Decimal total;
        FringeResult fr;
        fr.table = key.first;
        fr.fringe = key.second;
        fr.reg_rate = f.rate;
        fr.ovt_rate = f.overtime_rate;
        fr.prem_rate = f.premium_rate;
        for (std::size_t i = 0; i < n; ++i)
            if (!per[i].is_zero()) {
                if (fr.craft.empty()) fr.craft = in.lines[i].craft;
                total += per[i];
                fr.reg_hours += in.lines[i].reg_hours;
                fr.ovt_hours += in.lines[i].ovt_hours;
                fr.prem_hours += in.lines[i].prem_hours;
            }
        const Decimal dollar_cap = f.weekly_dollar_limit * weeks;
        if (!f.weekly_dollar_limit.is_zero() && total > dollar_cap) total = dollar_cap;
        total = R(total);
        if (total.is_zero()) continue;
        fr.amount = total;
        fr.paid_by = f.paid_by;
        fr.taxable = f.taxable;
        fr.cash = f.paid_to_employee;
        const auto shares = spread(total, per);
        if (f.paid_by == "Employee") {
            pc.employee_fringes += total;
            Deduction d;
            d.number = f.deduction;
            d.rate = total;
            d.one_time = true;
            deductions.push_back(d);
        } else {
            pc.employer_fringes += total;
            if (f.paid_to_employee) pc.cash_fringes += total;
            for (std::size_t i = 0; i < n; ++i) {
                L[i].fringe_total += shares[i];
                if (f.taxable)
                    L[i].taxable_fringe_total += shares[i];
                else if (f.workers_comp)
                    wc_fringes[i] += shares[i];
            }
            if (f.taxable) pc.taxable_fringes += total;
        }
        pc.fringes.push_back(fr);
    }
}

// Wage bases before deductions. Workers comp charged on wages (method 0) counts the fringes
// subject to it.
void Computation::wage_bases() {
    const auto wc_by_wages = [&](const PayLine& l) {
        const auto it = in.states.find(l.wc_state);
        return it == in.states.end() || it->second.wc_base == 0;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const PayLine& l = in.lines[i];
        if (!taxable_pay(l)) continue;
        pay_base[i] = L[i].amount;
        for (const TaxField& t : kTaxes) {
            if (l.exempt.*t.flag) continue;
            Decimal b = L[i].amount + L[i].taxable_fringe_total;
            if (t.base == &LineResult::loc_wages && l.locality.empty()) b = kZero;
            if (t.base == &LineResult::loc2_wages && l.locality2.empty()) b = kZero;
            if (t.base == &LineResult::wc_gross && wc_by_wages(l)) b += wc_fringes[i];
            L[i].*t.base = b;
        }
    }
}

// Pass 1 deductions (every type but percent of net), in priority order.
void Computation::first_pass_deductions() {
    amounts = std::vector<Decimal>(deductions.size());
    for (std::size_t k = 0; k < deductions.size(); ++k) {
        const Deduction& d = deductions[k];
        if (d.type == "Percent of Net" && !d.one_time) continue;
        const Allowing a = allowing(d);
        if (!d.one_time && !a.any) continue;
        amounts[k] = deduction_amount(d, a.gross, main_gross, a.hours, kZero, in.ytd.gross);
        if (d.accrual) {
            // Employer accruals add to the bases of the taxes they are not exempt from.
            const auto shares = spread(amounts[k], pay_base);
            for (std::size_t i = 0; i < n; ++i)
                for (const TaxField& t : kTaxes)
                    if (!(d.exempt.*t.flag) && !(L[i].*t.base).is_zero()) L[i].*t.base += shares[i];
            continue;
        }
        if (!pre_tax(d)) continue;
        const auto shares = spread(amounts[k], pay_base);
        for (std::size_t i = 0; i < n; ++i)
            for (const TaxField& t : kTaxes)
                if (d.exempt.*t.flag && !(L[i].*t.base).is_zero()) L[i].*t.base -= shares[i];
    }
}

// The check's wages: the sums of its lines' bases.
void Computation::check_wages() {
    for (const LineResult& r : L) {
        pc.fed_wages += r.fed_wages;
        pc.mc_wages += r.mc_wages;
        pc.futa_wages += r.futa_wages;
        pc.state_wages += r.state_wages;
        pc.loc_wages += r.loc_wages;
        pc.loc2_wages += r.loc2_wages;
        pc.suta_wages += r.suta_wages;
    }
}

// Federal income tax: special lines apart; extra withholding unless every taxable line is
// other pay that declines it.
void Computation::federal_withholding() {
    if (in.handcheck) {
        pc.federal = in.hc_federal;
    } else {
        Decimal regular;
        bool extra = false;
        for (std::size_t i = 0; i < n; ++i) {
            const PayLine& l = in.lines[i];
            if (!special(l)) regular += L[i].fed_wages;
            if (taxable_pay(l) && (l.type != LineType::TaxableOther || l.add_federal)) extra = true;
        }
        // Supplemental wages of the year above the million take the mandatory rate.
        Decimal mandatory;
        if (supplemental_only(in.lines)) {
            static const Decimal kMillion{1'000'000};
            mandatory = std::min(regular, max0(in.supplemental_ytd + regular - kMillion));
        }
        const Decimal rest = regular - mandatory;
        if (in.aggregate) {
            // Step 4(c) went with the regular paycheck: on the total it is counted once and
            // comes off again with what that paycheck withheld.
            const Decimal total =
                federal_tax(in, in.aggregate_wages + rest, in.aggregate_gross + pc.gross, true);
            pc.federal = max0(total - in.aggregate_withheld);
        } else {
            pc.federal = federal_tax(in, rest, pc.gross, extra);
        }
        if (mandatory > kZero) {
            Decimal top;
            for (const Bracket& b : in.federal) top = std::max(top, b.rate);
            pc.federal += R(pct(top, mandatory));
        }
        const auto annual = [&](const Decimal& a) { return federal_annual_tax(in, a); };
        for (std::size_t i = 0; i < n; ++i)
            if (special(in.lines[i]))
                pc.federal += special_tax(in.lines[i], L[i].fed_wages, in.lines[i].special_federal, annual);
    }
    spread_into(L, every_line, &LineResult::fed_wages, &LineResult::fed_with, pc.federal);
}

// Social Security and Medicare.
void Computation::social_security_and_medicare() {
    Decimal ss_base;
    for (const LineResult& r : L) ss_base += r.ss_wages;
    if (in.employee.fica) {
        const Decimal room = max0(in.year.ss_limit - in.ytd.ss_wages);
        pc.ss_wages = std::min(ss_base, room);
        pc.ss_withheld = in.employee.defer_ss ? kZero : R(pct(in.year.ss_rate_employee, pc.ss_wages));
        // Trued up to the rate on the year's wages, so the cents each check rounds away come back.
        if (in.adjust_ss && !in.employee.defer_ss)
            pc.ss_withheld =
                max0(R(pct(in.year.ss_rate_employee, in.ytd.ss_wages + pc.ss_wages)) - in.ytd.ss_withheld);
        pc.ss_accrued = R(pct(in.year.ss_rate_employer, pc.ss_wages));
        // Rounded check by check, the year would pass rate x base by a cent or two at the base.
        const auto cap = [&](Decimal& amount, const Decimal& rate, const Decimal& so_far) {
            amount = std::min(amount, max0(R(pct(rate, in.year.ss_limit)) - so_far));
        };
        cap(pc.ss_withheld, in.year.ss_rate_employee, in.ytd.ss_withheld);
        cap(pc.ss_accrued, in.year.ss_rate_employer, in.ytd.ss_accrued);
        Decimal mc_wages = pc.mc_wages;
        if (!in.year.mc_limit.is_zero())
            mc_wages = std::min(mc_wages, max0(in.year.mc_limit - in.ytd.mc_wages));
        const Decimal regular = R(pct(in.year.mc_rate, mc_wages));
        const Decimal over =
            std::min(mc_wages, max0(in.ytd.mc_wages + mc_wages - in.year.mc_additional_threshold));
        pc.add_mc_withheld = R(pct(in.year.mc_additional_rate, over));
        pc.mc_withheld = regular + pc.add_mc_withheld;
        pc.mc_accrued = regular;
        if (in.railroad) {
            // Tier II on the Social Security base up to its own base, which lies below the Social
            // Security one, so the year's Social Security wages tell how much of it is used.
            const Decimal employee = std::min(ss_base, max0(in.year.t2_employee_limit - in.ytd.ss_wages));
            const Decimal employer = std::min(ss_base, max0(in.year.t2_employer_limit - in.ytd.ss_wages));
            pc.t2_withheld = R(pct(in.year.t2_employee_rate, employee));
            pc.t2_accrued = R(pct(in.year.t2_employer_rate, employer));
        }
        if (in.handcheck) {
            pc.ss_withheld = in.hc_ss;
            pc.add_mc_withheld = in.hc_add_mc;
            pc.mc_withheld = in.hc_mc + in.hc_add_mc;
            pc.t2_withheld = in.hc_t2;
        }
    } else {
        pc.mc_wages = kZero;
        for (LineResult& r : L) r.mc_wages = kZero;
    }
}

// Per line, the Social Security base is its share of the wages inside the wage base.
void Computation::social_security_lines() {
    std::vector<Decimal> bases;
    for (const LineResult& r : L) bases.push_back(r.ss_wages);
    const auto shares = spread(pc.ss_wages, bases);
    for (std::size_t i = 0; i < n; ++i) L[i].ss_wages = shares[i];
    spread_into(L, every_line, &LineResult::ss_wages, &LineResult::ss_accrual, pc.ss_accrued);
    spread_into(L, every_line, &LineResult::mc_wages, &LineResult::mc_accrual, pc.mc_accrued);
    spread_into(L, every_line, &LineResult::ss_wages, &LineResult::t2_with, pc.t2_withheld);
    spread_into(L, every_line, &LineResult::ss_wages, &LineResult::t2_accrual, pc.t2_accrued);
}

// Unemployment: FUTA's limit used up across states in line order; SUTA per state and rate.
void Computation::unemployment() {
    Decimal futa_room = max0(in.year.futa_limit - in.ytd.futa_wages);
    std::vector<std::string> order;
    for (const PayLine& l : in.lines)
        if (std::find(order.begin(), order.end(), l.unemp_state) == order.end())
            order.push_back(l.unemp_state);
    for (const std::string& st : order) {
        const auto in_state = [&](std::size_t i) { return in.lines[i].unemp_state == st; };
        const auto sit = in.states.find(st);
        const StateSetup* s = sit == in.states.end() ? nullptr : &sit->second;
        Decimal wages;
        for (std::size_t i = 0; i < n; ++i)
            if (in_state(i)) wages += L[i].futa_wages;
        const Decimal inside = std::min(wages, futa_room);
        // Railroad unemployment (RUIA) takes the federal rate with no state credit.
        const Decimal rate = in.year.futa_rate - (s && !in.railroad ? s->futa_credit : kZero);
        // The year's taxable wages are rounded once, so the checks' accruals add up to the rate of
        // them (and no more at the base) instead of each check's rounding.
        const Decimal before = in.year.futa_limit - futa_room;
        futa_room -= inside;
        const Decimal futa = accrued_to_date(rate, before, inside);
        pc.futa += futa;
        spread_into(L, in_state, &LineResult::futa_wages, &LineResult::futa_accr, futa);

        // SUTA: rate groups priced apart, the state's limit used up in line order.
        const auto price = [&](Decimal StateSetup::*limit_field, const Decimal& ytd,
                               Decimal PayLine::*rate_field, Decimal LineResult::*target, Decimal& sum) {
            const Decimal limit = s ? s->*limit_field : kZero;
            Decimal room = limit.is_zero() ? Decimal{-1} : max0(limit - ytd);
            Decimal to_date = ytd;  // the state's wages of the year before each rate's
            std::vector<Decimal> rates;
            for (std::size_t i = 0; i < n; ++i)
                if (in_state(i) &&
                    std::find(rates.begin(), rates.end(), in.lines[i].*rate_field) == rates.end())
                    rates.push_back(in.lines[i].*rate_field);
            for (const Decimal& rate_value : rates) {
                const auto in_group = [&](std::size_t i) {
                    return in_state(i) && in.lines[i].*rate_field == rate_value;
                };
                Decimal w;
                for (std::size_t i = 0; i < n; ++i)
                    if (in_group(i)) w += L[i].suta_wages;
                Decimal taxed = w;
                if (room >= kZero) {
                    taxed = std::min(w, room);
                    room -= taxed;
                }
                const Decimal before = limit.is_zero() ? to_date : std::min(to_date, limit);
                to_date += taxed;
                // The employer's accrual by the year's wages; the employee's withholding by the check's.
                const Decimal amount = target == &LineResult::suta_accr
                                           ? accrued_to_date(rate_value, before, taxed)
                                           : R(pct(rate_value, taxed));
                sum += amount;
                spread_into(L, in_group, &LineResult::suta_wages, target, amount);
            }
        };
        const auto ytd_of = [&](const std::map<std::string, Decimal>& m) {
            const auto it = m.find(st);
            return it == m.end() ? kZero : it->second;
        };
        price(&StateSetup::suta_limit, ytd_of(in.ytd.suta_wages), &PayLine::suta_employer_rate,
              &LineResult::suta_accr, pc.suta_accrued);
        price(&StateSetup::suta_employee_limit, ytd_of(in.ytd.suta_employee_wages),
              &PayLine::suta_employee_rate, &LineResult::suta_with, pc.suta_withheld);

        // Disability.
        if (s && (!s->sdi_rate.is_zero() || !s->sdi_employer_rate.is_zero())) {
            Decimal w;
            for (std::size_t i = 0; i < n; ++i)
                if (in_state(i)) w += L[i].sdi_gross;
            Decimal before = ytd_of(in.ytd.sdi_wages);
            if (!s->sdi_limit.is_zero()) {
                before = std::min(before, s->sdi_limit);
                w = std::min(w, s->sdi_limit - before);
            }
            const Decimal ee = s->sdi_type == 1 ? s->sdi_rate : R(pct(s->sdi_rate, w));
            // The employer's accrual by the year's wages, as unemployment's.
            const Decimal er = accrued_to_date(s->sdi_employer_rate, before, w);
            pc.sdi_wages += w;
            pc.sdi_withheld += ee;
            pc.sdi_employer += er;
            spread_into(L, in_state, &LineResult::sdi_gross, &LineResult::sdi_withheld, ee);
            spread_into(L, in_state, &LineResult::sdi_gross, &LineResult::sdi_employer, er);
        }
    }
    if (in.handcheck) pc.sdi_withheld = in.hc_sdi;
}

// State income tax, per withholding state.
void Computation::state_withholding() {
    std::vector<std::string> order;
    for (const PayLine& l : in.lines)
        if (!l.state.empty() && std::find(order.begin(), order.end(), l.state) == order.end())
            order.push_back(l.state);
    for (const std::string& st : order) {
        const auto it = in.states.find(st);
        if (it == in.states.end() || !it->second.tax) continue;
        // Lines of localities the state does not tax are left out.
        const auto untaxed = [&](const PayLine& l) {
            for (const std::string* loc : {&l.locality, &l.locality2}) {
                const auto lo = in.locals.find(*loc);
                if (!loc->empty() && lo != in.locals.end() && lo->second.no_state_tax) return true;
            }
            return false;
        };
        const auto in_state = [&](std::size_t i) { return in.lines[i].state == st && !untaxed(in.lines[i]); };
        Decimal wages, gross;
        bool additional = false;
        for (std::size_t i = 0; i < n; ++i)
            if (in_state(i)) {
                const PayLine& l = in.lines[i];
                if (!special(l)) wages += L[i].state_wages;
                if (taxable_pay(l)) gross += L[i].amount;
                // Only a special line declines the additional state tax: no window sets the flag
                // on other lines.
                if (taxable_pay(l) && (!special(l) || l.add_state)) additional = true;
            }
        // Federal tax and FICA attributed to this state's wages, for states that tax or deduct them.
        const Decimal federal = pc.fed_wages.is_zero() ? kZero : pc.federal * wages / pc.fed_wages;
        const Decimal fica =
            pc.state_wages.is_zero() ? kZero : (pc.ss_withheld + pc.mc_withheld) * wages / pc.state_wages;
        Decimal tax = state_tax(in, it->second, wages, federal, fica, gross, additional);
        const auto annual = [&](const Decimal& a) {
            return state_annual_tax(in, it->second, a, kZero, kZero);
        };
        for (std::size_t i = 0; i < n; ++i)
            if (in_state(i) && special(in.lines[i]))
                tax += special_tax(in.lines[i], L[i].state_wages, in.lines[i].special_state, annual);
        if (in.handcheck) tax = st == order.front() ? in.hc_state : kZero;
        pc.state_tax[st] = tax;
        pc.state += tax;
        spread_into(L, in_state, &LineResult::state_wages, &LineResult::state_with, tax);
    }
}

// Local taxes, per locality in either slot.
void Computation::local_withholding() {
    std::vector<std::string> order;
    for (const PayLine& l : in.lines)
        for (const std::string* loc : {&l.locality, &l.locality2})
            if (!loc->empty() && std::find(order.begin(), order.end(), *loc) == order.end())
                order.push_back(*loc);
    const Decimal P{in.employee.pay_periods};
    for (const std::string& id : order) {
        const auto it = in.locals.find(id);
        if (it == in.locals.end()) continue;
        const LocalSetup& lo = it->second;
        Decimal wages, gross;
        for (std::size_t i = 0; i < n; ++i) {
            if (in.lines[i].locality == id) wages += L[i].loc_wages;
            if (in.lines[i].locality2 == id) wages += L[i].loc2_wages;
            if ((in.lines[i].locality == id || in.lines[i].locality2 == id) && taxable_pay(in.lines[i]))
                gross += L[i].amount;
        }
        const Decimal base = lo.tax_base == "F" ? pc.federal : lo.tax_base == "S" ? pc.state : wages;
        Decimal tax = R(bracket_tax(lo.brackets, base * P, lo.cumulative) / P);
        tax += lo.additional_percent ? R(pct(lo.additional, gross)) : lo.additional;
        if (in.handcheck) tax = id == order.front() ? in.hc_local : kZero;
        pc.local_tax[id] = tax;
        pc.local += tax;
        spread_into(
            L, [&](std::size_t i) { return in.lines[i].locality == id; }, &LineResult::loc_wages,
            &LineResult::loc_with, tax);
        // A locality only in the second slot carries its tax there.
        bool first_slot = false;
        for (const PayLine& l : in.lines) first_slot = first_slot || l.locality == id;
        if (!first_slot)
            spread_into(
                L, [&](std::size_t i) { return in.lines[i].locality2 == id; }, &LineResult::loc2_wages,
                &LineResult::loc2_with, tax);
    }
}

// Workers compensation and general liability: one rounded amount per (state, class, rates).
void Computation::workers_comp_and_liability() {
    struct Kind {
        std::string PayLine::*state;
        std::string PayLine::*klass;
        Decimal PayLine::*er_rate;
        Decimal PayLine::*ee_rate;
        Decimal LineResult::*base;
        Decimal LineResult::*er;
        Decimal LineResult::*ee;
        int StateSetup::*method;
        Decimal Paycheck::*er_total;
        Decimal Paycheck::*ee_total;
        Decimal Paycheck::*wages;
        Decimal StateSetup::*period_limit;
        Decimal StateSetup::*year_limit;
        std::map<std::string, Decimal> StateSetup::*class_limits;
        std::map<std::string, Decimal> YearToDate::*ytd;
    };
    const Kind kinds[] = {
        {&PayLine::wc_state, &PayLine::wc_class, &PayLine::wc_employer_rate, &PayLine::wc_employee_rate,
         &LineResult::wc_gross, &LineResult::wc_employer, &LineResult::wc_employee, &StateSetup::wc_base,
         &Paycheck::wc_accrued, &Paycheck::wc_withheld, &Paycheck::wc_wages, &StateSetup::wc_period_limit,
         &StateSetup::wc_year_limit, &StateSetup::wc_class_limits, &YearToDate::wc_wages},
        {&PayLine::lb_state, &PayLine::lb_class, &PayLine::lb_employer_rate, &PayLine::lb_employee_rate,
         &LineResult::lb_gross, &LineResult::lb_employer, &LineResult::lb_employee, &StateSetup::lb_base,
         &Paycheck::lb_accrued, &Paycheck::lb_withheld, &Paycheck::lb_wages, &StateSetup::lb_period_limit,
         &StateSetup::lb_year_limit, &StateSetup::lb_class_limits, &YearToDate::lb_wages},
    };
    for (const Kind& k : kinds) {
        std::vector<Decimal> measure(n);
        std::vector<bool> done(n);
        // Room left under each limit, used up in line order (absent: no limit).
        std::map<std::string, Decimal> period_room, year_room;
        std::map<std::pair<std::string, std::string>, Decimal> class_room;
        for (std::size_t i = 0; i < n; ++i) {
            const PayLine& l = in.lines[i];
            if (l.*k.klass == std::string{}) {
                L[i].*k.base = kZero;
                continue;
            }
            const auto sit = in.states.find(l.*k.state);
            const StateSetup* st = sit == in.states.end() ? nullptr : &sit->second;
            const int method = st ? st->*k.method : 0;
            measure[i] = method == 0   ? L[i].*k.base
                         : method == 1 ? total_hours(l) * l.reg_rate
                         : method == 2 ? l.reg_hours * l.reg_rate
                                       : total_hours(l);
            const Decimal full = L[i].*k.base;
            Decimal charged = full;
            const auto limit = [&](Decimal& room) {
                const Decimal c = std::min(charged, max0(room));
                charged = c;
            };
            std::vector<Decimal*> rooms;
            if (st) {
                if (!(st->*k.period_limit).is_zero()) {
                    if (!period_room.count(l.*k.state)) period_room[l.*k.state] = st->*k.period_limit;
                    rooms.push_back(&period_room[l.*k.state]);
                }
                if (!(st->*k.year_limit).is_zero()) {
                    if (!year_room.count(l.*k.state)) {
                        const auto y = (in.ytd.*k.ytd).find(l.*k.state);
                        year_room[l.*k.state] =
                            st->*k.year_limit - (y == (in.ytd.*k.ytd).end() ? kZero : y->second);
                    }
                    rooms.push_back(&year_room[l.*k.state]);
                }
                const auto cl = (st->*k.class_limits).find(l.*k.klass);
                if (cl != (st->*k.class_limits).end() && !cl->second.is_zero()) {
                    const auto key = std::make_pair(l.*k.state, l.*k.klass);
                    if (!class_room.count(key)) class_room[key] = cl->second;
                    rooms.push_back(&class_room[key]);
                }
            }
            if (full > kZero) {
                for (Decimal* room : rooms) limit(*room);
                for (Decimal* room : rooms) *room -= charged;
                // Hour-based methods charge the share of the time inside the limits.
                if (charged != full) measure[i] = method == 0 ? charged : measure[i] * charged / full;
                L[i].*k.base = charged;
            }
            pc.*k.wages += L[i].*k.base;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const PayLine& l = in.lines[i];
            if (done[i] || l.*k.klass == std::string{}) continue;
            const auto same = [&](std::size_t j) {
                const PayLine& m = in.lines[j];
                return m.*k.state == l.*k.state && m.*k.klass == l.*k.klass && m.*k.er_rate == l.*k.er_rate &&
                       m.*k.ee_rate == l.*k.ee_rate;
            };
            Decimal total;
            for (std::size_t j = i; j < n; ++j)
                if (!done[j] && same(j)) {
                    done[j] = true;
                    total += measure[j];
                }
            const auto sit = in.states.find(l.*k.state);
            const int method = sit == in.states.end() ? 0 : sit->second.*k.method;
            const auto charge = [&](const Decimal& rate) {
                return method == 3 ? R(rate * total) : R(pct(rate, total));
            };
            const Decimal er = charge(l.*k.er_rate);
            const Decimal ee = charge(l.*k.ee_rate);
            pc.*k.er_total += er;
            pc.*k.ee_total += ee;
            spread_into(L, same, k.base, k.er, er);
            spread_into(L, same, k.base, k.ee, ee);
        }
    }
}

// Additional hourly workers comp: one rounded amount per state and side, spread by the hours
// of the state's classed lines. Wage limits do not cut hours.
void Computation::hourly_workers_comp() {
    std::vector<std::string> order;
    const auto classed = [&](std::size_t i) {
        const PayLine& l = in.lines[i];
        return !l.wc_class.empty() && l.type != LineType::Deduction && !l.exempt.wc;
    };
    for (std::size_t i = 0; i < n; ++i)
        if (classed(i) && std::find(order.begin(), order.end(), in.lines[i].wc_state) == order.end())
            order.push_back(in.lines[i].wc_state);
    for (const std::string& st : order) {
        const auto sit = in.states.find(st);
        if (sit == in.states.end()) continue;
        const StateSetup& s = sit->second;
        std::vector<std::size_t> idx;
        std::vector<Decimal> hours;
        Decimal total;
        for (std::size_t i = 0; i < n; ++i)
            if (classed(i) && in.lines[i].wc_state == st) {
                idx.push_back(i);
                hours.push_back(total_hours(in.lines[i]));
                total += hours.back();
            }
        const struct {
            const Decimal& rate;
            Decimal LineResult::*line;
            Decimal Paycheck::*part;
            Decimal Paycheck::*sum;
        } sides[] = {
            {s.add_wc_employer_rate, &LineResult::add_wc_employer, &Paycheck::add_wc_accrued,
             &Paycheck::wc_accrued},
            {s.add_wc_employee_rate, &LineResult::add_wc_employee, &Paycheck::add_wc_withheld,
             &Paycheck::wc_withheld},
        };
        for (const auto& side : sides) {
            const Decimal amount = R(side.rate * total);
            if (amount.is_zero()) continue;
            pc.*side.part += amount;
            pc.*side.sum += amount;
            const auto shares = spread(amount, hours);
            for (std::size_t k = 0; k < idx.size(); ++k) L[idx[k]].*side.line += shares[k];
        }
    }
}

// A handcheck's unemployment, workers comp and liability withheld are what was typed on its
// lines; the employer side stays calculated.
void Computation::handcheck_entered() {
    if (in.handcheck) {
        pc.suta_withheld = pc.wc_withheld = pc.add_wc_withheld = pc.lb_withheld = kZero;
        for (std::size_t i = 0; i < n; ++i) {
            const PayLine& l = in.lines[i];
            L[i].suta_with = l.entered_suta;
            L[i].wc_employee = l.entered_wc;
            L[i].add_wc_employee = kZero;
            L[i].lb_employee = l.entered_lb;
            pc.suta_withheld += l.entered_suta;
            pc.wc_withheld += l.entered_wc;
            pc.lb_withheld += l.entered_lb;
        }
    }
}

// The net before deductions, then the deductions off it.
void Computation::deductions_off_net() {
    Decimal net = pc.gross + pc.non_tax_pay + pc.cash_fringes - pc.tips - pc.federal - pc.ss_withheld -
                  pc.mc_withheld - pc.t2_withheld - pc.state - pc.local - pc.sdi_withheld - pc.suta_withheld -
                  pc.wc_withheld - pc.lb_withheld;
    const Decimal net_after_taxes = net;
    // An employer match or accrual is spread over the paycheck's pay lines by their amounts; a
    // one-time deduction line's amount is no pay, and the ledger's match rows must add up to it.
    const bool any_pay = std::any_of(in.lines.begin(), in.lines.end(),
                                     [](const PayLine& l) { return l.type != LineType::Deduction; });
    const std::function<bool(std::size_t)> match_lines = [&lines = in.lines, any_pay](std::size_t i) {
        return !any_pay || lines[i].type != LineType::Deduction;
    };

    // Deductions come off the net in priority order; post-tax ones are cut to the net limit,
    // and percent-of-net ones are figured in a second pass.
    for (int pass = 1; pass <= 2; ++pass)
        for (std::size_t k = 0; k < deductions.size(); ++k) {
            const Deduction& d = deductions[k];
            const bool second = d.type == "Percent of Net" && !d.one_time;
            if ((pass == 2) != second) continue;
            const Allowing a = second ? allowing(d) : Allowing{};
            Decimal amount =
                !second ? amounts[k]
                : a.any ? deduction_amount(d, a.gross, main_gross, a.hours,
                                           d.percent_of_current_net ? net : net_after_taxes, in.ytd.gross)
                        : kZero;
            if (amount.is_zero() && !d.one_time) continue;
            if (d.direct_deposit && in.employee.deposit_whole_net &&
                (d.deposit_account == 0 || d.deposit_account == in.employee.full_amount_account))
                continue;
            DeductionResult dr;
            dr.number = d.number;
            dr.direct_deposit = d.direct_deposit;
            if (d.accrual) {
                dr.employer = amount;
            } else {
                if (!pre_tax(d)) {
                    const Decimal floor = max0(d.net_limit);
                    if (net - amount < floor) amount = max0(net - floor);
                }
                dr.employee = amount;
                net -= amount;
                pc.deductions_total += amount;
                dr.employer = match_amount(d, amount, pc.gross, in.ytd.gross);
            }
            if (!dr.employer.is_zero())
                spread_into(L, match_lines, &LineResult::amount, &LineResult::match, dr.employer);
            pc.deductions.push_back(dr);
        }
    pc.net = net;
    if (net < kZero) pc.problem = "-" + (-net).to_string(2);
}

Paycheck compute(const PaycheckInput& in) {
    Computation c(in);
    c.earnings();
    c.union_fringes();
    c.wage_bases();
    c.first_pass_deductions();
    c.check_wages();
    c.federal_withholding();
    c.social_security_and_medicare();
    c.social_security_lines();
    c.unemployment();
    c.state_withholding();
    c.local_withholding();
    c.workers_comp_and_liability();
    c.hourly_workers_comp();
    c.handcheck_entered();
    c.deductions_off_net();
    time_off(in, c.pc);
    return std::move(c.pc);
}

}  // namespace

bool supplemental_only(const std::vector<PayLine>& lines) {
    bool other = false;
    for (const PayLine& l : lines) {
        if (l.type == LineType::Hours || l.type == LineType::Handcheck || l.type == LineType::Salary)
            return false;
        if (l.type == LineType::TaxableOther) other = true;
    }
    return other;
}

Paycheck gross_to_net(const PaycheckInput& in) {
    std::vector<std::size_t> targets;
    for (std::size_t i = 0; i < in.lines.size(); ++i) {
        const LineType t = in.lines[i].type;
        if (in.lines[i].target_net && (t == LineType::TaxableOther || t == LineType::Salary))
            targets.push_back(i);
    }
    if (targets.empty()) return compute(in);
    // Each target line in turn: the smallest cent amount whose net adds at least the amount
    // wanted, found by the marginal rate and then cent by cent.
    PaycheckInput work = in;
    const Decimal cent = Decimal::from_text("0.01");
    for (std::size_t i : targets) {
        const Decimal wanted = in.lines[i].amount;
        work.lines[i].amount = kZero;
        const Decimal base = compute(work).net;
        const auto added = [&](const Decimal& gross) {
            work.lines[i].amount = gross;
            return compute(work).net - base;
        };
        Decimal gross = wanted;
        Decimal got = added(gross);
        for (int k = 0; k < 20 && got < wanted && got > kZero; ++k) {
            gross = R(gross + (wanted - got) * gross / got);
            got = added(gross);
        }
        for (int k = 0; k < 1000 && got < wanted; ++k) got = added(gross += cent);
        for (int k = 0; k < 1000 && gross > kZero && added(gross - cent) >= wanted; ++k) gross -= cent;
        work.lines[i].amount = gross;
    }
    return compute(work);
}

}  // namespace qal::posting
