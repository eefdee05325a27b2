// The shared module's field editors: date keys, phone numbers and postal codes.
#include <gtest/gtest.h>

#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/field_editors.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

namespace key = framework::key;

struct DateCase {
    int keycode;
    Day from;
    Day expected;
    const char* what;
};

TEST(FieldEditors, DateKeysTable) {
    const Day wed = make_date(1, 15, 2025);  // a Wednesday
    ASSERT_EQ(weekday(wed), 3);
    const DateCase cases[] = {
        {0xBB, wed, make_date(1, 16, 2025), "="},
        {key::Shift + 0xBB, wed, make_date(1, 16, 2025), "+"},
        {0x6B, wed, make_date(1, 16, 2025), "keypad +"},
        {0xBD, wed, make_date(1, 14, 2025), "-"},
        {key::Shift + 0xBD, wed, make_date(1, 14, 2025), "_"},
        {0x6D, wed, make_date(1, 14, 2025), "keypad -"},
        {key::Apostrophe, wed, make_date(1, 22, 2025), "'"},
        {0xBA, wed, make_date(1, 8, 2025), ";"},
        {0xDD, make_date(1, 31, 2025), make_date(2, 28, 2025), "] keeps the month's last day"},
        {0xDB, make_date(3, 31, 2024), make_date(2, 29, 2024), "[ into a leap February"},
        {0xDB, make_date(1, 10, 2025), make_date(12, 10, 2024), "[ into the year before"},
        {'M', wed, make_date(1, 1, 2025), "M"},
        {'H', make_date(2, 3, 2024), make_date(2, 29, 2024), "H"},
        {'W', wed, make_date(1, 12, 2025), "W"},
        {'K', wed, make_date(1, 18, 2025), "K"},
        {'Y', wed, make_date(1, 1, 2025), "Y"},
        {key::Shift + 'Y', wed, make_date(1, 1, 2025), "Y with Shift"},
        {'D', wed, make_date(12, 31, 2025), "D"},
        {'Q', wed, wed, "another key"},
        {key::Ctrl + 'M', wed, wed, "Ctrl"},
        {0xBB, kLastDay, kLastDay, "past the last date"},
    };
    for (const auto& c : cases) EXPECT_EQ(edit_date(c.keycode, c.from), c.expected) << c.what;
    EXPECT_EQ(edit_date('T', wed), today());
    EXPECT_EQ(edit_date(0xBB, 0), today() + 1);  // a blank date counts from today
}

TEST(FieldEditors, PhoneNumbersTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"5551234567", "(555) 123-4567"},
        {"555.123.4567", "(555) 123-4567"},
        {"1-555-123-4567", "(555) 123-4567"},
        {" 1234567 ", "123-4567"},
        {"555-1234 x12", "555-1234 x12"},
        {"+44 20 7946 0958", "+44 20 7946 0958"},
        {"", ""},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(edit_phone_number(typed), shown) << typed;
}

TEST(FieldEditors, PostalCodesTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"123456789", "12345-6789"}, {"12345-6789", "12345-6789"}, {"12345", "12345"}, {"k1a0b1", "K1A 0B1"},
        {"K1A 0B1", "K1A 0B1"},      {"SW1A 1AA", "SW1A 1AA"},     {" 1234 ", "1234"},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(edit_zip_code(typed), shown) << typed;
}

TEST(FieldEditors, CalledByName) {
    register_stand_ins();
    auto& t = ProcedureTable::instance();
    const Day wed = make_date(1, 15, 2025);
    const std::vector<Value> date_args{Value(static_cast<long long>(wed)), Value(std::to_string('M'))};
    EXPECT_EQ(std::get<Value>(t.call("EDITDATE", date_args)).as_int(), make_date(1, 1, 2025));
    const std::vector<Value> phone{Value("5551234567")};
    EXPECT_EQ(std::get<Value>(t.call("EDITPHONENUM", phone)).as_text(), "(555) 123-4567");
    const std::vector<Value> zip{Value("123456789")};
    EXPECT_EQ(std::get<Value>(t.call("EDITZIPCODE", zip)).as_text(), "12345-6789");
}

}  // namespace
}  // namespace qal::siblings
