// The hand-off file the e-mail client reads: written and read back whole; a file cut anywhere or
// damaged is refused without reading past its lines.
#include "platform/components/email_handoff.h"

#include <gtest/gtest.h>

#include <string>

namespace qal::components {
namespace {

Handoff sample() {
    Handoff h;
    h.company = "Demo & Sons";
    h.subject = "Pay <stubs>";
    h.recipients.push_back(
        {"Ann", "O'Brien", "ann@example.com", "Line one\r\nLine two", "/v/Voucher #1.pdf", {}});
    h.recipients.push_back(
        {"Bob", "Baker", "bob@example.com", "Hi", "/v/Voucher #2.pdf", {"/a/w2.pdf", "/a/x.pdf"}});
    return h;
}

TEST(EmailHandoff, ReadBackWhole) {
    Handoff back;
    ASSERT_TRUE(ParseHandoff(HandoffText(sample()), back));
    ASSERT_EQ(back.recipients.size(), 2u);
    EXPECT_EQ(back.company, "Demo & Sons");
    EXPECT_EQ(back.recipients[0].body, "Line one\r\nLine two");
    EXPECT_EQ(back.recipients[1].attachments.size(), 2u);
}

// Every line and every byte as the last one read: whatever the cut, no read goes past the text.
TEST(EmailHandoff, AFileCutAnywhereIsRefused) {
    const std::string whole = HandoffText(sample());
    for (std::size_t cut = 0; cut + 2 < whole.size(); ++cut) {
        Handoff back;
        std::string why;
        EXPECT_FALSE(ParseHandoff(whole.substr(0, cut), back, &why)) << "cut at " << cut;
        EXPECT_FALSE(why.empty());
    }
}

TEST(EmailHandoff, DamagedFilesAreRefused) {
    const char* cases[] = {
        "<Main>\r\n<Company>C</Company>\r\n<Subject>S</Subject>\r\n<Recipient>\r\n",
        "<Main>\r\n<Company>C</Company>\r\n<Subject>S</Subject>\r\n<Recipient>\r\n<First>A</First>\r\n",
        "<Main>\r\n<Company>C</Company>\r\n<Subject>S</Subject>\r\n<Recipient>\r\n</Recipient>\r\n</"
        "Main>\r\n",
        "<Main>\r\n<Company>C</Company>\r\n<Subject>S</Subject>\r\n</Main>\r\n</Main>\r\n",
        "<Main>\r\n<Company>C&#</Company>\r\n<Subject>S&#x;&#99999999999999999999;&</Subject>\r\n<Recipient>",
        "<Main>\r\n<Company></Company>\r\n<Subject><</Subject>\r\n</Main>\r\n",
        "<Main>\r\n<Company>",
        "<Main>",
        "",
        "   \r\n \n",
    };
    for (const char* text : cases) {
        Handoff back;
        EXPECT_FALSE(ParseHandoff(text, back)) << text;
    }
}

}  // namespace
}  // namespace qal::components
