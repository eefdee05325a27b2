// The designed earnings layouts: their dictionaries (exact texts, names, captions).
#include <gtest/gtest.h>

#include <set>

#include "core/LayoutDictionaryText.h"
#include "reports/earnings/EarningsLayouts.h"

namespace qal::reports::earnings {
namespace {

struct DictionaryCase {
    const core::EarningsLayoutRow& (*row)();
    std::size_t length;
    std::size_t names;  // besides "CompanyName"
    std::size_t employee_names;
};

TEST(EarningsLayoutDictionaryTest, EachReportsTextHasItsExactLengthAndNamesEachFieldOnce) {
    const DictionaryCase cases[] = {
        {&LocalEarningsLayout, 11582, 253, 158},
        {&StateEarningsLayout, 21828, 439, 158},
        {&FedEarningsLayout, 14210, 329, 158},
        {&EarningsDetailLayout, 13201, 300, 164},
    };
    for (const DictionaryCase& c : cases) {
        const core::EarningsLayoutRow& row = c.row();
        const std::string text = core::EarningsDictionaryText(row);
        EXPECT_EQ(text.size(), c.length) << row.report_type;
        EXPECT_TRUE(text.starts_with("@ProcessedFiles|1|0|" + std::string(row.report_type) + "||"));
        EXPECT_TRUE(text.ends_with("@Others|1|0| ||@Data|2|-1| ||Company Name|5|2|CompanyName|@s50|"));
        const auto fields = core::EarningsLayoutFields(row);
        EXPECT_EQ(fields.size(), c.names) << row.report_type;
        std::set<std::string> unique;
        std::size_t employee = 0;
        for (const auto& f : fields) {
            unique.insert(upper(f.name));
            if (f.name.starts_with("PRE:")) ++employee;
        }
        EXPECT_EQ(unique.size(), fields.size()) << row.report_type;
        EXPECT_EQ(employee, c.employee_names) << row.report_type;
    }
}

TEST(EarningsLayoutDictionaryTest, CaptionsFollowTheNameRuleUnlessTheReportNamesThemOtherwise) {
    const struct {
        const core::EarningsLayoutRow& (*row)();
        std::string_view name, caption;
    } cases[] = {
        {&LocalEarningsLayout, "PRPL:Q1LocalGross", "Q 1 Local Gross"},
        {&LocalEarningsLayout, "PRPL:Q1LocalGrossUser", "Q 1 Local Gross User"},
        {&LocalEarningsLayout, "PRPL:YTDLocalNonTaxableDed", "YTDL ocal Non Taxable Ded"},
        {&LocalEarningsLayout, "PREL:YTDLocalGross", "YTDL ocal Gross"},
        {&LocalEarningsLayout, "PRLO:LocalID", "Locality"},
        {&FedEarningsLayout, "PRE:dYTDFedGross", "d YTDF ed Gross"},
        {&FedEarningsLayout, "PRE:W213a", "W 213 a"},
        {&FedEarningsLayout, "PRE:W213c", "W 213 c"},
        {&FedEarningsLayout, "PRP:YTDNonFUTAUser", "YTDN on FUTAU ser"},
        {&FedEarningsLayout, "PRP:W213aAmount", "W 213 a Amount"},
        {&FedEarningsLayout, "PRP:Q1SSTips", "Q 1 SST ips"},
        {&StateEarningsLayout, "PRES:WTDWCEmployer", "WTDWCE mployer"},
        {&StateEarningsLayout, "PRES:dYTDSDIWage", "d YTDSDIW age"},
        {&StateEarningsLayout, "PRS:LBModFactor", "Experience Modification Factor"},
        {&StateEarningsLayout, "PRE:SSN", "Social Securiy #"},
        {&EarningsDetailLayout, "PRE:SSN", "Social Securiy #"},
        {&EarningsDetailLayout, "PRE:WTDNonSUTA", "WTD Non SUTA"},
        {&EarningsDetailLayout, "PRE:UD10", "User Defined Field 10"},
        {&EarningsDetailLayout, "PRTR:TransID", "Record ID Number"},
        {&EarningsDetailLayout, "PRDET:WCGross", "WCG ross"},
    };
    for (const auto& c : cases) {
        const auto fields = core::EarningsLayoutFields(c.row());
        const auto found =
            std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == c.name; });
        ASSERT_NE(found, fields.end()) << c.name;
        EXPECT_EQ(found->caption, c.caption) << c.name;
    }
}

}  // namespace
}  // namespace qal::reports::earnings
