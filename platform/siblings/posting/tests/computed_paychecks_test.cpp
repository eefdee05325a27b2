#include "platform/siblings/posting/computed_paychecks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace qal::posting::computed_test {
namespace {

// A paycheck's figures come before its lists and a line is figures only: seen here as runs of
// decimals, so every field is set and compared without naming each.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t kPaycheckFigures = offsetof(Paycheck, lines) / sizeof(Decimal);
#pragma GCC diagnostic pop
static_assert(kPaycheckFigures == 47);
constexpr std::size_t kLineFigures = sizeof(LineResult) / sizeof(Decimal);

Decimal* figures(Paycheck& p) {
    return reinterpret_cast<Decimal*>(&p);
}
Decimal* figures(LineResult& l) {
    return reinterpret_cast<Decimal*>(&l);
}

bool identical(const Decimal& a, const Decimal& b) {
    return a.mantissa() == b.mantissa() && a.scale() == b.scale();
}

Decimal d(const char* text) {
    return *Decimal::parse(text);
}

// Figures at their fields' widths, zeros, repeats, the same value at other places, and lines
// that are, and are not, like the line before.
ComputedPaycheck sample() {
    ComputedPaycheck c;
    Paycheck& p = c.pay;
    const Decimal widths[] = {d("-99999999999999.99"),
                              d("99999999999999.99"),
                              d("0.00"),
                              d("1.50"),
                              d("1.5"),
                              d("-0.01"),
                              d("123456.7891"),
                              Decimal{}};
    for (std::size_t i = 0; i < kPaycheckFigures; ++i)
        figures(p)[i] = i % 3 == 0 ? Decimal{} : widths[i % std::size(widths)];
    figures(p)[kPaycheckFigures - 1] = Decimal::overflow();
    p.lines.resize(3);
    for (std::size_t i = 0; i < kLineFigures; ++i) {
        figures(p.lines[0])[i] = i % 2 ? d("4321.09") : Decimal{};
        figures(p.lines[1])[i] = i % 5 ? figures(p.lines[0])[i] : Decimal{static_cast<int>(i) * 1000 + 7};
        figures(p.lines[2])[i] = widths[i % std::size(widths)];
    }
    p.deductions = {{7, d("-12345.67"), d("0.00"), true},
                    {65535, d("12345.67"), d("99999999999999.99"), false}};
    p.fringes = {{1, 3, d("2.25"), d("40.00"), d("0"), d("0"), d("1.125"), d("0.5625"), d("0"), "CARPENTER ",
                  "E", true, false},
                 {65535, 65535, d("-2.25"), d("40.00"), d("8.00"), d("1.00"), d("1.125"), d("0.5625"),
                  d("2.25"), "LABORER", "CARPENTER ", false, true}};
    p.state_tax = {{"CA", d("123.45")}, {"TX", d("0.00")}};
    p.local_tax = {{"CLE", d("123.45")}, {"CA", d("-0.01")}};
    p.vacation = {d("8.00"), d("240.00"), d("1.5385")};
    p.pension = {d("0"), d("0"), d("99999999999999.99")};
    p.plans = {{1, {d("4.00"), d("120.00"), d("0")}}, {4294967295u, {d("0"), d("0"), d("0.0001")}}};
    p.problem = std::string(300, 'p');
    c.missing = {"Missing account 10-100 for CA", ""};
    return c;
}

void expect_same(const ComputedPaycheck& back, const ComputedPaycheck& was) {
    Paycheck b = back.pay, w = was.pay;
    for (std::size_t i = 0; i < kPaycheckFigures; ++i)
        EXPECT_TRUE(identical(figures(b)[i], figures(w)[i])) << "figure " << i;
    ASSERT_EQ(b.lines.size(), w.lines.size());
    for (std::size_t l = 0; l < w.lines.size(); ++l)
        for (std::size_t i = 0; i < kLineFigures; ++i)
            EXPECT_TRUE(identical(figures(b.lines[l])[i], figures(w.lines[l])[i]))
                << "line " << l << " figure " << i;
    ASSERT_EQ(b.deductions.size(), w.deductions.size());
    for (std::size_t i = 0; i < w.deductions.size(); ++i) {
        EXPECT_EQ(b.deductions[i].number, w.deductions[i].number);
        EXPECT_TRUE(identical(b.deductions[i].employee, w.deductions[i].employee));
        EXPECT_TRUE(identical(b.deductions[i].employer, w.deductions[i].employer));
        EXPECT_EQ(b.deductions[i].direct_deposit, w.deductions[i].direct_deposit);
    }
    ASSERT_EQ(b.fringes.size(), w.fringes.size());
    for (std::size_t i = 0; i < w.fringes.size(); ++i) {
        const FringeResult &x = b.fringes[i], &y = w.fringes[i];
        EXPECT_EQ(x.table, y.table);
        EXPECT_EQ(x.fringe, y.fringe);
        for (const auto f : {&FringeResult::amount, &FringeResult::reg_hours, &FringeResult::ovt_hours,
                             &FringeResult::prem_hours, &FringeResult::reg_rate, &FringeResult::ovt_rate,
                             &FringeResult::prem_rate})
            EXPECT_TRUE(identical(x.*f, y.*f)) << "fringe " << i;
        EXPECT_EQ(x.craft, y.craft);
        EXPECT_EQ(x.paid_by, y.paid_by);
        EXPECT_EQ(x.taxable, y.taxable);
        EXPECT_EQ(x.cash, y.cash);
    }
    const auto same_map = [](const auto& x, const auto& y) {
        ASSERT_EQ(x.size(), y.size());
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
            EXPECT_EQ(i->first, j->first);
            EXPECT_TRUE(identical(i->second, j->second));
        }
    };
    same_map(b.state_tax, w.state_tax);
    same_map(b.local_tax, w.local_tax);
    const auto same_time_off = [](const TimeOffResult& x, const TimeOffResult& y) {
        EXPECT_TRUE(identical(x.hours, y.hours));
        EXPECT_TRUE(identical(x.pay, y.pay));
        EXPECT_TRUE(identical(x.accrued, y.accrued));
    };
    same_time_off(b.vacation, w.vacation);
    same_time_off(b.sick, w.sick);
    same_time_off(b.pension, w.pension);
    ASSERT_EQ(b.plans.size(), w.plans.size());
    for (auto i = b.plans.begin(), j = w.plans.begin(); i != b.plans.end(); ++i, ++j) {
        EXPECT_EQ(i->first, j->first);
        same_time_off(i->second, j->second);
    }
    EXPECT_EQ(b.problem, w.problem);
    EXPECT_EQ(back.missing, was.missing);
}

