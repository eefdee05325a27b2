#include "platform/runtime/xml_text.h"

#include <gtest/gtest.h>

namespace qal {
namespace {

TEST(XmlText, OnlyWhatXmlAllowsAndNothingFromBrokenText) {
    struct Case {
        std::string_view given;
        std::optional<std::string> kept;
    } const cases[] = {
        {"a\x01z\x0b\x1f end", "az end"},
        {"tab\there\r\nline", "tab\there\r\nline"},
        {"Jos\xc3\xa9 <&>", "Jos\xc3\xa9 <&>"},
        {"no\xef\xbf\xbfn\xef\xbf\xbe", "non"},  // U+FFFF and U+FFFE
        {"Jos\xc3", std::nullopt},               // a letter cut in two
        {"\xff\xfe", std::nullopt},
        {"\xed\xa0\x80", std::nullopt},  // a surrogate
        {std::string_view("nul\0in", 6), "nulin"},
    };
    for (const Case& c : cases) EXPECT_EQ(xml_text(c.given), c.kept) << c.given;
}

}  // namespace
}  // namespace qal
