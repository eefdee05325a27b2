// The French amount in words of Canadian cheques, on a table of amounts, and the procedure's
// hand-over through DECIMALVARIABLE and ReportFilter.
#include <gtest/gtest.h>

#include <string>

#include "core/NUM2WORDSFRENCH.h"
#include "platform/data/globals.h"
#include "platform/runtime/procedures.h"

namespace qal {
namespace {

struct FrenchCase {
    const char* amount;
    const char* words;
};

constexpr FrenchCase kCases[] = {
    {"0.00", "Zéro et 00/100 dollars"},
    {"0.07", "Zéro et 07/100 dollars"},
    {"1.00", "Un et 00/100 dollars"},
    {"16.50", "Seize et 50/100 dollars"},
    {"17.00", "Dix-sept et 00/100 dollars"},
    {"20.00", "Vingt et 00/100 dollars"},
    {"21.00", "Vingt et un et 00/100 dollars"},
    {"22.00", "Vingt-deux et 00/100 dollars"},
    {"31.00", "Trente et un et 00/100 dollars"},
    {"61.00", "Soixante et un et 00/100 dollars"},
    {"70.00", "Soixante-dix et 00/100 dollars"},
    {"71.00", "Soixante et onze et 00/100 dollars"},
    {"72.00", "Soixante-douze et 00/100 dollars"},
    {"79.00", "Soixante-dix-neuf et 00/100 dollars"},
    {"80.00", "Quatre-vingts et 00/100 dollars"},
    {"81.00", "Quatre-vingt-un et 00/100 dollars"},
    {"90.00", "Quatre-vingt-dix et 00/100 dollars"},
    {"91.00", "Quatre-vingt-onze et 00/100 dollars"},
    {"99.99", "Quatre-vingt-dix-neuf et 99/100 dollars"},
    {"100.00", "Cent et 00/100 dollars"},
    {"101.00", "Cent un et 00/100 dollars"},
    {"180.00", "Cent quatre-vingts et 00/100 dollars"},
    {"200.00", "Deux cents et 00/100 dollars"},
    {"201.00", "Deux cent un et 00/100 dollars"},
    {"280.00", "Deux cent quatre-vingts et 00/100 dollars"},
    {"1000.00", "Mille et 00/100 dollars"},
    {"1001.00", "Mille un et 00/100 dollars"},
    {"1234.56", "Mille deux cent trente-quatre et 56/100 dollars"},
    {"2000.00", "Deux mille et 00/100 dollars"},
    {"21000.00", "Vingt et un mille et 00/100 dollars"},
    {"80000.00", "Quatre-vingt mille et 00/100 dollars"},
    {"200000.00", "Deux cent mille et 00/100 dollars"},
    {"300400.00", "Trois cent mille quatre cents et 00/100 dollars"},
    {"1000000.00", "Un million et 00/100 dollars"},
    {"2000000.00", "Deux millions et 00/100 dollars"},
    {"80000000.00", "Quatre-vingts millions et 00/100 dollars"},
    {"200000000.00", "Deux cents millions et 00/100 dollars"},
    {"999999999.99",
     "Neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf cent "
     "quatre-vingt-dix-neuf et 99/100 dollars"},
    {"1000000000.00", "Un milliard et 00/100 dollars"},
};

class FrenchWords : public ::testing::TestWithParam<FrenchCase> {};

TEST_P(FrenchWords, WordsTheAmountByTheFrenchRules) {
    const FrenchCase& c = GetParam();
    EXPECT_EQ(core::FrenchAmountInWords(Decimal::from_text(c.amount)), c.words) << c.amount;
}

INSTANTIATE_TEST_SUITE_P(Amounts, FrenchWords, ::testing::ValuesIn(kCases));

TEST(FrenchWordsProcedure, TakesTheAmountFromDecimalVariableAndAnswersInReportFilter) {
    DECIMALVARIABLE = Decimal::from_text("1281.05");
    ReportFilter = "stale";
    const auto answer = ProcedureTable::instance().call("NUM2WORDSFRENCH");
    ASSERT_TRUE(std::holds_alternative<Value>(answer));
    EXPECT_EQ(ReportFilter.clip(), "Mille deux cent quatre-vingt-un et 05/100 dollars");
    EXPECT_EQ(DECIMALVARIABLE, Decimal::from_text("1281.05"));
}

}  // namespace
}  // namespace qal
