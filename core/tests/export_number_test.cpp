#include "core/ExportNumber.h"

#include <gtest/gtest.h>

#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::core::test {
namespace {

struct Case {
    const char* value;
    const char* picture;
    const char* cell;
};

// Figures that fit read as the printed field shows them; the rest are whole in the same form.
constexpr Case kCases[] = {
    {"1234.5", "@n-11.2", "1,234.50"},
    {"-1234.5", "@n-11.2", "-1,234.50"},
    {"0", "@n-11.2", "0.00"},
    {"0", "@n-18.2b", ""},
    {"0", "@n-19.2b", ""},
    {"999999.99", "@n-10.2", "999,999.99"},
    {"1000000", "@n-10.2", "1,000,000.00"},
    {"832000", "@n-7.2", "832,000.00"},
    {"22900000", "@n-11.2", "22,900,000.00"},
    {"-22900000", "@n-11.2", "-22,900,000.00"},
    {"-1234567.89", "@n(10.2)", "(1,234,567.89)"},
    {"12345678", "@n$10.2", "$12,345,678.00"},
    {"123456.789", "@n-8.2~%~", "123,456.79%"},
    {"2500000", "@n-10.2b", "2,500,000.00"},
    {"1234.5678", "@n-10.4", "1,234.5678"},
    {"123456.5678", "@n-10.4", "123,456.5678"},
};

TEST(ExportNumber, CellsCarryTheWholeFigure) {
    for (const Case& c : kCases) {
        const Decimal v = Decimal::from_text(c.value);
        EXPECT_EQ(export_number(v, c.picture), c.cell) << c.value << " in " << c.picture;
        // A figure that fits gives what the picture gives, trimmed.
        if (fits_picture(v, c.picture)) {
            EXPECT_EQ(export_number(v, c.picture), trim(format(v, c.picture)));
        }
    }
}

TEST(ExportNumber, WholeNumbers) {
    EXPECT_EQ(export_number(1234567, "@n_7"), "1234567");
    EXPECT_EQ(export_number(123456789, "@n_7"), "123456789");
    EXPECT_EQ(export_number(42, "@n6"), "42");
    EXPECT_EQ(export_number(12345678, "@n6"), "12,345,678");
    EXPECT_EQ(export_number(std::int64_t{0}, "@n7b"), "");
    EXPECT_EQ(export_number(9876543, "@n7b"), "9,876,543");
}

TEST(ExportNumber, RealFieldsRoundAsTheFieldShowsThem) {
    EXPECT_EQ(export_number(12.345, "@n-7.3"), "12.345");
    EXPECT_EQ(export_number(1234567.891, "@n-10.2"), "1,234,567.89");
}

}  // namespace
}  // namespace qal::core::test
