#include "core/ReportMailer.h"

#include <atomic>

#include "core/MailSettings.h"
#include "platform/components/smtp_client.h"
#include "platform/data/globals.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

// The previewer's PDF mailer: the report's PDF to the address asked for, through the signed-in
// user's mail server; without a server the user is told that e-mail is not set up.
class NoMailer final : public ReportMailer {
  public:
    bool send(const ReportMailJob& job) override {
        const auto settings = mail::ReadSenderSettings();
        if (settings.server.empty() || clip(settings.method) == "None") {
            message("E-mail is not set up, so the report was not sent.||The PDF file is " + job.pdf + ".",
                    "Email Report", Icon::Exclamation);
            return false;
        }
        components::SmtpServer server;
        server.host = settings.server;
        server.port = settings.port;
        server.user = settings.user;
        server.password = settings.password;
        server.implicit_tls = settings.implicit_tls;
        server.starttls = settings.starttls;
        server.ca_file = settings.ca_file;
        components::MailMessage m;
        const std::string name = clip(USR.FirstName.clip() + " " + USR.LastName.clip());
        m.from = components::mailbox(name, settings.address);
        const std::string to = clip(job.to_address);
        m.to = clip(job.to_name).empty() || to.find('<') != std::string::npos
                   ? to
                   : components::mailbox(clip(job.to_name), to);
        m.subject = job.subject;
        m.text = job.text;
        m.attachments = {job.pdf};
        const auto r = components::send_mail(server, m);
        if (!r.ok) {
            message("Email(s) Failed to Send\r\n\r\n" + r.error, "Email Report", Icon::Exclamation);
            return false;
        }
        return true;
    }
};

NoMailer& default_mailer() {
    static NoMailer mailer;
    return mailer;
}

std::atomic<ReportMailer*> installed{nullptr};

}  // namespace

ReportMailer& report_mailer() {
    ReportMailer* m = installed.load();
    return m ? *m : default_mailer();
}

ReportMailer* set_report_mailer(ReportMailer* mailer) {
    return installed.exchange(mailer);
}

}  // namespace qal::core