// Every field comes back as computed, places included, whether kept in memory or read back from
// the file, and a posting's paychecks with figures repeated take a fraction of their size.
TEST(ComputedPaychecks, EveryFieldComesBackAsComputed) {
    const ComputedPaycheck c = sample();
    ComputedPaychecks kept(40);
    for (std::size_t at = 0; at < 40; ++at)
        if (at != 17) kept.keep(at, c.pay, c.missing);
    EXPECT_FALSE(kept.has(17));
    for (const std::size_t at : {0u, 16u, 39u}) {
        ASSERT_TRUE(kept.has(at));
        expect_same(kept.of(at), c);
    }
    // A paycheck of no figures, lines or lists: all blank again.
    ComputedPaychecks one(1);
    one.keep(0, Paycheck{}, {});
    expect_same(one.of(0), ComputedPaycheck{});

    std::string bytes;
    SpillWriter out(bytes);
    SpillCodec<ComputedPaycheck>::encode(c, out);
    // 158 figures of 2 to 10 bytes each written whole (above 700 bytes): here the problem's
    // 302 bytes and under 360 for all the rest.
    EXPECT_LT(bytes.size(), 302u + 360u);
    SpillReader in(bytes);
    expect_same(SpillCodec<ComputedPaycheck>::decode(in), c);
    EXPECT_TRUE(in.at_end());
}

