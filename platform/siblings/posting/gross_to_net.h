#pragma once
// Gross to net of one paycheck, in memory: the posting controller, the payroll calculation and
// the proof listing all call it, so what they show and what is posted agree. No file access:
// the caller gathers the employee, the lines, the set-up and the year-to-date figures.
//
// Money is exact decimals; every tax is rounded once per paycheck (per state, locality, class or
// fringe) half away from zero, then spread over the lines that carry its base.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/decimal.h"

namespace qal::posting {

// Round to the cent / to the dollar, half away from zero.
Decimal R(const Decimal& x);
Decimal RDollar(const Decimal& x);

// One bracket line: the annual amount it starts at and its rate in percent.
struct Bracket {
    Decimal minimum;
    Decimal rate;
    Decimal amount;  // an amount the line gives (Oregon's federal limit, Connecticut's exemption)
    // Federal: the tax at the bracket's minimum as published; 0 on every line of a table that
    // does not carry it (the tax is then summed bracket by bracket).
    Decimal tentative = {};
};
// Tax of an amount over brackets: cumulative sums rate x (part of the amount inside each
// bracket); otherwise the whole amount at the rate of its bracket. Unrounded.
Decimal bracket_tax(const std::vector<Bracket>& brackets, const Decimal& amount, bool cumulative = true);
// Federal tax of an adjusted wage: the published tentative amount of its bracket plus the rate
// on the excess; a table without tentative amounts sums its brackets. Unrounded.
Decimal federal_schedule_tax(const std::vector<Bracket>& brackets, const Decimal& amount);
// Usable schedule: not empty, minimums strictly rising, rates rising, not all rates 0.
bool usable_schedule(const std::vector<Bracket>& brackets);

// Figures of a tax year (PRTAXYR); rates in percent.
struct FederalYear {
    int year = 0;
    Decimal ss_rate_employee, ss_rate_employer, ss_limit;
    Decimal mc_rate, mc_limit, mc_additional_rate, mc_additional_threshold;
    Decimal futa_rate, futa_limit;
    Decimal exemption_amount, single_exemption, married_exemption;
    Decimal nonresident_amount, nonresident_amount_2020;
    Decimal t2_employee_rate, t2_employee_limit, t2_employer_rate, t2_employer_limit;  // railroad Tier II
    Decimal single_std_deduction, married_std_deduction;                               // Oklahoma
};

// Tax a line's pay is exempt from (from its pay type or a deduction's flags).
struct Exempt {
    bool fed = false, ss = false, mc = false, futa = false, state = false, suta = false, sdi = false,
         wc = false, lb = false, local = false;
};

// Time off taken or earned: the three fixed accruals, or a per-category plan.
enum class TimeOffKind : std::uint8_t { None = 0, Vacation = 1, Sick = 2, Pension = 3, Plan = 4 };

// How an employee earns one kind of time off. Month and year intervals accrue only when due
// (the caller compares the date with the next accrual date).
struct AccrualPlan {
    TimeOffKind kind = TimeOffKind::Vacation;
    std::uint32_t category = 0;  // a plan's PRTimeOff category
    std::string interval;        // "Hour", "Reg. Hour", "Pay Period", "Month", "Year"
    Decimal rate, frequency;
    bool on_time_off = false;  // time off taken earns it too
    bool due = false;
};

enum class LineType : std::uint8_t {
    Hours = 1,
    Handcheck = 2,
    TaxableOther = 3,
    NonTaxable = 4,
    Deduction = 5,
    Salary = 6
};

struct PayLine {
    LineType type = LineType::Hours;
    Decimal reg_hours, ovt_hours, prem_hours, reg_rate, ovt_rate, prem_rate;
    Decimal reg_earnings, ovt_earnings, prem_earnings;  // as stored; 0 with hours and rate: computed
    Decimal amount, tips;
    bool non_taxable = false;    // type 2
    bool no_deductions = false;  // other pay that allows no standard deduction
    bool selected_only = false;  // other pay that allows only the standard deductions selected
    std::vector<std::uint16_t> selected;
    bool no_fringes = false;
    Exempt exempt;  // of its other-pay type
    std::string state, unemp_state, locality, locality2, wc_state, lb_state;
    std::string wc_class, lb_class;
    Decimal suta_employer_rate, suta_employee_rate, wc_employer_rate, wc_employee_rate, lb_employer_rate,
        lb_employee_rate;
    std::uint16_t fringe_table = 0;
    std::string craft;                         // its certified craft (PRCert id)
    std::uint16_t deduction = 0;               // type 5
    TimeOffKind time_off = TimeOffKind::None;  // time off taken on the line
    std::uint32_t time_off_category = 0;       // with plans: the PRTimeOff category taken
    bool no_vacation = false, no_sick = false, no_pension = false;  // earns none of that time off
    bool target_net = false;  // the amount is the net wanted from the line
    // Special pay: 'C' taxed at the rate of a projected annual amount, 'S' at the amounts typed;
    // anything else with the check. Extra withholding counts the line unless it says not to.
    char special = 'N';
    Decimal projected_annual, special_federal, special_state;
    bool add_federal = true, add_state = true;
    // A handcheck's typed employee unemployment, workers comp and liability of the line.
    Decimal entered_suta, entered_wc, entered_lb;
};

// An employee's deduction (PREmpD joined with PRDed).
struct Deduction {
    std::uint16_t number = 0;
    std::string type;  // "Flat Amount", "Percent of Gross", "Percent of Main Gross", "Amount per Hour",
                       // "Percent of Net"
    Decimal rate, not_to_exceed, limit, net_limit, monthly_limit;
    std::string limit_base;  // "Deduction", "Gross", "Gross Wage" or blank
    bool reduce_limit = false;
    bool percent_of_current_net = false;
    bool ignore_exempt = false;
    bool accrual = false;
    bool direct_deposit = false;
    std::uint32_t deposit_account = 0;  // the employee's account it deposits to (PRDD:RECORDID)
    bool employer_match = false;
    Decimal match_percent, match_limit;
    int match_limit_code = 0;
    Exempt exempt;
    Decimal ytd_deducted, month_deducted, ytd_match;  // figures in force + unpaid
    bool one_time = false;                            // a type-5 line, a handcheck row or a fringe
};

// A union fringe line (PRUnDet with its PRFringe).
struct FringeRule {
    std::uint16_t table = 0;
    std::uint16_t fringe = 0;
    char type = 'W';  // W, H, P, R, F
    Decimal rate, overtime_rate, premium_rate, weekly_hour_limit, weekly_dollar_limit;
    std::string paid_by;  // "Employer" or "Employee"
    bool paid_to_employee = false, taxable = false, workers_comp = false;
    std::uint16_t deduction = 0;  // employee-paid
};

struct StateSetup {
    std::string id;
    bool tax = false;
    bool cumulative = true;
    std::vector<Bracket> brackets;  // annual
    std::string standard_ded;       // "A" amount, "P" percent
    Decimal std_amount, std_rate, std_min, std_max, additive;
    Decimal exemption1, exemption2, exemption3;
    int exemptions = 0;
    std::string exemptions_mode = "G";  // G off the wage, T off the tax
    Decimal std_tax_credit;
    bool round_dollar = false;
    bool deduct_federal = false;
    Decimal annual_fed_limit;
    bool deduct_fica = false;
    Decimal fica_limit;
    // Gross-up ranges (minimum, percent, amount added) and surcharge ranges (minimum, percent).
    Decimal ga_min[3], ga_percent[3], ga_add[3], ts_min[3], ts_percent[3];
    bool married = false;                         // the table's federal marital status (Oklahoma)
    Decimal add_table_maximum, add_percent_over;  // Oklahoma: a percent on the excess over the table
    std::vector<Bracket> exemptions_by_income;    // Connecticut: exemption (amount) from an income
    std::vector<Bracket> credits_by_income;       // Connecticut: credit (rate %) from an income
    std::string tax_base;                         // "T": federal tax
    Decimal additional;                           // PRES:AdditionalState
    bool additional_percent = false;
    Decimal futa_credit, suta_limit, suta_employee_limit;
    int sdi_type = 0;
    Decimal sdi_rate, sdi_employer_rate, sdi_limit;
    int wc_base = 0, lb_base = 0;
    // Wage limits: per check (the state's, and each class's), per year (the employee's or the state's).
    Decimal wc_period_limit, lb_period_limit, wc_year_limit, lb_year_limit;
    std::map<std::string, Decimal> wc_class_limits, lb_class_limits;
    // Additional hourly workers comp: dollars per hour of the state's classed lines.
    Decimal add_wc_employer_rate, add_wc_employee_rate;
};

struct LocalSetup {
    std::string id;
    bool no_state_tax = false;   // its lines are left out of the state's income tax
    std::string tax_base = "G";  // G wages, F federal tax, S state tax
    bool cumulative = true;
    std::vector<Bracket> brackets;
    Decimal additional;
    bool additional_percent = false;
};

struct Employee {
    std::uint32_t id = 0;
    int pay_periods = 26;
    std::string marital = "Single";
    int w4_year = 2019;
    bool step2 = false;
    int allowances = 0;
    Decimal other_income, deductions_4b, step3, additional_federal;
    bool additional_federal_percent = false;
    bool nonresident = false;
    bool fica = true;
    bool defer_ss = false;
    // The net left goes by voucher to the full-amount account: only deposits to other accounts are
    // taken.
    bool deposit_whole_net = false;
    std::uint32_t full_amount_account = 0;  // PRDD:RECORDID, 0 = none named
};

// Year to date of the tax year, figures in force + unpaid paychecks + earlier ones of the posting.
struct YearToDate {
    Decimal gross, ss_wages, ss_withheld, ss_accrued, mc_wages, futa_wages;
    std::map<std::string, Decimal> suta_wages, suta_employee_wages, sdi_wages, wc_wages, lb_wages;
    // Deductions by number: taken and matched in the year, taken in each month (1-12).
    std::map<std::uint16_t, Decimal> deducted, matched;
    std::map<std::pair<int, std::uint16_t>, Decimal> deducted_in_month;
    YearToDate& operator+=(const YearToDate& more);
};

struct PaycheckInput {
    Employee employee;
    FederalYear year;
    std::vector<Bracket> federal;     // the employee's schedule, annual
    bool federal_per_period = false;  // the table has only the run of the employee's pay period
    std::vector<PayLine> lines;
    std::vector<Deduction> deductions;  // standard ones in priority order, then one-time ones
    std::vector<FringeRule> fringes;
    std::map<std::string, StateSetup> states;
    std::map<std::string, LocalSetup> locals;
    std::vector<AccrualPlan> accruals;
    YearToDate ytd;
    bool round_federal = false;  // SYS:ROUNDFEDERALTAX
    bool adjust_ss = false;      // SYS:ADJUSTSS: the year's Social Security withheld is trued up
    bool railroad = false;       // SYS:PAYROLLTYPE 1: Tier I in the FICA fields, Tier II, RUIA
    // Entered amounts of a handcheck replace the calculated taxes.
    bool handcheck = false;
    Decimal hc_federal, hc_ss, hc_mc, hc_add_mc, hc_state, hc_local, hc_sdi, hc_t2;
    // Supplemental pay on a paycheck of its own, figured by the aggregate method (IRS Publication
    // 15, section 7) with the period's regular paychecks and its earlier supplemental ones: their
    // federal wages (special lines left out), gross and federal tax withheld on those wages.
    bool aggregate = false;
    Decimal aggregate_wages, aggregate_gross, aggregate_withheld;
    // Supplemental wages of the tax year paid before this paycheck: above 1,000,000.00 they are
    // withheld at the year's highest rate, whatever the method.
    Decimal supplemental_ytd;
};

// Supplemental pay only: other pay (commissions among it) and no regular, overtime, premium or
// salary line.
bool supplemental_only(const std::vector<PayLine>& lines);

// A line's share of everything, in the line's order.
struct LineResult {
    Decimal amount;  // pay of the line (types 1, 2, 6: earnings; 3, 4: amount; 5: deduction)
    Decimal reg_earnings, ovt_earnings, prem_earnings;
    Decimal fed_wages, ss_wages, mc_wages, futa_wages, state_wages, loc_wages, loc2_wages, suta_wages,
        sdi_gross, wc_gross, lb_gross;
    Decimal fed_with, ss_accrual, mc_accrual, t2_with, t2_accrual, state_with, loc_with, loc2_with,
        sdi_withheld, sdi_employer, suta_with, suta_accr, futa_accr, match;
    Decimal wc_employer, wc_employee, add_wc_employer, add_wc_employee, lb_employer, lb_employee;
    Decimal fringe_total, taxable_fringe_total;
};

struct DeductionResult {
    std::uint16_t number = 0;
    Decimal employee, employer;
    bool direct_deposit = false;
};

struct FringeResult {
    std::uint16_t table = 0, fringe = 0;
    Decimal amount, reg_hours, ovt_hours, prem_hours;
    Decimal reg_rate, ovt_rate, prem_rate;  // the fringe's rates
    std::string craft;                      // the craft of the first line that carries it
    std::string paid_by;
    bool taxable = false, cash = false;
};

// Time off of one kind or plan category on a paycheck: taken and earned.
struct TimeOffResult {
    Decimal hours, pay, accrued;
};

struct Paycheck {
    Decimal reg_hours, ovt_hours, prem_hours, reg_earnings, ovt_earnings, prem_earnings;
    Decimal gross, non_tax_pay, tips, taxable_fringes, employer_fringes, employee_fringes, cash_fringes;
    Decimal fed_wages, ss_wages, mc_wages, futa_wages, state_wages, loc_wages, loc2_wages, suta_wages,
        sdi_wages, wc_wages, lb_wages;
    Decimal federal, ss_withheld, mc_withheld, add_mc_withheld, t2_withheld, t2_accrued, state, local,
        sdi_withheld, suta_withheld, wc_withheld, lb_withheld;
    Decimal ss_accrued, mc_accrued, futa, suta_accrued, sdi_employer, wc_accrued, lb_accrued;
    // The additional hourly part of wc_withheld and wc_accrued.
    Decimal add_wc_withheld, add_wc_accrued;
    Decimal deductions_total, net;
    std::vector<LineResult> lines;
    std::vector<DeductionResult> deductions;
    std::vector<FringeResult> fringes;
    std::map<std::string, Decimal> state_tax, local_tax;  // by state / locality
    TimeOffResult vacation, sick, pension;
    std::map<std::uint32_t, TimeOffResult> plans;  // by PRTimeOff category
    std::string problem;                           // non-empty: the paycheck cannot be posted
};

Paycheck gross_to_net(const PaycheckInput& in);

// Spreads an amount over bases: R(T x b / sum b), the remainder to the largest base (first of
// equals); all bases 0: to the first.
std::vector<Decimal> spread(const Decimal& total, const std::vector<Decimal>& bases);

// Whether an employee deduction comes off the wage bases of the taxes it is exempt from: not an
// accrual, a percent of net, nor one the employee's row says to take after tax.
bool pre_tax(const Deduction& d);

}  // namespace qal::posting
