#include "platform/runtime/fixed_width.h"

#include <gtest/gtest.h>

#include <string>

namespace qal {
namespace {

TEST(FixedWidth, TextIsAsciiOfItsWidthWhateverItHolds) {
    struct Case {
        const char* value;
        std::size_t width;
        bool upper;
        const char* written;
        bool refused;
    } const cases[] = {
        {"Alvarez", 10, false, "Alvarez   ", false},
        {"Alva\r\nS999999999EVIL", 20, true, "ALVA  S999999999EVIL", false},  // a line break stays inside
        {"Ru\tiz\r\nRS", 10, false, "Ru iz  RS ", false},
        {"a\x01z\x0b\x1f\x7f end", 12, false, "a z    end  ", false},
        {"Jos\xc3\xa9", 6, true, "JOSE  ", false},  // folded by its decomposition
        {"Mu\xc3\xb1oz-Pe\xc3\xb1"
         "a",
         8, false, "Munoz-Pe", false},  // cut after whole letters
        {"\xef\xac\x81"
         "ne",
         3, false, "fin", false},                          // a ligature in its letters
        {"Jos\xc3\xa9", 4, false, "Jose", false},          // a letter at the field's edge
        {"\xc3\x98stergaard", 6, false, "Osterg", false},  // a letter of its own spelling
        {"E\xcc\x81"
         "clair",
         8, true, "ECLAIR  ", false},  // an accent typed after its letter
        {"Stra\xc3\x9f"
         "e \xc5\x81\xc3\xb3"
         "d\xc5\xba",
         12, true, "STRASSE LODZ", false},
        {"Bj\xc3\xb8rn \xc3\x86"
         "gir",
         10, false, "Bjorn AEgi", false},
        {"\xe2\x98\x83", 2, false, "  ", true},  // a snowman has no letters
        {"\xe5\xb1\xb1\xe7\x94\xb0", 4, false, "    ", true},
        {"Jos\xc3", 5, false, "Jos  ", true},  // a cut letter is no letter
        {"O\xe2\x80\x99"
         "Brien",
         8, false, "O Brien ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string why;
        const std::string t = fixed_text(c.value, c.width, c.upper, &why);
        EXPECT_EQ(t, c.written);
        EXPECT_EQ(t.size(), c.width);
        EXPECT_EQ(!why.empty(), c.refused) << why;
        for (const char ch : t) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F);
    }
}

TEST(FixedWidth, NumbersThatDoNotFitAreRefusedNeverCut) {
    FixedRecord r(40);
    EXPECT_TRUE(r.digits(1, 9, "900000201"));
    EXPECT_FALSE(r.digits(10, 5, "123456"));  // a ZIP code too long
    EXPECT_FALSE(r.digits(15, 9, "90-000201"));
    EXPECT_TRUE(r.number(24, 4, 12));
    EXPECT_FALSE(r.number(28, 2, 123));
    EXPECT_TRUE(r.cents(30, 6, Decimal::from_text("1234.5")));
    EXPECT_FALSE(r.cents(36, 5, Decimal::from_text("-50.00")));
    EXPECT_EQ(r.line(),
              "900000201"
              "     "
              "         "
              "0012"
              "00"
              "123450"
              "00000");
    EXPECT_EQ(r.line().size(), 40u);
    ASSERT_EQ(r.refusals().size(), 4u);
    EXPECT_EQ(r.refusals()[3].from, 36);
    EXPECT_EQ(r.refusals()[3].value, "-50.00");
    EXPECT_EQ(r.written_amount(30, 6), Decimal::from_text("1234.50"));
    EXPECT_EQ(r.written_amount(36, 5), Decimal());  // what the totals take of a refused amount
    EXPECT_FALSE(r.text(38, 5, "x"));               // past the record's end
    EXPECT_EQ(r.line().size(), 40u);
}

}  // namespace
}  // namespace qal
