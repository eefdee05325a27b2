// Worked paychecks, each figure checked by hand from the published annual percentage-method
// tables (Publication 15-T) of its year.
#include <gtest/gtest.h>

#include "platform/siblings/posting/gross_to_net.h"

namespace qal::posting {
namespace {

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

std::vector<Bracket> brackets(std::initializer_list<std::pair<int, int>> rows) {
    std::vector<Bracket> out;
    for (auto [minimum, rate] : rows) out.push_back({Decimal{minimum}, Decimal{rate}, {}});
    return out;
}

// 2024 Standard Single, 2024 Step 2 Married Filing Jointly, 2025 Standard Married Filing
// Jointly (the table of a 2019-or-earlier W-4 "Married").
const auto kSingle2024 = brackets(
    {{6'000, 10}, {17'600, 12}, {53'150, 22}, {106'525, 24}, {197'950, 32}, {249'725, 35}, {615'350, 37}});
const auto kMarriedAlt2024 = brackets(
    {{14'600, 10}, {26'200, 12}, {61'750, 22}, {115'125, 24}, {206'550, 32}, {258'325, 35}, {380'200, 37}});
const auto kMarried2025 = brackets(
    {{17'100, 10}, {40'950, 12}, {114'050, 22}, {223'800, 24}, {411'700, 32}, {518'150, 35}, {768'700, 37}});

FederalYear year(int y) {
    FederalYear f;
    f.year = y;
    f.ss_rate_employee = D("6.2");
    f.ss_rate_employer = D("6.2");
    f.ss_limit = y == 2024 ? Decimal{168'600} : Decimal{176'100};
    f.mc_rate = D("1.45");
    f.mc_additional_rate = D("0.9");
    f.mc_additional_threshold = Decimal{200'000};
    f.futa_rate = D("6");
    f.futa_limit = Decimal{7'000};
    f.exemption_amount = Decimal{4'300};
    f.single_exemption = Decimal{8'600};
    f.married_exemption = Decimal{12'900};
    f.nonresident_amount = Decimal{10'300};
    f.nonresident_amount_2020 = y == 2024 ? Decimal{14'600} : Decimal{15'000};
    return f;
}

PayLine salary(const char* amount, const char* state = "") {
    PayLine l;
    l.type = LineType::Salary;
    l.amount = D(amount);
    l.state = state;
    l.unemp_state = state;
    return l;
}

// Case A: single, 2020+ W-4, biweekly, 2,000.00 in 2024; the others vary it.
PaycheckInput case_a() {
    PaycheckInput in;
    in.employee.pay_periods = 26;
    in.employee.marital = "Single";
    in.employee.w4_year = 2020;
    in.year = year(2024);
    in.federal = kSingle2024;
    in.lines = {salary("2000.00", "TX")};
    StateSetup tx;
    tx.id = "TX";
    tx.futa_credit = D("5.4");
    in.states["TX"] = tx;
    return in;
}

struct Case {
    const char* name;
    PaycheckInput in;
    const char *federal, *ss, *mc, *net;
};

TEST(GrossToNet, WorkedCases) {
    std::vector<Case> cases;
    cases.push_back({"A single biweekly", case_a(), "163.69", "124.00", "29.00", "1683.31"});
    {
        PaycheckInput in = case_a();
        in.employee.marital = "Married";
        in.employee.pay_periods = 52;
        in.employee.step2 = true;
        in.federal = kMarriedAlt2024;
        in.lines = {salary("1500.00", "TX")};
        cases.push_back({"B married weekly Step 2", in, "173.10", "93.00", "21.75", "1212.15"});
    }
    {
        PaycheckInput in = case_a();
        in.employee.marital = "Married";
        in.employee.pay_periods = 24;
        in.employee.w4_year = 2019;
        in.employee.allowances = 3;
        in.year = year(2025);
        in.federal = kMarried2025;
        in.lines = {salary("3000.00", "TX")};
        cases.push_back({"C allowances semimonthly", in, "190.13", "186.00", "43.50", "2580.37"});
    }
    {
        PaycheckInput in = case_a();
        in.employee.step3 = D("2000.00");
        in.employee.additional_federal = D("20.00");
        cases.push_back({"D Step 3 and 4(c)", in, "106.77", "124.00", "29.00", "1740.23"});
    }
    {
        PaycheckInput in = case_a();
        in.employee.nonresident = true;
        cases.push_back({"E nonresident alien", in, "249.73", "124.00", "29.00", "1597.27"});
    }
    {
        PaycheckInput in = case_a();
        Deduction k401;
        k401.number = 1;
        k401.type = "Percent of Gross";
        k401.rate = D("5");
        k401.exempt.fed = true;
        Deduction dues;
        dues.number = 2;
        dues.type = "Flat Amount";
        dues.rate = D("25.00");
        in.deductions = {k401, dues};
        cases.push_back({"F 401(k) and union dues", in, "151.69", "124.00", "29.00", "1570.31"});
    }
    {
        // Extra withholding of -200.00 against 163.69 leaves nothing, never less.
        PaycheckInput in = case_a();
        in.employee.additional_federal = D("-200.00");
        cases.push_back({"negative extra withholding", in, "0.00", "124.00", "29.00", "1847.00"});
    }
    {
        // The biweekly run of 2024 Single (bounds / 26 to the dollar) on one period's wage:
        // 2,000.00 - 8,600 / 26 = 1,669.23 -> 44.60 + 12% x 992.23 = 163.67.
        PaycheckInput in = case_a();
        in.federal = brackets(
            {{231, 10}, {677, 12}, {2'044, 22}, {4'097, 24}, {7'613, 32}, {9'605, 35}, {23'667, 37}});
        in.federal_per_period = true;
        cases.push_back({"table of the pay period", in, "163.67", "124.00", "29.00", "1683.33"});
    }
    {
        // Other pay in mode "S" with 60.00 typed that declines the 20.00 extra withholding, alone
        // on the check: 60.00.
        PaycheckInput in = case_a();
        in.employee.additional_federal = D("20.00");
        PayLine bonus = salary("2000.00", "TX");
        bonus.type = LineType::TaxableOther;
        bonus.special = 'S';
        bonus.special_federal = D("60.00");
        bonus.add_federal = false;
        in.lines = {bonus};
        cases.push_back({"special amount, no extra", in, "60.00", "124.00", "29.00", "1787.00"});
    }
    {
        // 2,000.00 salary (163.69) and 1,000.00 in mode "C" projected at 26,000.00 a year:
        // 17,400 -> 1,140.00; 1,000 x 1,140 / 26,000 = 43.85.
        PaycheckInput in = case_a();
        PayLine bonus = salary("1000.00", "TX");
        bonus.type = LineType::TaxableOther;
        bonus.special = 'C';
        bonus.projected_annual = D("26000.00");
        in.lines.push_back(bonus);
        cases.push_back({"special projected", in, "207.54", "186.00", "43.50", "2562.96"});
    }
    {
        PaycheckInput in = case_a();
        in.round_federal = true;
        cases.push_back({"I federal to the dollar", in, "164.00", "124.00", "29.00", "1683.00"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Paycheck pc = gross_to_net(c.in);
        EXPECT_EQ(pc.federal, D(c.federal));
        EXPECT_EQ(pc.ss_withheld, D(c.ss));
        EXPECT_EQ(pc.ss_accrued, D(c.ss));
        EXPECT_EQ(pc.mc_withheld, D(c.mc));
        EXPECT_EQ(pc.net, D(c.net));
        EXPECT_TRUE(pc.problem.empty());
    }
}

TEST(GrossToNet, CaseAEmployerSideAndFuta) {
    const Paycheck pc = gross_to_net(case_a());
    EXPECT_EQ(pc.futa, D("12.00"));
    EXPECT_EQ(pc.mc_accrued, D("29.00"));
    EXPECT_EQ(pc.futa_wages, D("2000.00"));
    ASSERT_EQ(pc.lines.size(), 1u);
    EXPECT_EQ(pc.lines[0].fed_with, D("163.69"));
}

TEST(GrossToNet, SocialSecurityStopsAtTheWageBase) {
    PaycheckInput in = case_a();
    in.lines = {salary("5000.00", "TX")};
    in.ytd.ss_wages = Decimal{166'000};
    const Paycheck pc = gross_to_net(in);
    EXPECT_EQ(pc.ss_wages, D("2600.00"));
    EXPECT_EQ(pc.ss_withheld, D("161.20"));
    EXPECT_EQ(pc.ss_accrued, D("161.20"));
    EXPECT_EQ(pc.mc_withheld, D("72.50"));
}

TEST(GrossToNet, AdditionalMedicareAbove200000) {
    PaycheckInput in = case_a();
    in.lines = {salary("5000.00", "TX")};
    in.ytd.mc_wages = Decimal{198'000};
    const Paycheck pc = gross_to_net(in);
    EXPECT_EQ(pc.mc_withheld, D("99.50"));
    EXPECT_EQ(pc.add_mc_withheld, D("27.00"));
    EXPECT_EQ(pc.mc_accrued, D("72.50"));
}

TEST(GrossToNet, TwoStatesAndALocality) {
    PaycheckInput in = case_a();
    in.lines = {salary("1200.00", "AA"), salary("800.00", "BB")};
    in.lines[1].locality = "CITY";
    StateSetup aa;
    aa.id = "AA";
    aa.tax = true;
    aa.brackets = brackets({{0, 2}, {20'000, 4}});  // cumulative, annual
    aa.suta_limit = Decimal{9'000};
    StateSetup bb;
    bb.id = "BB";
    bb.tax = true;
    bb.cumulative = false;
    bb.brackets = brackets({{0, 3}});
    bb.standard_ded = "A";
    bb.std_amount = Decimal{2'600};
    in.states = {{"AA", aa}, {"BB", bb}};
    in.lines[0].suta_employer_rate = D("2.7");
    LocalSetup city;
    city.id = "CITY";
    city.brackets = brackets({{0, 1}});
    in.locals["CITY"] = city;
    const Paycheck pc = gross_to_net(in);
    // AA: 1,200 x 26 = 31,200 -> 2% of 20,000 + 4% of 11,200 = 848 / 26 = 32.615 -> 32.62.
    EXPECT_EQ(pc.state_tax.at("AA"), D("32.62"));
    // BB: 800 x 26 = 20,800 - 2,600 = 18,200 x 3% = 546 / 26 = 21.00.
    EXPECT_EQ(pc.state_tax.at("BB"), D("21.00"));
    EXPECT_EQ(pc.state, D("53.62"));
    // CITY: 1% of 800.
    EXPECT_EQ(pc.local, D("8.00"));
    EXPECT_EQ(pc.lines[1].loc_with, D("8.00"));
    EXPECT_EQ(pc.lines[0].state_with + pc.lines[1].state_with, pc.state);
    EXPECT_EQ(pc.suta_accrued, D("32.40"));
    // Federal spread over both lines sums to the paycheck's.
    EXPECT_EQ(pc.lines[0].fed_with + pc.lines[1].fed_with, pc.federal);
    EXPECT_EQ(pc.net, D("2000.00") - pc.federal - D("124.00") - D("29.00") - D("53.62") - D("8.00"));
}

TEST(GrossToNet, SpreadGivesTheRemainderToTheLargestBase) {
    const auto s = spread(D("10.00"), {Decimal{1}, Decimal{1}, Decimal{1}});
    EXPECT_EQ(s[0], D("3.34"));
    EXPECT_EQ(s[1], D("3.33"));
    EXPECT_EQ(s[2], D("3.33"));
    const auto z = spread(D("5.00"), {Decimal{0}, Decimal{0}});
    EXPECT_EQ(z[0], D("5.00"));
}

TEST(GrossToNet, UsableSchedules) {
    EXPECT_TRUE(usable_schedule(kSingle2024));
    EXPECT_FALSE(usable_schedule({}));
    EXPECT_FALSE(usable_schedule(brackets({{0, 0}, {0, 0}})));
    EXPECT_FALSE(usable_schedule(brackets({{100, 10}, {50, 22}, {200, 12}})));
}

TEST(GrossToNet, HoursOvertimeAndUnionFringes) {
    PaycheckInput in = case_a();
    PayLine l;
    l.type = LineType::Hours;
    l.reg_hours = Decimal{40};
    l.ovt_hours = Decimal{4};
    l.reg_rate = D("25.00");
    l.ovt_rate = D("37.50");
    l.unemp_state = "TX";
    l.fringe_table = 7;
    in.lines = {l};
    FringeRule pension;
    pension.table = 7;
    pension.fringe = 3;
    pension.type = 'H';
    pension.rate = D("2.00");
    pension.paid_by = "Employer";
    FringeRule vacation;
    vacation.table = 7;
    vacation.fringe = 4;
    vacation.type = 'W';
    vacation.rate = D("1.00");
    vacation.overtime_rate = D("1.50");
    vacation.paid_by = "Employer";
    vacation.paid_to_employee = true;
    vacation.taxable = true;
    in.fringes = {pension, vacation};
    const Paycheck pc = gross_to_net(in);
    EXPECT_EQ(pc.gross, D("1150.00"));
    EXPECT_EQ(pc.reg_earnings, D("1000.00"));
    EXPECT_EQ(pc.ovt_earnings, D("150.00"));
    EXPECT_EQ(pc.employer_fringes, D("138.00"));  // 2 x (40 + 6) = 92 and 40 + 6 = 46
    EXPECT_EQ(pc.cash_fringes, D("46.00"));
    EXPECT_EQ(pc.taxable_fringes, D("46.00"));
    EXPECT_EQ(pc.lines[0].ss_wages, D("1196.00"));
    EXPECT_EQ(pc.ss_withheld, D("74.15"));  // 6.2% of 1,196.00 = 74.152
}

TEST(GrossToNet, PostTaxDeductionStopsAtTheNetLimitAndPercentOfNet) {
    PaycheckInput in = case_a();
    Deduction garnish;
    garnish.number = 5;
    garnish.type = "Flat Amount";
    garnish.rate = D("2000.00");
    garnish.net_limit = D("1000.00");
    Deduction savings;
    savings.number = 6;
    savings.type = "Percent of Net";
    savings.rate = D("10");
    savings.percent_of_current_net = true;
    in.deductions = {garnish, savings};
    const Paycheck pc = gross_to_net(in);
    ASSERT_EQ(pc.deductions.size(), 2u);
    EXPECT_EQ(pc.deductions[0].employee, D("683.31"));
    EXPECT_EQ(pc.deductions[1].employee, D("100.00"));
    EXPECT_EQ(pc.net, D("900.00"));
}

TEST(GrossToNet, GoalDeductionTakesOnlyTheBalance) {
    PaycheckInput in = case_a();
    Deduction loan;
    loan.number = 8;
    loan.type = "Flat Amount";
    loan.rate = D("100.00");
    loan.limit_base = "Deduction";
    loan.reduce_limit = true;
    loan.limit = D("40.00");
    in.deductions = {loan};
    EXPECT_EQ(gross_to_net(in).deductions.at(0).employee, D("40.00"));
    in.deductions[0].limit = Decimal{0};
    EXPECT_TRUE(gross_to_net(in).deductions.empty());
}

TEST(GrossToNet, NegativeNetIsAProblem) {
    PaycheckInput in = case_a();
    PayLine ded;
    ded.type = LineType::Deduction;
    ded.amount = D("5000.00");
    in.lines.push_back(ded);
    Deduction one;
    one.number = 9;
    one.rate = D("5000.00");
    one.one_time = true;
    one.exempt.fed = true;  // a pre-tax one is never cut to the net
    in.deductions = {one};
    EXPECT_FALSE(gross_to_net(in).problem.empty());
}

// A one-time deduction line is no pay: an employer accrual on the same paycheck is spread over
// the pay lines only, so the ledger's match rows (one per pay line) add up to the accrual.
TEST(GrossToNet, AnAccrualIsSpreadOverThePayLinesNotAOneTimeDeduction) {
    PaycheckInput in = case_a();
    PayLine dues;
    dues.type = LineType::Deduction;
    dues.amount = D("45.00");
    in.lines.push_back(dues);
    Deduction health;
    health.number = 30;
    health.type = "Flat Amount";
    health.rate = D("150.00");
    health.accrual = true;
    Deduction one;
    one.number = 20;
    one.rate = D("45.00");
    one.one_time = true;
    in.deductions = {health, one};
    const Paycheck pc = gross_to_net(in);
    ASSERT_EQ(pc.lines.size(), 2u);
    EXPECT_EQ(pc.lines[0].match, D("150.00"));  // all of it on the 2,000.00 salary line
    EXPECT_TRUE(pc.lines[1].match.is_zero());
}

}  // namespace
}  // namespace qal::posting

namespace qal::posting {
namespace {

// Railroad: Tier I in the FICA fields, Tier II at 4.9% / 13.1% up to 2024's 125,100 base, RUIA at
// the full federal rate.
TEST(GrossToNetSpecials, RailroadTierII) {
    PaycheckInput in = case_a();
    in.railroad = true;
    in.year.t2_employee_rate = D("4.9");
    in.year.t2_employer_rate = D("13.1");
    in.year.t2_employee_limit = Decimal{125'100};
    in.year.t2_employer_limit = Decimal{125'100};
    struct Case {
        const char* ytd_ss;
        const char *employee, *employer, *net;
    };
    const Case cases[] = {
        {"0", "98.00", "262.00", "1585.31"},          // 4.9% / 13.1% of 2,000
        {"124000.00", "53.90", "144.10", "1629.41"},  // 1,100 left under the base
        {"130000.00", "0.00", "0.00", "1683.31"},     // over it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ytd_ss);
        in.ytd.ss_wages = D(c.ytd_ss);
        const Paycheck pc = gross_to_net(in);
        EXPECT_EQ(pc.t2_withheld, D(c.employee));
        EXPECT_EQ(pc.t2_accrued, D(c.employer));
        EXPECT_EQ(pc.lines.at(0).t2_with, D(c.employee));
        EXPECT_EQ(pc.futa, D("120.00"));  // no state credit
        EXPECT_EQ(pc.net, D(c.net));
    }
}

// Union fringe hour caps per week of the period: "W" at 2.00 regular / 3.00 overtime, 40 hours a week.
TEST(GrossToNetSpecials, FringeWeeklyHourAndDollarCaps) {
    struct Case {
        int periods;
        int reg, ovt;
        const char* dollar_limit;
        const char* fringe;
    };
    const Case cases[] = {
        {52, 50, 10, "0", "80.00"},      // 40 regular hours counted
        {26, 72, 8, "0", "168.00"},      // 80 hours allowed: 72 x 2 + 8 x 3
        {26, 80, 10, "0", "160.00"},     // the overtime falls outside
        {26, 72, 8, "75.00", "150.00"},  // 75.00 a week, two weeks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.periods) + " " + c.fringe);
        PaycheckInput in = case_a();
        in.employee.pay_periods = c.periods;
        PayLine l;
        l.type = LineType::Hours;
        l.reg_hours = Decimal{c.reg};
        l.ovt_hours = Decimal{c.ovt};
        l.reg_rate = D("20.00");
        l.ovt_rate = D("30.00");
        l.unemp_state = "TX";
        l.fringe_table = 7;
        in.lines = {l};
        FringeRule f;
        f.table = 7;
        f.fringe = 1;
        f.type = 'W';
        f.rate = D("2.00");
        f.overtime_rate = D("3.00");
        f.weekly_hour_limit = Decimal{40};
        f.weekly_dollar_limit = D(c.dollar_limit);
        f.paid_by = "Employer";
        in.fringes = {f};
        EXPECT_EQ(gross_to_net(in).employer_fringes, D(c.fringe));
    }
}

// A split deposit of 500.00, and an employee whose whole net goes by voucher.
TEST(GrossToNetSpecials, DirectDepositSplitsAndWholeNet) {
    PaycheckInput in = case_a();
    Deduction deposit;
    deposit.number = 3;
    deposit.type = "Flat Amount";
    deposit.rate = D("500.00");
    deposit.direct_deposit = true;
    in.deductions = {deposit};
    Paycheck pc = gross_to_net(in);
    ASSERT_EQ(pc.deductions.size(), 1u);
    EXPECT_TRUE(pc.deductions[0].direct_deposit);
    EXPECT_EQ(pc.net, D("1183.31"));
    in.employee.deposit_whole_net = true;
    pc = gross_to_net(in);
    EXPECT_TRUE(pc.deductions.empty());
    EXPECT_EQ(pc.net, D("1683.31"));
    // A full-amount depositor's deposit to another of her accounts is taken; one to the
    // full-amount account itself is not.
    in.employee.full_amount_account = 7;
    for (const auto& [account, net] : {std::pair{8u, "1183.31"}, std::pair{7u, "1683.31"}}) {
        in.deductions[0].deposit_account = account;
        pc = gross_to_net(in);
        EXPECT_EQ(pc.deductions.size(), account == 8u ? 1u : 0u);
        EXPECT_EQ(pc.net, D(net));
    }
}

// A net of 1,000.00 wanted, single biweekly 2024: 1,149.58 gives 1,149.58 - 61.64 - 71.27 - 16.67
// = 1,000.00 (1,149.57 gives 999.99).
TEST(GrossToNetSpecials, TargetNetFindsTheSmallestGross) {
    PaycheckInput in = case_a();
    in.lines[0].amount = D("1000.00");
    in.lines[0].target_net = true;
    const Paycheck pc = gross_to_net(in);
    EXPECT_EQ(pc.gross, D("1149.58"));
    EXPECT_EQ(pc.federal, D("61.64"));
    EXPECT_EQ(pc.ss_withheld, D("71.27"));
    EXPECT_EQ(pc.mc_withheld, D("16.67"));
    EXPECT_EQ(pc.net, D("1000.00"));
    EXPECT_EQ(pc.lines[0].amount, D("1149.58"));
}

StateSetup taxed(const char* id, std::vector<Bracket> b) {
    StateSetup s;
    s.id = id;
    s.tax = true;
    s.brackets = std::move(b);
    return s;
}

Bracket at(int minimum, const char* rate, int amount = 0) {
    return {Decimal{minimum}, D(rate), Decimal{amount}};
}

// 2,000.00 biweekly in one state (annual 52,000.00); federal 163.69 as case A.
TEST(GrossToNetSpecials, StateSpecials) {
    struct Case {
        const char* name;
        StateSetup state;
        const char* tax;
    };
    std::vector<Case> cases;
    {
        // Oklahoma: 52,000 - single standard deduction 6,350 - one allowance 1,000 = 44,650; the
        // table to 40,000 = 1,711.50, 5% of the 4,650 above = 232.50; 1,944.00 / 26 = 74.77.
        StateSetup s = taxed("OK", {at(0, "0.25"), at(1'000, "0.75"), at(2'500, "1.75"), at(3'750, "2.75"),
                                    at(4'900, "3.75"), at(7'200, "4.75")});
        s.exemptions = 1;
        s.exemption1 = Decimal{1'000};
        s.add_table_maximum = Decimal{40'000};
        s.add_percent_over = D("5");
        cases.push_back({"Oklahoma", s, "74.77"});
    }
    {
        // Connecticut: income 52,000 -> exemption 12,000 -> 40,000: 200 + 1,350 = 1,550, less the
        // 10% credit of that income: 1,395 / 26 = 53.65.
        StateSetup s = taxed("CT", {at(0, "2"), at(10'000, "4.5"), at(50'000, "5.5")});
        s.exemptions_by_income = {at(0, "0", 15'000), at(30'000, "0", 12'000), at(60'000, "0", 0)};
        s.credits_by_income = {at(0, "75"), at(15'000, "35"), at(40'000, "10"), at(60'000, "0")};
        s.exemptions = 1;
        s.exemption1 = Decimal{99'999};  // the table's exemption lines stand instead
        cases.push_back({"Connecticut", s, "53.65"});
    }
    {
        // Utah: 4.55% of 52,000 = 2,366 less the credit 954 - 1.3% x (52,000 - 8,914) = 393.882:
        // 1,972.118 / 26 = 75.85.
        StateSetup s = taxed("UT", {});
        s.ga_percent[0] = D("4.55");
        s.ga_percent[1] = D("1.3");
        s.exemption2 = Decimal{954};
        s.std_tax_credit = Decimal{8'914};
        cases.push_back({"Utah", s, "75.85"});
    }
    {
        // Oregon: the 52,000 bracket limits the federal deduction to 3,000: 49,000 x 4.75% =
        // 2,327.50 / 26 = 89.52.
        StateSetup s = taxed("OR", {at(0, "4.75", 10'000), at(50'000, "6.75", 3'000)});
        s.deduct_federal = true;
        cases.push_back({"Oregon limited", s, "89.52"});
        // A bracket of 10,000.00 deducts all of it: 52,000 - 4,255.94 = 47,744.06 x 4.75% / 26 = 87.22.
        s.brackets[1].amount = Decimal{10'000};
        cases.push_back({"Oregon all", s, "87.22"});
        s.brackets[1].amount = Decimal{0};
        // None: 2,375 to 50,000 + 6.75% of 2,000 = 2,510 / 26 = 96.54.
        cases.push_back({"Oregon none", s, "96.54"});
    }
    {
        // A gross-up range (wages from 50,000 raised 2% + 100) and a 10% surcharge from 1,000 of
        // tax: 52,000 -> 53,140 x 2% = 1,062.80 + 106.28 = 1,169.08 / 26 = 44.96.
        StateSetup s = taxed("ZZ", {at(0, "2")});
        s.ga_min[0] = Decimal{50'000};
        s.ga_percent[0] = D("2");
        s.ga_add[0] = Decimal{100};
        s.ts_min[0] = Decimal{1'000};
        s.ts_percent[0] = D("10");
        cases.push_back({"gross-up and surcharge", s, "44.96"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaycheckInput in = case_a();
        in.year.single_std_deduction = Decimal{6'350};
        in.year.married_std_deduction = Decimal{12'700};
        in.lines[0].state = c.state.id;
        in.states[c.state.id] = c.state;
        const Paycheck pc = gross_to_net(in);
        EXPECT_EQ(pc.federal, D("163.69"));
        EXPECT_EQ(pc.state, D(c.tax));
        EXPECT_EQ(pc.net, D("1683.31") - D(c.tax));
    }
}

// Workers comp at 10% on two lines of class 5403 (1,500.00 and 1,000.00), within each limit.
TEST(GrossToNetSpecials, WorkersCompWageLimits) {
    struct Case {
        const char* name;
        const char *period, *year, *ytd, *klass;
        const char *wages, *first, *second;
    };
    const Case cases[] = {
        {"none", "0", "0", "0", "0", "2500.00", "1500.00", "1000.00"},
        {"class per check", "0", "0", "0", "2000", "2000.00", "1500.00", "500.00"},
        {"state per check", "1200", "0", "0", "0", "1200.00", "1200.00", "0.00"},
        {"year", "0", "10000", "9000", "0", "1000.00", "1000.00", "0.00"},
        {"tightest", "1800", "10000", "8000", "2000", "1800.00", "1500.00", "300.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaycheckInput in = case_a();
        in.lines = {salary("1500.00", "TX"), salary("1000.00", "TX")};
        for (PayLine& l : in.lines) {
            l.wc_state = "TX";
            l.wc_class = "5403";
            l.wc_employer_rate = D("10");
        }
        StateSetup& tx = in.states["TX"];
        tx.wc_period_limit = D(c.period);
        tx.wc_year_limit = D(c.year);
        tx.wc_class_limits["5403"] = D(c.klass);
        in.ytd.wc_wages["TX"] = D(c.ytd);
        const Paycheck pc = gross_to_net(in);
        EXPECT_EQ(pc.wc_wages, D(c.wages));
        EXPECT_EQ(pc.lines[0].wc_gross, D(c.first));
        EXPECT_EQ(pc.lines[1].wc_gross, D(c.second));
        EXPECT_EQ(pc.wc_accrued, R(D(c.wages) / Decimal{10}));
        EXPECT_EQ(pc.lines[0].wc_employer + pc.lines[1].wc_employer, pc.wc_accrued);
    }
}

// Workers comp on wages (method 0) counts the employer fringes subject to it; by hours (3) it does
// not. Line A: 40 + 4 overtime hours at 25.00 (1,150.00) of class 5403 at 10, with a pension of
// 2.00 an hour-equivalent (2 x (40 + 1.5 x 4) = 92.00, subject to workers comp, untaxed) and a
// taxable cash vacation fringe (40 x 1.00 + 4 x 1.50 = 46.00, in the wages already, also flagged);
// line B: 6 hours (150.00) of class 8810 at 0; line C: 8 hours without a class.
// Additional hourly workers comp on the 50 classed hours: employer 0.0333 x 50 = 1.665 -> 1.67
// (1.47 and 0.20 by hours), employee 0.02 x 50 = 1.00 (0.88 and 0.12).
TEST(GrossToNetSpecials, WorkersCompOnFringesAndAdditionalHourly) {
    struct Case {
        const char* name;
        int method;
        const char *wc_gross_a, *wc_employer_a;
    };
    const Case cases[] = {
        {"on wages", 0, "1288.00", "128.80"},  // 1,150.00 + 46.00 + 92.00
        {"per hour", 3, "1196.00", "440.00"},  // 10.00 x 44 hours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaycheckInput in = case_a();
        PayLine a;
        a.type = LineType::Hours;
        a.reg_hours = Decimal{40};
        a.ovt_hours = Decimal{4};
        a.reg_rate = D("25.00");
        a.ovt_rate = D("37.50");
        a.unemp_state = "TX";
        a.wc_state = "TX";
        a.wc_class = "5403";
        a.wc_employer_rate = D("10");
        a.fringe_table = 7;
        PayLine b = a;
        b.reg_hours = Decimal{6};
        b.ovt_hours = Decimal{0};
        b.wc_class = "8810";
        b.wc_employer_rate = Decimal{0};
        b.fringe_table = 0;
        PayLine other = b;
        other.reg_hours = Decimal{8};
        other.wc_class = "";
        in.lines = {a, b, other};
        FringeRule pension;
        pension.table = 7;
        pension.fringe = 3;
        pension.type = 'H';
        pension.rate = D("2.00");
        pension.paid_by = "Employer";
        pension.workers_comp = true;
        FringeRule vacation = pension;
        vacation.fringe = 4;
        vacation.type = 'W';
        vacation.rate = D("1.00");
        vacation.overtime_rate = D("1.50");
        vacation.paid_to_employee = true;
        vacation.taxable = true;
        in.fringes = {pension, vacation};
        StateSetup& tx = in.states["TX"];
        tx.wc_base = c.method;
        tx.add_wc_employer_rate = D("0.0333");
        tx.add_wc_employee_rate = D("0.02");
        const Paycheck pc = gross_to_net(in);
        EXPECT_EQ(pc.lines[0].wc_gross, D(c.wc_gross_a));
        EXPECT_EQ(pc.lines[0].wc_employer, D(c.wc_employer_a));
        EXPECT_EQ(pc.lines[1].wc_gross, D("150.00"));
        EXPECT_EQ(pc.lines[2].wc_gross, Decimal{});
        EXPECT_EQ(pc.lines[0].add_wc_employer, D("1.47"));
        EXPECT_EQ(pc.lines[1].add_wc_employer, D("0.20"));
        EXPECT_EQ(pc.lines[2].add_wc_employer, Decimal{});
        EXPECT_EQ(pc.lines[0].add_wc_employee, D("0.88"));
        EXPECT_EQ(pc.lines[1].add_wc_employee, D("0.12"));
        EXPECT_EQ(pc.add_wc_accrued, D("1.67"));
        EXPECT_EQ(pc.add_wc_withheld, D("1.00"));
        EXPECT_EQ(pc.wc_accrued, D(c.wc_employer_a) + D("1.67"));
        EXPECT_EQ(pc.wc_withheld, D("1.00"));
        // The fringe stays out of every other base.
        EXPECT_EQ(pc.lines[0].ss_wages, D("1196.00"));
        // The employee's part comes off the net.
        tx.add_wc_employee_rate = Decimal{};
        EXPECT_EQ(gross_to_net(in).net - pc.net, D("1.00"));
    }
}

// Other pay that allows only the deductions selected on it: Bob's 401(k) (5% of gross) and
// union dues (25.00); the other pay line names the dues alone.
TEST(GrossToNet, OtherPayTakesOnlyTheSelectedDeductions) {
    Deduction k401;
    k401.number = 1;
    k401.type = "Percent of Gross";
    k401.rate = D("5");
    Deduction dues;
    dues.number = 2;
    dues.type = "Flat Amount";
    dues.rate = D("25.00");
    PayLine bonus = salary("1000.00", "TX");
    bonus.type = LineType::TaxableOther;
    bonus.selected_only = true;
    bonus.selected = {2};
    const auto taken = [&](std::vector<PayLine> lines) {
        PaycheckInput in = case_a();
        in.deductions = {k401, dues};
        in.lines = std::move(lines);
        std::map<std::uint16_t, Decimal> out;
        for (const DeductionResult& d : gross_to_net(in).deductions) out[d.number] = d.employee;
        return out;
    };
    // The bonus alone: the dues, not the 401(k).
    EXPECT_EQ(taken({bonus}), (std::map<std::uint16_t, Decimal>{{2, D("25.00")}}));
    // With 1,000.00 of salary: the 401(k) on the salary only, 50.00.
    EXPECT_EQ(taken({salary("1000.00", "TX"), bonus}),
              (std::map<std::uint16_t, Decimal>{{1, D("50.00")}, {2, D("25.00")}}));
}

// Form W-4 Step 2 checked: the annual tables of Publication 15-T as published (minimum, rate,
// tentative amount), the federal tax worked from the published amounts. Several differ by a
// cent from a tax summed over the tables' rounded minimums (the "sum" noted).
TEST(GrossToNet, Step2TablesTakeThePublishedTentativeAmounts) {
    struct Row {
        int minimum, rate;
        const char* tentative;
    };
    struct Check {
        int year;
        const char* status;
        int periods;
        const char *wage, *federal;
        std::vector<Row> table;
    };
    const Check checks[] = {
        // 2020 Single P=52 1100.00: 57200.00 -> 7302.75 + 24% x (57200.00 - 48963) = 9279.63 / 52 = 178.45
        // (sum 178.46)
        {2020,
         "Single",
         52,
         "1100.00",
         "178.45",
         {{6200, 10, "0.00"},
          {11138, 12, "493.75"},
          {26263, 22, "2308.75"},
          {48963, 24, "7302.75"},
          {87850, 32, "16635.75"},
          {109875, 35, "23683.75"},
          {265400, 37, "78117.50"}}},
        // 2020 Married P=26 3500.00: 91000.00 -> 4617.50 + 22% x (91000.00 - 52525) = 13082.00 / 26 = 503.15
        // (sum 503.15)
        {2020,
         "Married",
         26,
         "3500.00",
         "503.15",
         {{12400, 10, "0.00"},
          {22275, 12, "987.50"},
          {52525, 22, "4617.50"},
          {97925, 24, "14605.50"},
          {175700, 32, "33271.50"},
          {219750, 35, "47367.50"},
          {323425, 37, "83653.75"}}},
        // 2020 Head of Household P=12 6000.00: 72000.00 -> 6579.00 + 24% x (72000.00 - 52075) = 11361.00 / 12
        // = 946.75  (sum 946.75)
        {2020,
         "Head of Household",
         12,
         "6000.00",
         "946.75",
         {{9325, 10, "0.00"},
          {16375, 12, "705.00"},
          {36175, 22, "3081.00"},
          {52075, 24, "6579.00"},
          {90975, 32, "15915.00"},
          {113000, 35, "22963.00"},
          {268525, 37, "77396.75"}}},
        // 2022 Single P=26 2500.00: 65000.00 -> 7606.75 + 24% x (65000.00 - 51013) = 10963.63 / 26 = 421.68
        // (sum 421.68)
        {2022,
         "Single",
         26,
         "2500.00",
         "421.68",
         {{6475, 10, "0.00"},
          {11613, 12, "513.75"},
          {27363, 22, "2403.75"},
          {51013, 24, "7606.75"},
          {91500, 32, "17323.75"},
          {114450, 35, "24667.75"},
          {276425, 37, "81359.00"}}},
        // 2022 Married P=12 9000.00: 108000.00 -> 15213.50 + 24% x (108000.00 - 102025) = 16647.50 / 12 =
        // 1387.29  (sum 1387.29)
        {2022,
         "Married",
         12,
         "9000.00",
         "1387.29",
         {{12950, 10, "0.00"},
          {23225, 12, "1027.50"},
          {54725, 22, "4807.50"},
          {102025, 24, "15213.50"},
          {183000, 32, "34647.50"},
          {228900, 35, "49335.50"},
          {336875, 37, "87126.75"}}},
        // 2022 Head of Household P=52 1500.00: 78000.00 -> 6854.00 + 24% x (78000.00 - 54225) = 12560.00 / 52
        // = 241.54  (sum 241.54)
        {2022,
         "Head of Household",
         52,
         "1500.00",
         "241.54",
         {{9700, 10, "0.00"},
          {17025, 12, "732.50"},
          {37650, 22, "3207.50"},
          {54225, 24, "6854.00"},
          {94725, 32, "16574.00"},
          {117675, 35, "23918.00"},
          {279650, 37, "80609.25"}}},
        // 2024 Single P=12 5500.00: 66000.00 -> 8584.25 + 24% x (66000.00 - 57563) = 10609.13 / 12 = 884.09
        // (sum 884.10)
        {2024,
         "Single",
         12,
         "5500.00",
         "884.09",
         {{7300, 10, "0.00"},
          {13100, 12, "580.00"},
          {30875, 22, "2713.00"},
          {57563, 24, "8584.25"},
          {103275, 32, "19555.25"},
          {129163, 35, "27839.25"},
          {311975, 37, "91823.63"}}},
        // 2024 Married P=52 2600.00: 135200.00 -> 17168.50 + 24% x (135200.00 - 115125) = 21986.50 / 52 =
        // 422.82  (sum 422.82)
        {2024,
         "Married",
         52,
         "2600.00",
         "422.82",
         {{14600, 10, "0.00"},
          {26200, 12, "1160.00"},
          {61750, 22, "5426.00"},
          {115125, 24, "17168.50"},
          {206550, 32, "39110.50"},
          {258325, 35, "55678.50"},
          {380200, 37, "98334.75"}}},
        // 2024 Head of Household P=26 2500.00: 65000.00 -> 7734.50 + 24% x (65000.00 - 61200) = 8646.50 / 26
        // = 332.56  (sum 332.56)
        {2024,
         "Head of Household",
         26,
         "2500.00",
         "332.56",
         {{10950, 10, "0.00"},
          {19225, 12, "827.50"},
          {42500, 22, "3620.50"},
          {61200, 24, "7734.50"},
          {106925, 32, "18708.50"},
          {132800, 35, "26988.50"},
          {315625, 37, "90977.25"}}},
        // 2025 Single P=52 1300.00: 67600.00 -> 8825.50 + 24% x (67600.00 - 59175) = 10847.50 / 52 = 208.61
        // (sum 208.60)
        {2025,
         "Single",
         52,
         "1300.00",
         "208.61",
         {{7500, 10, "0.00"},
          {13463, 12, "596.25"},
          {31738, 22, "2789.25"},
          {59175, 24, "8825.50"},
          {106150, 32, "20099.50"},
          {132763, 35, "28615.50"},
          {320675, 37, "94384.88"}}},
        // 2025 Married P=26 4800.00: 124800.00 -> 17651.00 + 24% x (124800.00 - 118350) = 19199.00 / 26 =
        // 738.42  (sum 738.42)
        {2025,
         "Married",
         26,
         "4800.00",
         "738.42",
         {{15000, 10, "0.00"},
          {26925, 12, "1192.50"},
          {63475, 22, "5578.50"},
          {118350, 24, "17651.00"},
          {212300, 32, "40199.00"},
          {265525, 35, "57231.00"},
          {390800, 37, "101077.25"}}},
        // 2025 Head of Household P=12 5800.00: 69600.00 -> 7956.00 + 24% x (69600.00 - 62925) = 9558.00 / 12
        // = 796.50  (sum 796.50)
        {2025,
         "Head of Household",
         12,
         "5800.00",
         "796.50",
         {{11250, 10, "0.00"},
          {19750, 12, "850.00"},
          {43675, 22, "3721.00"},
          {62925, 24, "7956.00"},
          {109900, 32, "19230.00"},
          {136500, 35, "27742.00"},
          {324425, 37, "93515.75"}}},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(std::to_string(c.year) + " " + c.status + " " + std::to_string(c.periods));
        PaycheckInput in = case_a();
        in.year = year(c.year);
        in.employee.marital = c.status;
        in.employee.pay_periods = c.periods;
        in.employee.step2 = true;
        in.federal.clear();
        for (const Row& r : c.table)
            in.federal.push_back({Decimal{r.minimum}, Decimal{r.rate}, {}, D(r.tentative)});
        in.lines = {salary(c.wage, "TX")};
        EXPECT_EQ(gross_to_net(in).federal, D(c.federal));
    }
}

}  // namespace
}  // namespace qal::posting
