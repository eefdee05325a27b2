#include "platform/runtime/fixed_width.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

// A layout's field: a fixed one (the record's id, a filler of zeros or blanks) goes into the
// layout's template once, as do the amounts' zeros; the others are written record by record.
struct LayoutField {
    int from, width;
    FieldKind kind;
    const char* fixed;  // the fixed value; null for a field that varies
};

// Writes a field's value by its kind, answering what the record answered.
bool write_field(FixedRecord& r, const LayoutField& f, std::string_view value) {
    if (f.kind == FieldKind::Cents) return r.cents(f.from, f.width, Decimal::from_text(std::string(value)));
    if (f.kind == FieldKind::Blank) {
        r.blank(f.from, f.width);
        return true;
    }
    return r.put(f.from, f.width, f.kind, value);
}

struct TemplateCase {
    const char* name;
    std::size_t length;
    std::vector<LayoutField> fields;
    std::vector<std::vector<std::string>> records;  // the varying fields' values, in field order
    std::string first_line;                         // the first record, worked out by hand
};

TEST(FixedWidth, RecordsBegunFromTheirTemplateAreThoseWrittenFieldByField) {
    const TemplateCase cases[] = {
        {"an employee record",
         60,
         {{1, 2, FieldKind::Upper, "RW"},
          {3, 9, FieldKind::Digits, nullptr},
          {12, 15, FieldKind::Upper, nullptr},
          {27, 6, FieldKind::Number, "0"},
          {33, 11, FieldKind::Cents, nullptr},
          {44, 11, FieldKind::Cents, nullptr},
          {55, 4, FieldKind::Blank, ""},
          {59, 2, FieldKind::Text, nullptr}},
         {
             {"999999999", "Maximilianaaaaa", "999999999.99", "999999999.99", "zz"},  // full widths
             {"", "", "0", "0", ""},                                                  // blanks, zeros
             {"12", "o'neil", "-0.01", "1000000000.00", "x"},                         // negative, too wide
             {"1234567890", "Jos\xc3\xa9 Mu\xc3\xb1oz", "12.5", "0.00", "\xe2\x98\x83"},
         },
         "RW999999999MAXIMILIANAAAAA000000"
         "9999999999999999999999    zz"},
        {"a state record",
         80,
         {{1, 2, FieldKind::Upper, "RS"},
          {3, 2, FieldKind::Digits, "48"},
          {5, 20, FieldKind::Text, nullptr},
          {25, 15, FieldKind::Cents, nullptr},
          {40, 10, FieldKind::Number, "0"},
          {50, 6, FieldKind::Number, nullptr},
          {56, 11, FieldKind::Cents, nullptr},
          {67, 14, FieldKind::Text, nullptr}},
         {
             {"Twenty letters fills", "9999999999999.99", "999999", "999999999.99", "fourteen chars"},
             {"", "0", "0", "0", ""},
             {"Short", "-123.45", "1234567", "-0.01", "tab\there"},
             {"   leading blanks", "0.01", "7", "0.10", "x"},
         },
         "RS48Twenty letters fills999999999999999000000000099999999999999999fourteen chars"},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixedRecord layout(c.length);
        for (const LayoutField& f : c.fields)
            if (f.fixed || f.kind == FieldKind::Cents) {
                ASSERT_TRUE(write_field(layout, f, f.fixed ? f.fixed : "0"));
            }
        ASSERT_TRUE(layout.refusals().empty());
        // One record begun again for each, as a file's writer keeps one: nothing of the record
        // before may stay.
        FixedRecord begun(1);
        for (std::size_t n = 0; n < c.records.size(); ++n) {
            SCOPED_TRACE(n);
            const std::vector<std::string>& values = c.records[n];
            FixedRecord whole(c.length);
            begun.start_from(layout);
            std::size_t v = 0;
            for (const LayoutField& f : c.fields) {
                if (f.fixed) {
                    EXPECT_TRUE(write_field(whole, f, f.fixed));
                    continue;
                }
                const std::string& value = values.at(v++);
                const bool wrote = write_field(whole, f, value);
                // A zero amount is left as the template holds it.
                if (f.kind == FieldKind::Cents && Decimal::from_text(value).is_zero()) {
                    EXPECT_TRUE(wrote);
                    continue;
                }
                EXPECT_EQ(write_field(begun, f, value), wrote) << f.from;
            }
            ASSERT_EQ(v, values.size());
            EXPECT_EQ(begun.line(), whole.line());
            EXPECT_EQ(begun.line().size(), c.length);
            ASSERT_EQ(begun.refusals().size(), whole.refusals().size());
            for (std::size_t i = 0; i < whole.refusals().size(); ++i) {
                EXPECT_EQ(begun.refusals()[i].from, whole.refusals()[i].from);
                EXPECT_EQ(begun.refusals()[i].width, whole.refusals()[i].width);
                EXPECT_EQ(begun.refusals()[i].value, whole.refusals()[i].value);
                EXPECT_EQ(begun.refusals()[i].why, whole.refusals()[i].why);
            }
            if (n == 0) {
                EXPECT_EQ(begun.line(), c.first_line);
            }
        }
        // The template itself is as it was made.
        for (const LayoutField& f : c.fields)
            if (f.fixed && f.kind == FieldKind::Upper) {
                EXPECT_EQ(layout.field(f.from, f.width), f.fixed);
            }
    }
}

