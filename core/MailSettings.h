#pragma once
// The signed-in user's mail-server settings, kept in the user's UserFile row (server, port, user
// name, the two TLS switches, the sending method, the user's own address). The password is never
// kept there in clear: it is sealed under the company's key (the voucher passwords' key) in the
// user's UserSecret row, and USR:EmailPassword stays blank. Names and passwords are kept and given
// whole. A company may name its own CA bundle for the mail server's certificate: key "CAFile" in
// section "Email" of the company's qalpr.ini (a name without a folder is taken in the data folder).
#include <cstdint>
#include <string>

namespace qal::core::mail {

struct SenderSettings {
    std::string server;
    std::uint16_t port = 25;
    std::string user;
    std::string password;
    bool implicit_tls = false;
    bool starttls = false;
    std::string method;   // "None": the external e-mail client; anything else SMTP
    std::string address;  // the user's own e-mail address
    std::string ca_file;  // the company's CA bundle, "" for the system's store
};

// The settings of the user (UserID when empty); a password that cannot be opened reads blank
// after the user was told why.
SenderSettings ReadSenderSettings(const std::string& user = {});
// Stores them in the user's row, the password sealed; false after a message.
bool StoreSenderSettings(const SenderSettings& settings, const std::string& user = {});
std::string CompanyCAFile();

}  // namespace qal::core::mail
