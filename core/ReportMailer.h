#pragma once
// Where a report run sends its PDF by e-mail (the previewer's PDF mailer). The suite's e-mail
// stand-in plugs in here; until then the user is told that e-mail is not set up. The e-mail
// fields a run reads are the suite's MM globals (platform/data/globals.h).
#include <string>

namespace qal::core {

struct ReportMailJob {
    std::string pdf;
    std::string to_address;
    std::string to_name;
    std::string subject;
    std::string text;  // the user's stored message text
};

class ReportMailer {
  public:
    virtual ~ReportMailer() = default;
    // True when the mail went out; otherwise the user has been told why.
    virtual bool send(const ReportMailJob& job) = 0;
};

// The process's mailer. Installing null puts the default back; answers the one replaced.
ReportMailer& report_mailer();
ReportMailer* set_report_mailer(ReportMailer* mailer);

}  // namespace qal::core
