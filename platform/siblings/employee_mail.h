#pragma once
// The shared module's envelope printing and e-mail of an employee: BROWSEENVELOPE (owner type
// padded to 10 characters + the id in ReportFilter), SENDEMAILMESSAGE ("Email to Name <address>"
// in ReportFilter) and SENDVIAEMAILCLIENT(address, name), which hands a new message to the
// desktop's mail program.
#include <string>

namespace qal::siblings {

// "mailto:" + the address with every character outside the address alphabet escaped, so the
// address can never carry a subject, a body or a second recipient.
std::string mailto_link(const std::string& address);

}  // namespace qal::siblings
