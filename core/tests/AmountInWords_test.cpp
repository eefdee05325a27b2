#include "core/AmountInWords.h"

#include <gtest/gtest.h>

#include <string>

namespace qal::core {
namespace {

struct Case {
    const char* amount;
    bool dollars;
    const char* words;
};

constexpr Case kCases[] = {
    {"1234.56", true, "One Thousand Two Hundred Thirty Four and 56/100 Dollars"},
    {"0.00", true, "No/100 Dollars"},
    {"0.45", false, "45/100"},
    {"12.07", true, "Twelve and  7/100 Dollars"},
    {"100.00", false, "One Hundred and No/100"},
    {"110.00", false, "One Hundred Ten and No/100"},
    {"115.00", false, "One Hundred Fifteen and No/100"},
    {"120.00", false, "One Hundred Twenty and No/100"},
    {"121.00", false, "One Hundred Twenty One and No/100"},
    {"1000000.00", false, "One Million and No/100"},
    {"1000001.01", false, "One Million One and  1/100"},
    {"19.999", false, "Nineteen and 99/100"},  // cents are cut, not rounded
    {"7", false, "Seven and No/100"},
    {"90019.10", true, "Ninety Thousand Nineteen and 10/100 Dollars"},
    {"12345678901.23", false,
     "Twelve Billion Three Hundred Forty Five Million Six Hundred Seventy Eight Thousand Nine Hundred One "
     "and "
     "23/100"},
};

TEST(AmountInWords, TableOfAmounts) {
    for (const Case& c : kCases) {
        EXPECT_EQ(AmountInWords(Decimal::from_text(c.amount), c.dollars), c.words) << c.amount;
    }
}

TEST(AmountInWords, TwentyOneDigitsIsTheLargest) {
    std::string nines(21, '9');
    std::string words = AmountInWords(*Decimal::parse(nines + ".99"), false);
    EXPECT_EQ(words.rfind("Nine Hundred Ninety Nine Quintillion Nine Hundred Ninety Nine Quadrillion", 0), 0u)
        << words;
    EXPECT_TRUE(words.ends_with("Thousand Nine Hundred Ninety Nine and 99/100")) << words;

    std::string one_quintillion = "1" + std::string(18, '0');
    EXPECT_EQ(AmountInWords(*Decimal::parse(one_quintillion), true), "One Quintillion and No/100 Dollars");
}

TEST(AmountInWords, MoreThanTwentyOneDigitsIsRefusedInWords) {
    EXPECT_EQ(AmountInWords(*Decimal::parse("1" + std::string(21, '0')), true),
              "Too Many Digits (22) The limit is Decimal(23,2).");
}

TEST(AmountInWords, GroupsEndInOneBlank) {
    EXPECT_EQ(NumberGroupInWords("023", 2), "Twenty Three Thousand ");
    EXPECT_EQ(NumberGroupInWords("000", 3), "");
    EXPECT_EQ(NumberGroupInWords("900", 1), "Nine Hundred ");
    EXPECT_EQ(NumberGroupInWords("011", 7), "Eleven Quintillion ");
    EXPECT_EQ(DigitInWords(0), "");
    EXPECT_EQ(DigitInWords(10), "");
    EXPECT_EQ(DigitInWords(4), " Four");
}

}  // namespace
}  // namespace qal::core
