#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/decimal.h"

namespace qal {
namespace {

Decimal D(const char* s) {
    const auto d = Decimal::parse(s);
    EXPECT_TRUE(d.has_value()) << s;
    return d ? *d : Decimal();
}

TEST(Decimal, ParsesPlainNumbersAndRefusesTheRest) {
    EXPECT_EQ(D("1234.56").to_string(), "1234.56");
    EXPECT_EQ(D("-0.5").to_string(), "-0.5");
    EXPECT_EQ(D("+3").to_string(), "3");
    EXPECT_EQ(D(" 12 ").to_string(), "12");
    EXPECT_EQ(D(".25").to_string(), "0.25");
    EXPECT_EQ(D("-0.000").to_string(), "0");
    EXPECT_EQ(D("1234567890123456789012345678901").to_string(), "1234567890123456789012345678901");
    for (const char* bad : {"", "  ", "1e2", "1.2.3", "12x", "-", ".", "1 2", "--1"})
        EXPECT_FALSE(Decimal::parse(bad).has_value()) << bad;
}

TEST(Decimal, ReadsTextAsTheRuntimeDoes) {
    EXPECT_EQ(Decimal::from_text("7"), Decimal(7));
    EXPECT_EQ(Decimal::from_text("x"), Decimal(0));
    EXPECT_EQ(Decimal::from_text("  -3.5 hours"), D("-3.5"));
    EXPECT_EQ(Decimal::from_text("12abc"), Decimal(12));
    EXPECT_EQ(Decimal::from_text(""), Decimal(0));
}

TEST(Decimal, AdditionIsExact) {
    Decimal sum;
    for (int i = 0; i < 10; ++i) sum += D("0.10");
    EXPECT_EQ(sum, Decimal(1));
    EXPECT_EQ(sum.scale(), 2);  // same-scale additions keep their scale
    EXPECT_EQ((D("1.005") + D("2.1")).to_string(), "3.105");
    EXPECT_EQ((D("0.1") - D("0.3")).to_string(), "-0.2");
    EXPECT_EQ((D("99999999999999999999999999999.99") + D("0.01")).to_string(),
              "100000000000000000000000000000");
}

TEST(Decimal, ResultsKeepAtMost31Digits) {
    // A 31-digit sum that grows a digit loses its last place, rounded.
    const Decimal a = D("999999999999999999999999999999.5");
    const Decimal s = a + D("0.5");
    EXPECT_EQ(s.to_string(), "1000000000000000000000000000000");
    const Decimal p = D("1234567890.1234567890") * D("1234567890.1234567890");
    EXPECT_EQ(p.to_string(), "1524157875323883675.01905199875");
    // Operands of different scales at full width: the exact sum, cut to 31 digits and rounded.
    const struct {
        const char *a, *b, *sum;
    } mixed[] = {
        {"1234567890123456789012345678901", "0.5", "1234567890123456789012345678902"},
        {"1234567890123456789012345678901", "0.4", "1234567890123456789012345678901"},
        {"1000000000000000000000000000000", "0.000000000000000000000000000001",
         "1000000000000000000000000000000"},
        {"999999999999999999999999999999.9", "-0.05", "999999999999999999999999999999.9"},
        {"-0.125", "0.1", "-0.025"},
    };
    for (const auto& c : mixed) {
        EXPECT_EQ((D(c.a) + D(c.b)).to_string(), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ((D(c.b) + D(c.a)).to_string(), c.sum) << c.b << " + " << c.a;
    }
}

TEST(Decimal, MultiplicationAndDivision) {
    EXPECT_EQ((D("40") * D("12.375")).to_string(), "495");
    EXPECT_EQ((D("-2.5") * D("0.4")).to_string(), "-1");
    EXPECT_EQ((D("10") / D("4")).to_string(), "2.5");
    EXPECT_EQ((D("1") / D("3")).to_string(), "0.333333333333");
    EXPECT_EQ((D("2") / D("3")).to_string(), "0.666666666667");
    EXPECT_EQ((D("-2") / D("3")).to_string(), "-0.666666666667");
    EXPECT_EQ((D("1") / D("0.0001")).to_string(), "10000");
    EXPECT_EQ((D("-7.5") / D("2.5")).to_string(), "-3");
    EXPECT_EQ((D("-7.5") / D("2.5")).scale(), 0);  // an exact quotient keeps no trailing zeros
    EXPECT_EQ((D("0") / D("3")).scale(), 0);
    EXPECT_EQ((D("123456789012345678901234.5") / D("0.5")).to_string(), "246913578024691357802469");
    // A dividend past 128 bits once scaled (the long division), then cut to 31 digits.
    EXPECT_EQ((D("1000000000000000000000000000000") / D("7000000000")).to_string(),
              "142857142857142857142.8571428571");
}

TEST(Decimal, DivisionByZeroGivesZero) {
    EXPECT_TRUE((D("12.5") / Decimal(0)).is_zero());
    EXPECT_TRUE((D("-1") / D("0.00")).is_zero());
    Decimal x = D("3");
    x /= Decimal();
    EXPECT_TRUE(x.is_zero());
}

TEST(Decimal, RoundsHalfAwayFromZero) {
    struct Case {
        const char* in;
        int places;
        const char* out;
    };
    constexpr Case kCases[] = {
        {"2.345", 2, "2.35"},   {"-2.345", 2, "-2.35"},    {"2.344", 2, "2.34"}, {"0.5", 0, "1"},
        {"-0.5", 0, "-1"},      {"1.5", 0, "2"},           {"2.5", 0, "3"},      {"-0.004", 2, "0.00"},
        {"12.3", 4, "12.3000"}, {"999.995", 2, "1000.00"},
    };
    for (const auto& c : kCases) EXPECT_EQ(D(c.in).to_string(c.places), c.out) << c.in;
    EXPECT_EQ(D("2.345").rounded(2), D("2.35"));
    EXPECT_EQ(D("-2.349").truncated(2), D("-2.34"));
    EXPECT_EQ(D("1.5").rounded(2).scale(), 2);
}

TEST(Decimal, StoringIntoADecimalField) {
    EXPECT_EQ(D("1234.565").stored(7, 2), D("1234.57"));
    EXPECT_EQ(D("-1234.565").stored(7, 2), D("-1234.57"));
    EXPECT_EQ(D("0.123456789").stored(5, 5), D("0.12346"));
    EXPECT_EQ(D("5").stored(3, 0), D("5"));
    EXPECT_EQ(D("99999.994").stored(7, 2), D("99999.99"));
    // An integer part too wide for the field is an error, never its low digits.
    struct Case {
        const char* in;
        int digits, places;
    };
    // Values already at the field's places: the widest that fits, and one digit more.
    EXPECT_EQ(D("99999.99").stored(7, 2), D("99999.99"));
    EXPECT_EQ(D("-99999.99").stored(7, 2), D("-99999.99"));
    EXPECT_EQ(D("0.00").stored(3, 2).scale(), 2);
    // Halves away from zero on both sides of the 64-bit mantissa range.
    EXPECT_EQ(D("18446744073709551.615").stored(20, 2), D("18446744073709551.62"));
    EXPECT_EQ(D("-184467440737095516.155").stored(21, 2), D("-184467440737095516.16"));
    EXPECT_EQ(D("-0.005").stored(3, 2), D("-0.01"));
    EXPECT_EQ(D("0.0049").stored(3, 2), D("0"));
    for (const Case& c :
         {Case{"123456.78", 7, 2}, Case{"1000", 3, 0}, Case{"99999.995", 7, 2}, Case{"-100000", 7, 2},
          Case{"1", 5, 5}, Case{"100000.00", 7, 2}, Case{"-100000.00", 7, 2}, Case{"10.0", 2, 1}}) {
        EXPECT_TRUE(D(c.in).stored(c.digits, c.places).overflowed()) << c.in;
        EXPECT_FALSE(D(c.in).fits(c.digits, c.places)) << c.in;
    }
}

TEST(Decimal, ResultsPastThirtyOneDigitsAreOverflowedNeverWrapped) {
    const Decimal big = D("9999999999999999999999999999999");  // 31 nines
    EXPECT_TRUE((big + Decimal(1)).overflowed());
    EXPECT_TRUE((-big - Decimal(1)).overflowed());
    EXPECT_TRUE((big * Decimal(10)).overflowed());
    EXPECT_TRUE((big / D("0.1")).overflowed());
    // The fast same-scale addition of large running totals.
    Decimal total = D("5000000000000000000000000000000");
    total += total;
    EXPECT_TRUE(total.overflowed());
    // Overflowed stays overflowed and is never taken for zero.
    total += Decimal(1);
    total -= total;
    EXPECT_TRUE(total.overflowed());
    EXPECT_FALSE(total.is_zero());
    EXPECT_GT(total, big);
    EXPECT_EQ(total.to_string(2), "####");
    EXPECT_TRUE(total.rounded(2).overflowed());
    EXPECT_TRUE(total.stored(9, 2).overflowed());
    // Reading: more than 31 integer digits is refused, extra places are rounded off.
    EXPECT_FALSE(Decimal::parse("12345678901234567890123456789012").has_value());
    EXPECT_FALSE(Decimal::parse("12345678901234567890123456789012345678").has_value());
    EXPECT_TRUE(Decimal::from_text("12345678901234567890123456789012").overflowed());
    EXPECT_TRUE(Decimal::from_double(1e40).overflowed());
    EXPECT_EQ(D("0.1234567890123456789012345678905").to_string(), "0.123456789012345678901234567891");
}

TEST(Decimal, AFieldTypeCarriesItsPrecision) {
    DecimalField<7, 2> hours = D("1.005");
    EXPECT_EQ(hours.to_string(), "1.01");  // rounded at once, half away from zero
    hours = D("-2.345");
    EXPECT_EQ(hours, D("-2.35"));
    hours += D("0.004");
    EXPECT_EQ(hours, D("-2.35"));
    hours = 12;
    EXPECT_EQ(hours.scale(), 2);
    EXPECT_FALSE(hours.assign(D("100000")));  // refused: the field keeps its value
    EXPECT_EQ(hours, Decimal(12));
    EXPECT_TRUE(hours.assign(D("99999.99")));
    hours = D("100000");  // plain assignment of a value too wide leaves it overflowed
    EXPECT_TRUE(hours.overflowed());
    EXPECT_FALSE((DecimalField<5, 5>::holds(Decimal(1))));
    EXPECT_TRUE((DecimalField<5, 5>::holds(D("0.99999"))));
}

TEST(Decimal, ComparesAcrossScales) {
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_LT(D("-2"), D("-1.999"));
    EXPECT_GT(D("0.001"), D("0"));
    EXPECT_LT(D("-0.001"), D("0"));
    EXPECT_GT(D("1234567890123456789012345678901"), D("0.000000000000000000000000000001"));
    EXPECT_LT(D("-1234567890123456789012345678901"), D("-0.000000000000000000000000000001"));
}

TEST(Decimal, IntegerAndRealConversions) {
    EXPECT_EQ(D("-7.9").to_int64(), -7);
    EXPECT_EQ(D("7.9").to_int64(), 7);
    EXPECT_EQ(D("99999999999999999999").to_int64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(D("-99999999999999999999").to_int64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Decimal::from_double(2.675, 2), D("2.68"));  // the real's shortest text, then rounded
    EXPECT_EQ(Decimal::from_double(-0.125, 2), D("-0.13"));
    EXPECT_EQ(Decimal::from_double(0.1 + 0.2, 10), D("0.3"));
    EXPECT_DOUBLE_EQ(D("1234.56").to_double(), 1234.56);
    EXPECT_TRUE(Decimal::from_double(std::numeric_limits<double>::quiet_NaN()).is_zero());
}

// A real is taken as its shortest text reads, then rounded half away from zero, at the places
// asked for whatever its size: exactly halfway in the text (a real just below it in binary) and
// just either side of a half, at both signs, small, wide and too wide to scale in a real.
TEST(Decimal, RealsTakenAsTheirShortestTextRounded) {
    const struct {
        double real;
        int places;
        const char* taken;
    } cases[] = {
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {-1.005, 2, "-1.01"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.004999, 2, "0.00"},
        {0.005001, 2, "0.01"},
        {62.0 + 14.5, 2, "76.50"},
        {0.1 + 0.2, 10, "0.3000000000"},
        {-0.0, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {1234567.891, 2, "1234567.89"},
        {99999999999.995, 2, "100000000000.00"},
        {123456789012.345, 2, "123456789012.35"},
        {1e15 + 0.25, 1, "1000000000000000.2"},  // its shortest text ends .2
        {4.9999999999e-23, 15, "0.000000000000000"},
        {0.123456789012345678, 15, "0.123456789012346"},
    };
    for (const auto& c : cases) {
        const Decimal d = Decimal::from_double(c.real, c.places);
        EXPECT_EQ(d.to_string(30), D(c.taken).to_string(30)) << c.real << " at " << c.places;
        EXPECT_EQ(d.scale(), c.places) << c.real << " at " << c.places;
    }
}

TEST(Decimal, RuntimeHelpers) {
    EXPECT_EQ(round_to(D("12.345"), D("0.01")), D("12.35"));
    EXPECT_EQ(round_to(D("12.37"), D("0.25")), D("12.25"));
    EXPECT_EQ(round_to(D("12.375"), D("0.25")), D("12.50"));
    EXPECT_EQ(round_to(D("-12.5"), D("1")), D("-13"));
    EXPECT_EQ(round_to(D("7.5"), Decimal()), D("7.5"));
    EXPECT_EQ(int_part(D("-3.99")), D("-3"));
    EXPECT_EQ(abs(D("-3.5")), D("3.5"));
}

}  // namespace
}  // namespace qal
