#include "platform/runtime/text.h"

#include <gtest/gtest.h>

#include <climits>

namespace qal {
namespace {

TEST(FixedString, AssignmentCutsToWidth) {
    FixedString<5> s = "ABCDEFG";
    EXPECT_EQ(s.str(), "ABCDE");
    s = std::string("XY");
    EXPECT_EQ(s.str(), "XY");
    s = std::string_view("123456");
    EXPECT_EQ(s.str(), "12345");
    FixedString<0> none = "abc";
    EXPECT_EQ(none.str(), "");
}

TEST(FixedString, ComparisonIgnoresTrailingBlanks) {
    FixedString<10> a = "ABC";
    FixedString<10> b = "ABC   ";
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == "ABC  ");
    EXPECT_TRUE(a == std::string("ABC"));
    EXPECT_FALSE(a == " ABC");  // leading blanks count
    EXPECT_FALSE(a == "abc");   // case counts
    EXPECT_TRUE(a < "ABD");
    EXPECT_TRUE(a > "AB");
    EXPECT_TRUE((a <=> "ABC     ") == 0);
    EXPECT_TRUE(FixedString<3>("   ").empty());
    EXPECT_EQ(FixedString<8>("X  ").clip(), "X");
}

// A record's text holds what a field of its width holds: cut between letters, compared without
// its trailing blanks.
TEST(InlineText, HoldsWhatAFixedStringOfItsWidthHolds) {
    const struct {
        std::string_view given, held;
    } cases[] = {
        {"N\xc3\xba\xc3\xb1"
         "ez Jr",
         "N\xc3\xba\xc3\xb1"},  // "Núñez Jr": five bytes, three letters
        {"ABCDEFG", "ABCDE"},
        {"N\xc3\xba\xc3\xb1", "N\xc3\xba\xc3\xb1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        InlineText<5> t;
        t = c.given;
        EXPECT_EQ(t.view(), c.held) << c.given;
        InlineText<5> copy = t;
        EXPECT_EQ(copy.view(), c.held) << c.given;
    }
    InlineText<4> four = "N\xc3\xba\xc3\xb1";  // the last letter does not fit whole
    EXPECT_EQ(four.view(), "N\xc3\xba");
    const InlineText<10> state = "TX  ";
    EXPECT_TRUE(state == "TX");
    EXPECT_EQ(state.clip(), "TX");
    EXPECT_TRUE(InlineText<3>("   ").empty());
    EXPECT_FALSE(InlineText<3>(" x").empty());
}

TEST(Text, CompareAsIfPaddedWithBlanks) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"", "", 0},    {"", "   ", 0},   {"A", "A ", 0},   {"A", "B", -1}, {"B", "A", 1},
        {"AB", "A", 1}, {"A", "AB", -1},  {"A\t", "A", -1},  // a tab sorts before the padding blank
        {"a", "B", 1},  {"\xE9", "z", 1},                    // bytes compare unsigned
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_compare(c.a, c.b), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
        EXPECT_EQ(text_equal(c.a, c.b), c.expected == 0) << c.a << " vs " << c.b;
    }
}

TEST(Text, ClipAndCut) {
    EXPECT_EQ(clip("  AB  "), "  AB");
    EXPECT_EQ(clip("    "), "");
    EXPECT_EQ(cut("ABCDEF", 3), "ABC");
    EXPECT_EQ(cut("AB", 3), "AB");
}

TEST(Text, Justify) {
    EXPECT_EQ(left_justify("  AB "), "AB   ");
    EXPECT_EQ(left_justify("  AB", 6), "AB    ");
    EXPECT_EQ(left_justify("  ABCDEF", 3), "ABC");
    EXPECT_EQ(right_justify("AB   "), "   AB");
    EXPECT_EQ(right_justify("AB", 5), "   AB");
    EXPECT_EQ(right_justify("ABCDEF", 3), "ABC");
    EXPECT_EQ(center("AB", 6), "  AB  ");
    EXPECT_EQ(center("AB", 5), " AB  ");
    EXPECT_EQ(center("   AB"), " AB  ");
    EXPECT_EQ(center("", 3), "   ");
    EXPECT_EQ(left_justify(""), "");
}