TEST(FixedWidth, ACopiedFieldIsTheOtherRecordsPositionsAsWritten) {
    FixedRecord source(30);
    ASSERT_TRUE(source.upper(1, 15, "Jos\xc3\xa9 o'Neil"));
    ASSERT_TRUE(source.cents(16, 11, Decimal::from_text("-0.00")));
    ASSERT_TRUE(source.text(27, 4, "abcd"));
    FixedRecord r(40);
    ASSERT_TRUE(r.text(1, 5, "RSxyz"));
    EXPECT_TRUE(r.copy(6, 30, source, 1));
    EXPECT_EQ(r.line(), "RSxyzJOSE O'NEIL    00000000000abcd     ");
    EXPECT_TRUE(r.copy(36, 5, source, 26));
    EXPECT_EQ(r.line().substr(35), "0abcd");
    // Past either record's end: nothing copied, the field named.
    EXPECT_FALSE(r.copy(38, 5, source, 1));
    EXPECT_FALSE(r.copy(1, 5, source, 27));
    EXPECT_EQ(r.line(), "RSxyzJOSE O'NEIL    00000000000abcd0abcd");
    ASSERT_EQ(r.refusals().size(), 2u);
    EXPECT_EQ(r.refusals()[0].from, 38);
    EXPECT_TRUE(r.refusals()[0].why.find("outside") != std::string::npos);
}

TEST(FixedWidth, AnAmountAsWrittenIsItsCentsInDollarsWithoutTrailingZeros) {
    struct Case {
        const char* field;
        long long mantissa;
        int scale;
    } const cases[] = {
        {"00000031720", 3172, 1},
        {"00000031725", 31725, 2},
        {"00000010000", 100, 0},
        {"00000000001", 1, 2},
        {"00000000000", 0, 0},
        {"99999999999", 99999999999, 2},
        {"999999999999999", 999999999999999, 2},
        {"123456789012345678", 123456789012345678, 2},
        {"0000000000000000000500", 5, 0},  // wider than a 64-bit count of cents
        {"0000001234-", 0, 0},             // not an amount
        {"     ", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string f = c.field;
        FixedRecord r(f.size() + 4);
        ASSERT_TRUE(r.text(3, static_cast<int>(f.size()), f));
        const Decimal d = r.written_amount(3, static_cast<int>(f.size()));
        EXPECT_EQ(static_cast<long long>(d.mantissa()), c.mantissa);
        EXPECT_EQ(d.scale(), c.scale);
    }
    FixedRecord r(10);
    EXPECT_EQ(r.written_amount(8, 5), Decimal());  // past the record's end
}

}  // namespace
}  // namespace qal
