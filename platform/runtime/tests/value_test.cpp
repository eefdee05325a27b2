#include "platform/runtime/value.h"

#include <gtest/gtest.h>

namespace qal {
namespace {

Decimal dec(const char* s) {
    return *Decimal::parse(s);
}

TEST(Value, TextReadsAsItsLeadingNumber) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"7", "7"},         {"12abc", "12"}, {"x", "0"},       {"", "0"},           {"   ", "0"},
        {" -3.5 ", "-3.5"}, {"+4", "4"},     {"1,234.5", "1"}, {"0012.50", "12.5"}, {"-", "0"},
    };
    for (const Case& c : cases) {
        Value v(c.text);
        EXPECT_EQ(v.as_decimal(), dec(c.expected)) << '"' << c.text << '"';
        EXPECT_EQ(v.as_real(), dec(c.expected).to_double()) << '"' << c.text << '"';
    }
    EXPECT_EQ(Value("12.9").as_int(), 12);
    EXPECT_EQ(Value("-12.9").as_int(), -12);
}

TEST(Value, NumbersAsTextInPlainForm) {
    EXPECT_EQ(Value(dec("1234.50")).as_text(), "1234.5");
    EXPECT_EQ(Value(dec("-0.50")).as_text(), "-0.5");
    EXPECT_EQ(Value(dec("100")).as_text(), "100");
    EXPECT_EQ(Value(0).as_text(), "0");
    EXPECT_EQ(Value(0.1 + 0.2).as_text(), "0.3");
    EXPECT_EQ(Value(2.5).as_text(), "2.5");
    EXPECT_EQ(Value(-1.0 / 3).as_text(), "-0.333333333333333");
    EXPECT_EQ(Value(1e20).as_text(), "100000000000000000000");
    EXPECT_EQ(Value(1.5e-7).as_text(), "0.00000015");
    EXPECT_EQ(Value("  keep  ").as_text(), "  keep  ");
}

TEST(Value, RealsAndDecimalsConvert) {
    EXPECT_EQ(Value(2.675).as_decimal(), dec("2.675"));
    EXPECT_EQ(Value(-7.9).as_int(), -7);
    EXPECT_EQ(Value(dec("-7.9")).as_int(), -7);
    EXPECT_DOUBLE_EQ(Value(dec("1234.56")).as_real(), 1234.56);
}

TEST(Value, Truthiness) {
    EXPECT_FALSE(Value("").truthy());
    EXPECT_FALSE(Value("    ").truthy());
    EXPECT_TRUE(Value(" a").truthy());
    EXPECT_TRUE(Value("0").truthy());  // a text is true when not blank, whatever it reads as
    EXPECT_FALSE(Value(0).truthy());
    EXPECT_FALSE(Value(dec("0.00")).truthy());
    EXPECT_TRUE(Value(dec("-0.01")).truthy());
    EXPECT_FALSE(Value(0.0).truthy());
    EXPECT_TRUE(Value(1e-9).truthy());
}

TEST(Value, ComparesAsTheRuntimeDoes) {
    struct Case {
        Value a;
        Value b;
        int sign;
        const char* why;
    };
    const Case cases[] = {
        {Value("Smith   "), Value("Smith"), 0, "trailing blanks ignored"},
        {Value("Smith"), Value("SMITH"), 1, "case-sensitive"},
        {Value(" a"), Value("a"), -1, "leading blanks count"},
        {Value("abc"), Value("abd"), -1, "text order"},
        {Value("b"), Value("abc"), 1, "text order is not length order"},
        {Value("10"), Value("9"), -1, "two texts compare as texts even when numeric"},
        {Value(""), Value("   "), 0, "blank equals empty"},
        {Value(dec("10")), Value(9), 1, "numbers numerically"},
        {Value(dec("2.50")), Value(dec("2.5")), 0, "scale does not matter"},
        {Value(10), Value(" 10 "), 0, "numeric text against a number"},
        {Value(10), Value("9"), 1, "numeric text compares numerically"},
        {Value("042"), Value(42), 0, "leading zeros in a numeric text"},
        {Value(0), Value("abc"), -1, "non-numeric text: the number's text against it"},
        {Value(0), Value(""), 1, "blank is not numeric"},
        {Value(2.5), Value(dec("2.5")), 0, "real against decimal"},
        {Value(2.5), Value("2.6"), -1, "real against numeric text"},
        {Value(-1.5), Value(dec("-2")), 1, "negative reals"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compare(c.a, c.b), c.sign) << c.why;
        EXPECT_EQ(compare(c.b, c.a), -c.sign) << c.why << " (swapped)";
        EXPECT_EQ(equal(c.a, c.b), c.sign == 0) << c.why;
    }
}

}  // namespace
}  // namespace qal
