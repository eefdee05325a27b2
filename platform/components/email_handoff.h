#pragma once
// The hand-off file between the e-mail window and the external e-mail client: the company, the
// subject, then per recipient the first and last name, the address, the message, the voucher and
// any further attachments. One element per line, every value XML-escaped (line breaks as
// character references), so no value can open or close an element. A voucher or attachment path
// XML cannot carry as it is (a file name in another character set) is carried byte for byte in a
// "bytes" attribute, its text the name as it may be read; every other path is the element's text.
#include <string>
#include <vector>

namespace qal::components {

struct HandoffRecipient {
    std::string first, last, address, body, voucher;
    std::vector<std::string> attachments;
};

struct Handoff {
    std::string company;
    std::string subject;
    std::vector<HandoffRecipient> recipients;
};

std::string XmlUnescape(const std::string& text);

// "<Main>", "  <Company>...", "  <Subject>...", a "  <Recipient>" block each, "</Main>"; CR LF ends.
// Empty, with the user's message in refusal, when a name, address, subject or message is not
// proper UTF-8.
std::string HandoffText(const Handoff& handoff, std::string* refusal = nullptr);
// Read back; false (with why) when the text is not a whole hand-off file.
bool ParseHandoff(const std::string& text, Handoff& out, std::string* error = nullptr);

}  // namespace qal::components
