#include "core/SsnText.h"

#include <gtest/gtest.h>

namespace qal::core {
namespace {

TEST(SsnText, EachFormKeepsTheLeadingZeros) {
    EXPECT_EQ(SsnDigits(12345678), "012345678");
    EXPECT_EQ(SsnFormatted(12345678), "012-34-5678");
    EXPECT_EQ(SsnFormatted(987654321), "987-65-4321");
    EXPECT_EQ(SsnMasked(987654321), "XXX-XX-4321");
    EXPECT_EQ(SsnMasked(12340012, "###-##-"), "###-##-0012");
    EXPECT_EQ(SsnMasked(12340012, ""), "0012");
}

TEST(SsnText, NoNumberIsSpelledAsTheOutputAsks) {
    EXPECT_EQ(SsnFormatted(0), "");
    EXPECT_EQ(SsnFormatted(0, NoSsn::Zeros), "000-00-0000");
    EXPECT_EQ(SsnFormatted(0, NoSsn::AppliedFor), "Applied For");
    EXPECT_EQ(SsnDigits(0), "");
    EXPECT_EQ(SsnDigits(0, NoSsn::Zeros), "000000000");
    EXPECT_EQ(SsnMasked(0), "");
    EXPECT_EQ(SsnMasked(0, "XXX-XX-", NoSsn::Zeros), "XXX-XX-0000");
    EXPECT_EQ(SsnMasked(0, "XXX-XX-", NoSsn::AppliedFor), "Applied For");
}

// A negative or longer stored figure is no number, never its absolute value or a cut of it.
TEST(SsnText, ANegativeOrLongerFigureIsNoNumber) {
    for (std::int64_t bad : {-12345678LL, -1LL, 1000000000LL, 4294967295LL}) {
        EXPECT_FALSE(IsSsn(bad)) << bad;
        EXPECT_EQ(SsnFormatted(bad), "") << bad;
        EXPECT_EQ(SsnFormatted(bad, NoSsn::Zeros), "000-00-0000") << bad;
        EXPECT_EQ(SsnDigits(bad, NoSsn::Zeros), "000000000") << bad;
        EXPECT_EQ(SsnMasked(bad), "") << bad;
        EXPECT_EQ(SsnFormatted(bad, NoSsn::AppliedFor), "Applied For") << bad;
    }
    EXPECT_TRUE(IsSsn(999999999));
    EXPECT_EQ(SsnDigits(999999999), "999999999");
}

TEST(SsnText, TheRightChoosesTheForm) {
    EXPECT_EQ(SsnText(123456789, SsnShown::Full), "123-45-6789");
    EXPECT_EQ(SsnText(123456789, SsnShown::LastFour), "XXX-XX-6789");
    EXPECT_EQ(SsnText(123456789, SsnShown::LastFour, NoSsn::Blank, "***-**-"), "***-**-6789");
    EXPECT_EQ(SsnText(123456789, SsnShown::None), "");
    EXPECT_EQ(SsnText(0, SsnShown::None, NoSsn::Zeros), "");
}

}  // namespace
}  // namespace qal::core
