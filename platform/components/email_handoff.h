#pragma once
// The hand-off file between the e-mail window and the external e-mail client: the company, the
// subject, then per recipient the first and last name, the address, the message, the voucher and
// any further attachments. One element per line, every value XML-escaped (line breaks as
// character references), so no value can open or close an element.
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
std::string HandoffText(const Handoff& handoff);
// Read back; false (with why) when the text is not a whole hand-off file.
bool ParseHandoff(const std::string& text, Handoff& out, std::string* error = nullptr);

}  // namespace qal::components
