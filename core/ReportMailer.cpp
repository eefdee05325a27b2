#include "core/ReportMailer.h"

#include <atomic>

#include "platform/runtime/message.h"

namespace qal::core {

namespace {

class NoMailer final : public ReportMailer {
  public:
    bool send(const ReportMailJob& job) override {
        message("E-mail is not set up, so the report was not sent.||The PDF file is " + job.pdf + ".",
                "Email Report", Icon::Exclamation);
        return false;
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
