#include "core/MailSettings.h"

#include <filesystem>

#include "core/CompanyKey.h"
#include "core/EmployeeSecrets.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/records/UserSecret.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/secrets.h"
#include "platform/runtime/text.h"

namespace qal::core::mail {

namespace {

std::string user_or_signed_in(const std::string& user) {
    return user.empty() ? clip(UserID.str()) : user;
}

std::string context(const std::string& user) {
    return "UserFile SMTP " + user;
}

bool fetch_user(const std::string& user) {
    USR = UserFileRecord{};
    USR.USERID = user;
    return Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
}

bool fetch_secret(const std::string& user) {
    USEC = UserSecretRecord{};
    USEC.UserID = user;
    if (Access_UserSecret().TryFetch(USEC_KEYUSERID) == data::Level::Benign) return true;
    USEC = UserSecretRecord{};
    USEC.UserID = user;
    return false;
}

}  // namespace

std::string CompanyCAFile() {
    if (DATAPATH.empty()) return {};
    const std::string ini = (std::filesystem::path(DATAPATH) / data::kCompanyIniName).string();
    std::string file = clip(get_ini("Email", "CAFile", "", ini));
    if (file.empty()) return {};
    std::filesystem::path p(file);
    if (p.is_relative()) p = std::filesystem::path(DATAPATH) / p;
    return p.string();
}

SenderSettings ReadSenderSettings(const std::string& who) {
    const std::string user = user_or_signed_in(who);
    SenderSettings s;
    s.ca_file = CompanyCAFile();
    if (!fetch_user(user)) return s;
    s.server = USR.EmailServer.clip();
    s.port = USR.EmailPort ? USR.EmailPort : 25;
    s.user = USR.EmailUserName.clip();
    s.implicit_tls = USR.EmailSSL != 0;
    s.starttls = USR.EmailTLS != 0;
    s.method = USR.EmailSendMethod.clip();
    s.address = USR.EmailAddress.clip();
    if (fetch_secret(user) && !USEC.SMTPSealed.clip().empty()) {
        secrets::KeyError error;
        auto opened = company_key::Open(USEC.SMTPSealed.clip(), context(user), &error);
        if (opened) {
            s.password = opened->clear;
            if (opened->again && PRREADONLY == 0)
                if (const auto sealed = company_key::Seal(opened->clear, context(user))) {
                    USEC.SMTPSealed = *sealed;
                    (void)Access_UserSecret().TryUpdate();  // tried again at the next reading
                }
        } else {
            message((error.text.empty()
                         ? std::string("The mail server password does not open with this company's key.")
                         : error.text) +
                        "|Please enter the mail server password again.",
                    "Email Sending", Icon::Exclamation);
        }
    }
    return s;
}

bool StoreSenderSettings(const SenderSettings& s, const std::string& who) {
    const std::string user = user_or_signed_in(who);
    std::string sealed;
    if (!s.password.empty()) {
        secrets::KeyError error;
        auto v = company_key::Seal(s.password, context(user), &error);
        if (!v) {
            message(error.text + "|The mail server settings were not saved.", "Email Sending",
                    Icon::Exclamation);
            return false;
        }
        sealed = *v;
    }
    if (!fetch_user(user)) {
        message("User " + user + " is not on file.|The mail server settings were not saved.", "Email Sending",
                Icon::Exclamation);
        return false;
    }
    USR.EmailServer = s.server;
    USR.EmailPort = s.port;
    USR.EmailUserName = s.user;
    USR.EmailPassword = "";  // never in clear
    USR.EmailSSL = s.implicit_tls ? 1 : 0;
    USR.EmailTLS = s.starttls ? 1 : 0;
    USR.EmailSendMethod = s.method;
    USR.EmailAddress = s.address;
    if (s.user.size() > 64 || s.server.size() > 80 || s.address.size() > 64) {
        message("A mail server setting is too long to be kept whole.|The settings were not saved.",
                "Email Sending", Icon::Exclamation);
        return false;
    }
    if (Access_UserFile().Update() != data::Level::Benign) return false;
    const bool existed = fetch_secret(user);
    USEC.SMTPSealed = sealed;
    auto& file = Access_UserSecret();
    if (!existed) return sealed.empty() || file.Insert() == data::Level::Benign;
    if (sealed.empty()) return file.Delete() == data::Level::Benign;
    return file.Update() == data::Level::Benign;
}

}  // namespace qal::core::mail