// What a posting in parts keeps for writing a paycheck: its lines as read, fields at their widths,
// a second line like the first but for a few fields; their rows and reads; the rest as set. What
// computing alone takes stays empty, and a paycheck kept without it has none.
TEST(ComputedPaychecks, TheInputsTheWritingTakesComeBackAsRead) {
    PaycheckData p;
    p.ok = true;
    p.employee.id = 4294967295u;
    p.name = "Not kept";
    p.period_end = make_date(12, 28, 2024);
    p.timesheet_id = 4000000001u;
    p.batch = "65535";
    p.pay_month = "J";
    p.tax_year = 2025;
    p.handcheck = true;
    p.check_no = "DD12345678";
    p.check_date = make_date(1, 3, 2025);
    p.entered_net = d("-99999999999999.99");
    p.lines.resize(2);
    PRTimDetRecord& a = p.lines[0];
    a.TIMESHEETID = p.timesheet_id;
    a.DetailID = 4294967295u;
    a.RecordType = 3;
    a.Description = std::string(30, 'D');
    a.SELECTEDDEDUCTIONS = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,";
    a.AMOUNT = d("-9999999999999.99");
    a.TIPS = d("1234567890123.45");
    a.PREMPREGRATE = d("12345.6789");
    a.REGRATE = 38.125;
    a.LBEMPLERATE = -0.0;
    a.Date = make_date(12, 23, 2024);
    a.State = "CA";
    a.UnempState = "NY";
    a.Locality = "CLEVE";
    a.Locality2 = "AKRON";
    a.WCState = "OH";
    a.LBState = "PA";
    a.JobID = "J-00000001";
    a.CODID = -2147483647;
    p.lines[1] = a;
    p.lines[1].DetailID = 7;
    p.lines[1].Description = "";
    p.lines[1].AMOUNT = d("0.01");
    p.lines[1].State = "TX";
    p.line_positions = {9223372036854775807, 1};
    p.line_reads = {{18446744073709551615u, 0, 3}, {1, 2, 0}};
    p.pay_accounts = {"600000000001", ""};
    p.commissions = {{1, 9223372036854775807, d("-12345.67")}};
    Deduction ded;
    ded.number = 65535;
    ded.type = "Percent of Net";
    ded.ignore_exempt = true;
    ded.exempt.ss = ded.exempt.local = true;
    ded.rate = d("5.00");  // for computing only: not kept
    p.input.deductions = {ded, Deduction{}};
    p.input.accruals = {{TimeOffKind::Plan, 4294967295u, "Reg. Hour", d("0.0385"), d("2"), true, true}};

    ComputedPaychecks kept(3);
    kept.keep(0, Paycheck{}, {}, &p);
    kept.keep(2, Paycheck{}, {});
    EXPECT_EQ(p.lines.size(), 2u) << "the caller's inputs are given back";
    EXPECT_EQ(p.name, "Not kept");
    EXPECT_FALSE(kept.of(2).source.ok);
    const PaycheckData b = kept.of(0).source;
    EXPECT_TRUE(b.ok);
    EXPECT_EQ(b.employee.id, 4294967295u);
    EXPECT_EQ(b.name, "");
    EXPECT_EQ(b.period_end, make_date(12, 28, 2024));
    EXPECT_EQ(b.timesheet_id, 4000000001u);
    EXPECT_EQ(b.batch, "65535");
    EXPECT_EQ(b.pay_month, "J");
    EXPECT_EQ(b.tax_year, 2025);
    EXPECT_TRUE(b.handcheck);
    EXPECT_EQ(b.check_no, "DD12345678");
    EXPECT_EQ(b.check_date, make_date(1, 3, 2025));
    EXPECT_TRUE(identical(b.entered_net, d("-99999999999999.99")));
    ASSERT_EQ(b.lines.size(), 2u);
    for (std::size_t l = 0; l < 2; ++l)
        for (const data::FieldDef& f : PRTimDet_file.fields)
            EXPECT_EQ(f.codec->compare(f.element(&b.lines[l]), f.element(&p.lines[l])), 0)
                << "line " << l << " " << f.name;
    EXPECT_EQ(b.lines[0].Description.str(), std::string(30, 'D'));
    EXPECT_EQ(b.lines[1].Description.str(), "");
    EXPECT_EQ(b.lines[0].DetailID, 4294967295u);
    EXPECT_EQ(b.lines[1].DetailID, 7u);
    EXPECT_TRUE(identical(b.lines[0].AMOUNT, d("-9999999999999.99")));
    EXPECT_TRUE(identical(b.lines[1].AMOUNT, d("0.01")));
    EXPECT_TRUE(identical(b.lines[1].PREMPREGRATE, d("12345.6789")));
    EXPECT_EQ(b.lines[1].REGRATE, 38.125);
    EXPECT_EQ(b.lines[1].CODID, -2147483647);
    EXPECT_EQ(b.lines[1].State.str(), "TX");
    EXPECT_EQ(b.lines[1].Locality2.str(), "AKRON");
    EXPECT_EQ(b.line_positions, (std::vector<std::int64_t>{9223372036854775807, 1}));
    ASSERT_EQ(b.line_reads.size(), 2u);
    EXPECT_EQ(b.line_reads[0].transaction, 18446744073709551615u);
    EXPECT_EQ(b.line_reads[0].rollbacks, 3u);
    EXPECT_EQ(b.line_reads[1].writes, 2u);
    EXPECT_EQ(b.pay_accounts, (std::vector<std::string>{"600000000001", ""}));
    // The lines' kind, tips and areas, as the ledger reads them.
    ASSERT_EQ(b.input.lines.size(), 2u);
    EXPECT_EQ(b.input.lines[0].type, LineType::TaxableOther);
    EXPECT_TRUE(identical(b.input.lines[0].tips, d("1234567890123.45")));
    EXPECT_EQ(b.input.lines[0].state, "CA");
    EXPECT_EQ(b.input.lines[1].state, "TX");
    EXPECT_EQ(b.input.lines[0].unemp_state, "NY");
    EXPECT_EQ(b.input.lines[0].locality, "CLEVE");
    EXPECT_EQ(b.input.lines[0].locality2, "AKRON");
    EXPECT_EQ(b.input.lines[0].wc_state, "OH");
    EXPECT_EQ(b.input.lines[0].lb_state, "PA");
    ASSERT_EQ(b.commissions.size(), 1u);
    EXPECT_EQ(b.commissions[0].line, 1u);
    EXPECT_EQ(b.commissions[0].position, 9223372036854775807);
    EXPECT_TRUE(identical(b.commissions[0].amount, d("-12345.67")));
    ASSERT_EQ(b.input.deductions.size(), 2u);
    const Deduction& x = b.input.deductions[0];
    EXPECT_EQ(x.number, 65535);
    EXPECT_EQ(x.type, "Percent of Net");
    EXPECT_TRUE(x.ignore_exempt);
    EXPECT_FALSE(x.accrual);
    EXPECT_TRUE(x.exempt.ss && x.exempt.local);
    EXPECT_FALSE(x.exempt.fed || x.exempt.mc || x.exempt.futa || x.exempt.state || x.exempt.suta ||
                 x.exempt.sdi || x.exempt.wc || x.exempt.lb);
    EXPECT_TRUE(x.rate.is_zero());
    EXPECT_EQ(b.input.deductions[1].number, 0);
    ASSERT_EQ(b.input.accruals.size(), 1u);
    const AccrualPlan& plan = b.input.accruals[0];
    EXPECT_EQ(plan.kind, TimeOffKind::Plan);
    EXPECT_EQ(plan.category, 4294967295u);
    EXPECT_EQ(plan.interval, "Reg. Hour");
    EXPECT_TRUE(identical(plan.rate, d("0.0385")));
    EXPECT_TRUE(identical(plan.frequency, d("2")));
    EXPECT_TRUE(plan.on_time_off && plan.due);
    // Computing's own inputs are not kept.
    EXPECT_TRUE(b.input.states.empty() && b.input.fringes.empty() && b.input.federal.empty());
}

}  // namespace
}  // namespace qal::posting::computed_test
