#include "platform/siblings/employee_mail.h"

#include <cstdio>

#include "platform/data/globals.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/sibling_window.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

// The envelope and label printer of the shared module, on the owner and record in ReportFilter. A
// "Custom" record carries its address at fixed places: two lines of 50 (each followed by 50
// blanks), then city (50), state (2) and ZIP (10).
class BrowseEnvelope final : public SiblingWindow {
  public:
    BrowseEnvelope() : SiblingWindow("BROWSEENVELOPE", "Print Envelopes and Labels") {
        const std::string record = ReportFilter.str();
        if (record.rfind("Custom", 0) != 0) {
            window_.add(framework::ControlKind::String, "?ADDRESSEE", ReportFilter.clip());
            return;
        }
        auto piece = [&record](std::size_t at, std::size_t width) {
            return at < record.size() ? clip(record.substr(at, width)) : std::string();
        };
        window_.add(framework::ControlKind::String, "?ADDRESSEE", piece(10, 50));
        window_.add(framework::ControlKind::String, "?ADDRESS2", piece(110, 50));
        window_.add(framework::ControlKind::String, "?CITYSTATEZIP",
                    piece(210, 50) + ", " + piece(260, 2) + " " + piece(262, 10));
    }
};

// The shared module's message composer, addressed from ReportFilter.
class SendEmailMessage final : public SiblingWindow {
  public:
    SendEmailMessage() : SiblingWindow("SENDEMAILMESSAGE", "Send an Email Message") {
        std::string to = ReportFilter.clip();
        if (to.rfind("Email to ", 0) == 0) to = to.substr(9);
        window_.add(framework::ControlKind::String, "?TO", to);
    }
};

Value send_via_email_client(std::span<const Value> args) {
    const std::string address = args.empty() ? std::string() : clip(args[0].as_text());
    if (address.find('@') == std::string::npos) return Value(0);
    const auto r = open_document(mailto_link(address));
    if (!r.ok()) {
        message("Unable to start the e-mail program.|" + r.message, "Email", Icon::Exclamation);
        return Value(0);
    }
    return Value(1);
}

}  // namespace

std::string mailto_link(const std::string& address) {
    std::string link = "mailto:";
    for (unsigned char c : address) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '@' || c == '.' || c == '-' || c == '_' || c == '+';
        if (plain) {
            link += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            link += escaped;
        }
    }
    return link;
}

void register_employee_mail() {
    auto& table = ProcedureTable::instance();
    table.add({"BROWSEENVELOPE", ProcedureKind::Window, "", &run_stand_in<BrowseEnvelope>});
    table.add({"SENDEMAILMESSAGE", ProcedureKind::Window, "", &run_stand_in<SendEmailMessage>});
    table.add({"SENDVIAEMAILCLIENT", ProcedureKind::Function, "(STRING,STRING)", &send_via_email_client});
}

}  // namespace qal::siblings
