#pragma once
// A loopback SMTP server on this machine (tools/local_smtp_server.py on aiosmtpd), started by the
// demo and the e-mail tests: it takes every message and writes it, with the message as Python's
// e-mail reader sees it, into a folder (NNN.eml and NNN.txt, see the script).
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qal::components {

struct LocalSmtpOptions {
    std::string folder;     // where the messages go
    std::string tls;        // "", "implicit" or "starttls"
    std::string cert_file;  // PEM certificate and key of the server when tls is set
    std::string key_file;
    std::string auth;  // "user:password" the server requires; empty: no AUTH
    std::string drop;  // a recipient containing this text makes the server drop the connection
};

// A message as the server wrote it into NNN.txt: a "key<TAB>value" line for each header field
// and each fact the script adds (recipients, AUTH, "attachment" as "name<TAB>path" ...), then a
// line "body" and the text.
struct ReceivedMail {
    std::multimap<std::string, std::string> fields;
    std::string body;
    std::string get(const std::string& key) const;  // the first value of key, or ""
    std::string attachment_name() const;            // of the first attachment
    std::string attachment_path() const;
    static ReceivedMail read(const std::string& path);
};

class LocalSmtpServer {
  public:
    // Started and listening, or nullopt (why in error) when Python, aiosmtpd or the script is missing.
    static std::optional<LocalSmtpServer> start(const LocalSmtpOptions& options,
                                                std::string* error = nullptr);
    LocalSmtpServer(LocalSmtpServer&& other) noexcept;
    LocalSmtpServer& operator=(LocalSmtpServer&&) = delete;
    LocalSmtpServer(const LocalSmtpServer&) = delete;
    ~LocalSmtpServer();

    unsigned port() const { return port_; }
    const std::string& folder() const { return folder_; }
    // The NNN.txt files written so far, in order.
    std::vector<std::string> messages() const;
    // Waits until at least count messages are in; false on timeout.
    bool wait_for(std::size_t count, int milliseconds) const;

    // The Python that has aiosmtpd, or "" when none does.
    static std::string python();
    static std::string script();
    // Writes a test CA and server certificates into folder (ca.pem, server.*, wrong.*).
    static bool make_certificates(const std::string& folder, std::string* error = nullptr);

  private:
    LocalSmtpServer() = default;
    int pid_ = -1;
    int stdin_fd_ = -1;
    unsigned port_ = 0;
    std::string folder_;
};

}  // namespace qal::components
