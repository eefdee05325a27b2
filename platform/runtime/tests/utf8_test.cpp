// Text is cut between characters and checked where it enters.
#include <gtest/gtest.h>

#include "platform/runtime/text.h"
#include "platform/runtime/utf8.h"

namespace qal {
namespace {

TEST(Utf8, AFieldKeepsOnlyTheCharactersThatFitWhole) {
    struct Case {
        const char* given;
        const char* kept;  // in a field of 20 bytes
    };
    const Case cases[] = {
        {"Abcdefghijklmnopqrs\xC3\xBC", "Abcdefghijklmnopqrs"},              // 19 + 2 bytes: the ü left out
        {"Abcdefghijklmnopqr\xC3\xBC", "Abcdefghijklmnopqr\xC3\xBC"},        // 18 + 2: whole
        {"Abcdefghijklmnopqr\xE2\x82\xAC", "Abcdefghijklmnopqr"},            // the euro sign's 3 bytes
        {"Abcdefghijklmnopq\xE2\x82\xAC", "Abcdefghijklmnopq\xE2\x82\xAC"},  // 17 + 3: whole
        {"Abcdefghijklmnopq\xF0\x9F\x98\x80", "Abcdefghijklmnopq"},          // 17 + 4
        {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrst"},              // plain letters: 20
        {"Abcdefghijklmnopqrs\xFC"
         "x",
         "Abcdefghijklmnopqrs\xFC"},  // a stray byte counts as one
    };
    for (const auto& c : cases) {
        FixedString<20> field = c.given;
        EXPECT_EQ(field.str(), c.kept) << c.given;
        EXPECT_EQ(cut(c.given, 20), c.kept) << c.given;
    }
}

TEST(Utf8, OnlyProperUtf8IsValid) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"M\xC3\xBCller", true},
        {"\xE2\x82\xAC 5", true},
        {"\xF0\x9F\x98\x80", true},
        {"Abc\xC3", false},       // a letter cut after its first byte
        {"\xC3\x3C", false},      // the same, then "<"
        {"M\xFCller", false},     // Latin-1
        {"\xC0\xAF", false},      // an overlong "/"
        {"\xED\xA0\x80", false},  // a surrogate
        {"", true},
    };
    for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace qal
