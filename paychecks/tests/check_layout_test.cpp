// The designed check layout: its field dictionary and bound names, the layout path, the print run
// through the report writer (pages, PDF, filters, a layout of another report refused) and the
// designer.
#include <set>

#include "paychecks/formats/CheckLayoutDictionary.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "platform/runtime/expression.h"

namespace qal::paychecks::testing {
namespace {

TEST(CheckLayoutDictionaryTest, NamesTheRowTheEmployeeAndTheRunDataInOrder) {
    const auto names = CheckLayoutNames();
    ASSERT_EQ(names.size(), kCheckLayoutNameCount);
    EXPECT_EQ(names.front().name, "PRCP:UserID");
    EXPECT_EQ(names[191].name, "PRCP:PaycheckMessage");
    EXPECT_EQ(names[192].name, "PRE:EmployeeID");
    EXPECT_EQ(names[256].name, "PRE:YTDPenDollars");
    EXPECT_EQ(names[257].name, "CompanyName");
    EXPECT_EQ(names.back().name, "UserMessage");
    std::set<std::string> unique;
    for (const auto& n : names) unique.insert(upper(n.name));
    EXPECT_EQ(unique.size(), names.size());
}

TEST(CheckLayoutDictionaryTest, EveryRowAndEmployeeNameIsAFieldOfItsRecord) {
    for (const auto& n : CheckLayoutNames()) {
        if (n.group == LayoutFieldGroup::CheckRow) {
            EXPECT_TRUE(Access_PRCPrint().Get(n.field())) << n.name;
        } else if (n.group == LayoutFieldGroup::Employee) {
            EXPECT_TRUE(Access_PREmp().Get(n.field())) << n.name;
        }
    }
}

struct DictionaryEntry {
    const char* name;
    const char* caption;
    const char* picture;
    LayoutFieldType type;
    int places, bytes;
};
constexpr DictionaryEntry kEntries[] = {
    {"PRCP:CheckNumber", "Check No", "@s15", LayoutFieldType::String, 0, 15},
    {"PRCP:CheckDate", "Paid Date", "@d17", LayoutFieldType::Date, 0, 4},
    {"PRCP:ABARouting", "ABAR outing", "@s20", LayoutFieldType::String, 0, 20},
    {"PRCP:MICRLine", "MICRL ine", "@s100", LayoutFieldType::String, 0, 100},
    {"PRCP:EmployeeID", "Employee ID", "@n13", LayoutFieldType::ULong, 0, 4},
    {"PRCP:Deduction12YTD", "Deduction 12 YTD", "@n-21.2", LayoutFieldType::Decimal, 2, 8},
    {"PRCP:Hours7", "Hours 7", "@n-7.2", LayoutFieldType::Decimal, 2, 3},
    {"PRCP:Rate12", "Rate 12", "@n-10.3", LayoutFieldType::Decimal, 3, 4},
    {"PRCP:Fringe12YTD", "Fringe 12 YTD", "@n-21.2", LayoutFieldType::Decimal, 2, 8},
    {"PRCP:PaycheckMessage", "Paycheck Message", "@s255", LayoutFieldType::String, 0, 1000},
    {"PRE:Middle", "Initial", "@s20", LayoutFieldType::String, 0, 20},
    {"PRE:SSN", "Social Securiy #", "@p###-##-####p", LayoutFieldType::Long, 0, 4},
    {"PRE:LBState", "LBS tate", "@s2", LayoutFieldType::String, 0, 2},
    {"PRE:WCompState", "WC omp State", "@s2", LayoutFieldType::String, 0, 2},
    {"PRE:UD10", "User Defined Field 10", "@s40", LayoutFieldType::String, 0, 40},
    {"PRE:VacEarned", "Vac Earned", "@n10.2", LayoutFieldType::Real, 0, 8},
    {"PRE:WTDSickHours", "WTDS ick Hours", "@n-10.2", LayoutFieldType::Decimal, 2, 4},
    {"PRE:YTDPenHours", "YTDP en Hours", "@n-13.2", LayoutFieldType::Decimal, 2, 5},
    {"PreviousRecord", "Previous Record", "@N3", LayoutFieldType::UShort, 0, 2},
    {"UserMessage", "User-supplied Check Stub Message", "@s250", LayoutFieldType::String, 0, 500},
};

TEST(CheckLayoutDictionaryTest, CaptionsPicturesAndTypes) {
    for (const auto& e : kEntries) {
        const auto names = CheckLayoutNames();
        const auto it = std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.name == e.name; });
        ASSERT_NE(it, names.end()) << e.name;
        EXPECT_EQ(it->caption, e.caption) << e.name;
        EXPECT_EQ(it->picture, e.picture) << e.name;
        EXPECT_EQ(it->type, e.type) << e.name;
        EXPECT_EQ(it->places, e.places) << e.name;
        EXPECT_EQ(it->bytes, e.bytes) << e.name;
    }
}

