#include "platform/siblings/posting/computed_paychecks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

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

}  // namespace
}  // namespace qal::posting::computed_test
