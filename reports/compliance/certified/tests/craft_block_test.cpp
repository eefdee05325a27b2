// The figures of a craft block: day hours in their columns, premium apart or with overtime, the
// fringe dollars by each fringe display, and rates near the craft's stored rate taken as stored.
#include <gtest/gtest.h>

#include "reports/compliance/certified/CraftBlock.h"
#include "reports/compliance/certified/JobTotals.h"

namespace qal::reports::compliance::certified {
namespace {

const Day kEnd = make_date(6, 13, 2026);

std::array<Day, 7> week() {
    std::array<Day, 7> d{};
    for (std::size_t n = 0; n < 7; ++n) d[n] = kEnd - 6 + static_cast<Day>(n);
    return d;
}

DayLine day(int offset, const char* reg, const char* ovt, const char* gross, const char* gross_ovt,
            const char* fringe) {
    DayLine d;
    d.employee = 7;
    d.craft = "CARP";
    d.trans = 100;
    d.rate = 31.67;  // the regular rate the line was paid, as the week's collection keeps it
    d.date = kEnd - 6 + offset;
    d.reg_hours = Decimal::from_text(reg);
    d.ovt_hours = Decimal::from_text(ovt);
    d.gross = Decimal::from_text(gross);
    d.gross_ovt = Decimal::from_text(gross_ovt);
    d.fringe_total = Decimal::from_text(fringe);
    return d;
}

TEST(CertifiedCraftBlock, HoursPayFringesAndRatesByTheFringeDisplay) {
    CraftRates row;
    row.employee = 7;
    row.craft = "CARP";
    row.trans = 100;
    row.reg = 31.67;
    row.ovt = 47.5;
    // Monday 8 hours and 2 overtime, Tuesday 4 hours; another paycheck's line stays out.
    std::vector<DayLine> lines{day(1, "8", "2", "253.33", "95.00", "22.00"),
                               day(2, "4", "0", "126.67", "0", "8.00")};
    DayLine other = day(1, "8", "0", "999.00", "0", "0");
    other.trans = 101;
    lines.push_back(other);
    // The fringes as the collection priced them: 2.00 an hour worked, 3.00 an overtime hour.
    std::vector<FringeAmount> fringes{{100, 1, 5, 1, Decimal(16), Decimal(6), Decimal(), Decimal(22)},
                                      {100, 2, 5, 1, Decimal(8), Decimal(), Decimal(), Decimal(8)}};

    struct Case {
        std::uint8_t display;
        const char *rate_reg, *rate_ovt, *gross, *fringe_rate;
    };
    const Case cases[] = {
        {0, "31.6700", "47.5000", "475.00", "0.00"},  // 380.00 / 12 = 31.6667: the stored 31.67
        {1, "33.6667", "50.5000", "505.00", "0.00"},  // 24.00 and 6.00 of fringes raise the rates
        {2, "31.6700", "47.5000", "505.00", "2.00"},
    };
    for (const Case& c : cases) {
        const CraftBlock b = craft_block(row, lines, fringes, week(), {.fringe_display = c.display});
        EXPECT_EQ(b.hours.to_string(2), "12.00") << int(c.display);
        EXPECT_EQ(b.hours_ovt.to_string(2), "2.00");
        EXPECT_EQ(b.reg[1].to_string(2), "8.00");
        EXPECT_EQ(b.reg[2].to_string(2), "4.00");
        EXPECT_TRUE(b.reg[0].is_zero());
        EXPECT_EQ(b.rate_reg.to_string(4), c.rate_reg) << int(c.display);
        EXPECT_EQ(b.rate_ovt.to_string(4), c.rate_ovt) << int(c.display);
        EXPECT_EQ(b.gross.to_string(2), c.gross) << int(c.display);
        EXPECT_EQ(b.fringe_rate_reg.to_string(2), c.fringe_rate) << int(c.display);
    }

    // Fringes not all priced by the hour (a flat amount too): the lines' total is spread over
    // every hour of the block, 30.00 over 14 hours.
    fringes.push_back({100, 3, 5, 2, Decimal(), Decimal(), Decimal(), Decimal(4)});
    const CraftBlock spread = craft_block(row, lines, fringes, week(), {.fringe_display = 2});
    EXPECT_EQ(spread.fringe_reg.to_string(2), "25.71");
    EXPECT_EQ(spread.fringe_ovt.to_string(2), "4.29");
}

// A craft paid at two rates in one week is two blocks, each its own hours, pay and rate: 2 hours at
// 1,250.00 and 38 at 28.75 are never one block at 89.8125.
TEST(CertifiedCraftBlock, ACraftPaidAtTwoRatesIsABlockPerRate) {
    DayLine high = day(1, "2", "0", "2500.00", "0", "0");
    high.rate = 1250;
    std::vector<DayLine> lines{high};
    for (int d = 1; d <= 5; ++d) {
        DayLine l = day(d, d == 1 ? "6" : "8", "0", d == 1 ? "172.50" : "230.00", "0", "0");
        l.rate = 28.75;
        lines.push_back(l);
    }
    struct Case {
        double rate;
        const char *hours, *monday, *gross, *rate_text;
    };
    for (const Case& c : {Case{1250, "2.00", "2.00", "2500.00", "1250.0000"},
                          Case{28.75, "38.00", "6.00", "1092.50", "28.7500"}}) {
        CraftRates row;
        row.employee = 7;
        row.craft = "CARP";
        row.trans = 100;
        row.reg = c.rate;
        const CraftBlock b = craft_block(row, lines, {}, week(), {});
        EXPECT_EQ(b.hours.to_string(2), c.hours) << c.rate;
        EXPECT_EQ(b.reg[1].to_string(2), c.monday) << c.rate;
        EXPECT_EQ(b.gross.to_string(2), c.gross) << c.rate;
        EXPECT_EQ(b.wages.to_string(2), c.gross) << c.rate;
        EXPECT_EQ(b.rate_reg.to_string(4), c.rate_text) << c.rate;
    }
}

TEST(CertifiedJobTotals, APaychecksFiguresCountOnceHoursAndPayEveryBlock) {
    CraftBlock first, later;
    first.reg[1] = Decimal(8);
    first.hours = Decimal(8);
    first.gross = Decimal(240);
    later.reg[1] = Decimal(2);
    later.hours = Decimal(2);
    later.gross = Decimal(50);
    PaycheckFigures f;
    f.gross = Decimal(290);
    f.federal = Decimal(20);
    f.fica = Decimal(22);
    f.net = Decimal(230);
    f.total_deductions = Decimal(60);
    JobTotals t;
    t.add_first_block(first, f, Decimal(3), Decimal(1));
    t.add_later_block(later);
    EXPECT_EQ(t.reg[1], Decimal(10));
    EXPECT_EQ(t.hours, Decimal(10));
    EXPECT_EQ(t.gross, Decimal(290));
    EXPECT_EQ(t.trans_gross, Decimal(290));
    EXPECT_EQ(t.fed, Decimal(20));
    EXPECT_EQ(t.local, Decimal(4));  // local tax and disability insurance together
    EXPECT_EQ(t.sdi, Decimal(3));
    EXPECT_EQ(t.net, Decimal(230));
}

}  // namespace
}  // namespace qal::reports::compliance::certified