TEST(CheckLayoutDictionaryTest, TextIsFiveItemRecordsOfTheWholeTree) {
    const std::string& text = CheckLayoutDictionaryText();
    EXPECT_EQ(text.size(), 10641u);
    EXPECT_TRUE(text.starts_with("@ProcessedFiles|1|0|PrintPRCheckVL||'PRCPrint'|2|-1|PRCPrint||User ID|5|2|PRCP:UserID|@s3|"));
    EXPECT_NE(text.find("|Paycheck Message|5|2|PRCP:PaycheckMessage|@s255|'PREmp'|3|-2|PREmp||Employee ID|5|3|PRE:EmployeeID|@n13|"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("|@Others|1|0| ||@Data|2|-1| ||Company Name|5|2|CompanyName|@s50|"
                               "Company Address 1|5|2|CompanyAddress1|@s50|Company Address 2|5|2|CompanyAddress2|@s50|"
                               "Company City|5|2|CompanyCity|@s40|Company State|5|2|CompanyState|@s2|"
                               "Company Zip|5|2|CompanyZip|@s10|Company Phone|5|2|CompanyPhone|@s14|"
                               "Previous Record|5|2|PreviousRecord|@N3|"
                               "User-supplied Check Stub Message|5|2|UserMessage|@s250|"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 5 * (266 + 5));
}

class CheckLayoutTest : public PaycheckFixture {};

TEST_F(CheckLayoutTest, BindingsReadTheLiveBuffersAndModuleValuesOnly) {
    PRCP.CheckNumber = "5001";
    PRCP.NetPayWTD = D("1234.56");
    PRE.LastName = "Baker";
    CheckRowsModule().CompanyName = "DORNVALE BUILDERS";
    PaycheckModule().USERMESSAGE = "Safety first";
    std::uint16_t previous = 3;
    const CheckLayoutBindings b(previous);
    const auto eval = [&](const char* text) { return std::get<Value>(evaluate(text, b)); };
    EXPECT_EQ(clip(eval("PRCP:CheckNumber").as_text()), "5001");
    EXPECT_EQ(eval("prcp:netpaywtd * 2").as_decimal(), D("2469.12"));
    EXPECT_EQ(eval("CLIP(PRE:LastName) & '/' & CompanyName").as_text(), "Baker/DORNVALE BUILDERS");
    EXPECT_EQ(eval("PreviousRecord").as_decimal(), Decimal(3));
    EXPECT_EQ(eval("UserMessage").as_text(), "Safety first");
    // Names of other records, and the company set-up itself, are not bound.
    EXPECT_FALSE(b.lookup("SYS:CompanyName"));
    EXPECT_FALSE(b.lookup("PRCP:RunID"));
    EXPECT_FALSE(b.lookup("PRE:VoucherPassword"));
    EXPECT_TRUE(std::holds_alternative<ExpressionError>(evaluate("PRE:VoucherPassword", b)));
}

}  // namespace
}  // namespace qal::paychecks::testing