TEST(Text, Sub) {
    struct Case {
        const char* s;
        long start;
        long length;
        const char* expected;
    };
    const Case cases[] = {
        {"ABCDEF", 1, 3, "ABC"}, {"ABCDEF", 4, 10, "DEF"}, {"ABCDEF", 6, 1, "F"}, {"ABCDEF", 7, 1, ""},
        {"ABCDEF", 0, 2, ""},    {"ABCDEF", 2, 0, ""},     {"ABCDEF", 2, -1, ""}, {"ABCDEF", -1, 1, "F"},
        {"ABCDEF", -3, 2, "DE"}, {"ABCDEF", -7, 2, ""},    {"", 1, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sub(c.s, c.start, c.length), c.expected) << c.s << " " << c.start << " " << c.length;
    EXPECT_EQ(sub("ABCDEF", 3), "CDEF");
}

TEST(Text, TrimAndCaseBlindComparison) {
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim("\t a\t\r", " \t\r"), "a");
    EXPECT_EQ(trim("\ta ", " "), "\ta");
    EXPECT_TRUE(iequal("Dornvale Tarnock", "DORNVALE tarnock"));
    EXPECT_FALSE(iequal("KEY", "KEYS"));
    EXPECT_FALSE(iequal("\xE9", "\xC9"));  // only ASCII letters fold
    EXPECT_TRUE(contains_nocase("Confirm Delete", "DELETE"));
    EXPECT_TRUE(contains_nocase("x", ""));
    EXPECT_FALSE(contains_nocase("Confirm", "Delete"));
}

TEST(Text, Instring) {
    struct Case {
        const char* needle;
        const char* haystack;
        long step;
        long start;
        long expected;
    };
    const Case cases[] = {
        {"C", "ABCDEF", 1, 1, 3},
        {"DEF", "ABCDEF", 1, 1, 4},
        {"X", "ABCDEF", 1, 1, 0},
        {"", "ABCDEF", 1, 1, 0},
        {"ABCDEFG", "ABCDEF", 1, 1, 0},
        // With a step, only start, start+step ... are tried, and the answer is the step number.
        {"DEF", "ABCDEFGHIJ", 3, 1, 2},
        {"CD", "ABCDEF", 2, 1, 2},  // positions 1, 3: found at 3, the second step
        {"CD", "ABCDEF", 2, 2, 0},  // positions 2, 4: "BC", "DE"
        {"CD", "ABCDEF", 1, 3, 3},  // start is a position; with step 1 the answer is one too
        {"CD", "ABCDEF", 1, 4, 0},
        {",", "A,B,C", 1, 3, 4},  // the usual loop: search again after the last find
        {"0102", "0102030102", 2, 1, 1},
        {"0102", "0302030102", 2, 1, 4},  // found at position 7
        {"A", "ABA", 1, -5, 1},           // a start before the text starts at the beginning
        {"B", "AB", 0, 1, 2},             // a step of 0 is taken as 1
        // A negative step searches backwards from the end (or from start).
        {"A", "ABA", -1, 1, 3},
        {"A", "ABA", -1, 2, 1},
        {"X", "ABA", -1, 1, 0},
        // Extreme steps and starts try one place, or none, and never overflow.
        {"A", "ABA", LONG_MAX, 1, 1},
        {"A", "BBA", LONG_MAX, 1, 0},
        {"A", "BBA", LONG_MAX, 3, 1},
        {"A", "ABA", LONG_MIN, 1, 1},
        {"A", "ABB", LONG_MIN, 1, 0},
        {"A", "ABA", LONG_MIN, LONG_MAX, 1},
        {"A", "ABA", LONG_MAX, LONG_MIN, 1},
        {"A", "ABA", LONG_MAX, LONG_MAX, 0},
        {"A", "ABA", -2, LONG_MIN, 2},  // from the end: found at 3, the second step
    };
    for (const auto& c : cases)
        EXPECT_EQ(instring(c.needle, c.haystack, c.step, c.start), c.expected)
            << c.needle << " in " << c.haystack << " step " << c.step << " start " << c.start;
    EXPECT_EQ(instring_default_step("DEF"), 3);
    EXPECT_EQ(instring("DEF", "ABCDEF", instring_default_step("DEF")), 2);
}

TEST(Text, UpperLowerAll) {
    EXPECT_EQ(upper("Smith, o'Neil 12"), "SMITH, O'NEIL 12");
    EXPECT_EQ(lower("ABC-Xy"), "abc-xy");
    EXPECT_EQ(all("-", 5), "-----");
    EXPECT_EQ(all("AB", 5), "ABABA");
    EXPECT_EQ(all("", 3), "   ");
    EXPECT_EQ(all("AB", 0), "");
}

TEST(Text, NumericTest) {
    for (const char* yes : {"7", " 7 ", "-1.5", "+3", ".5", "5.", "007"}) EXPECT_TRUE(is_numeric(yes)) << yes;
    for (const char* no : {"", " ", "-", ".", "1.2.3", "1e3", "12a", "a12", "1 2", "--1", "$5"})
        EXPECT_FALSE(is_numeric(no)) << no;
}

TEST(Text, NumberReading) {
    EXPECT_EQ(text_number("7"), Decimal(7));
    EXPECT_EQ(text_number("  12.50 "), Decimal::from_parts(1250, 2));
    EXPECT_EQ(text_number("-3"), Decimal(-3));
    EXPECT_EQ(text_number("abc"), Decimal(0));
    EXPECT_EQ(text_number(""), Decimal(0));
}

}  // namespace
}  // namespace qal
