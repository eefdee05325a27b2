#pragma once
// One e-mail message sent through an SMTP server on libcurl: implicit TLS ("smtps") or STARTTLS,
// AUTH when the server offers it and a user name is given, a MIME message with a plain text part,
// an optional quoted-printable HTML part and base64 attachments. The server's certificate is always
// checked, name and issuer, against the system's store or the CA file named; there is no way to
// switch the check off.
#include <string>
#include <string_view>
#include <vector>

namespace qal::components {

struct SmtpServer {
    std::string host;
    unsigned port = 25;
    std::string user;
    std::string password;
    bool implicit_tls = false;  // TLS from the first byte (usually port 465)
    bool starttls = false;      // plain connection upgraded before anything is said (required)
    std::string ca_file;        // PEM bundle of the company's own CA; empty: the system's store
    long connect_timeout_seconds = 20;
    long timeout_seconds = 120;
};

struct MailMessage {
    std::string from;  // "Name <address>" or a bare address
    std::string to;    // one or more, separated by "," or ";"
    std::string cc;
    std::string bcc;  // envelope only, never a header
    std::string subject;
    std::string text;                      // the plain text body
    std::string html;                      // optional HTML alternative
    std::vector<std::string> attachments;  // full paths
    std::string text_encoding = "7bit";    // "7bit" or "quoted-printable"; 7bit falls back to QP when it must
};

struct SmtpResult {
    bool ok = false;
    std::string error;  // what went wrong, in words
};

// One recipient of an address list: the display name as meant (unquoted, unescaped) and the address.
struct Mailbox {
    std::string name;
    std::string address;
};

// The mailboxes of a list: "\"Smith, Ann\" <a@x.com>, c@y.org" gives {"Smith, Ann", "a@x.com"} and
// {"", "c@y.org"}. Separators (",", ";") and angle brackets inside a quoted name do not count; a
// backslash in a quoted name keeps the next character. A part without angle brackets is the address
// itself (trimmed); empty parts are dropped.
std::vector<Mailbox> parse_address_list(std::string_view list);
// The bare addresses of the list, in order.
std::vector<std::string> envelope_addresses(std::string_view list);

// One mailbox as an address header writes it, whatever the name holds: a name of plain words as it
// is, any other as a quoted string with quotes and backslashes escaped, one with non-ASCII letters
// as RFC 2047 UTF-8 words; control characters (line breaks among them) become blanks. No name: the
// bare address.
std::string mailbox(std::string_view name, std::string_view address);
// An address list made header-safe: each mailbox of parse_address_list written by mailbox().
std::string address_header(std::string_view list);

std::string base64_encode(std::string_view bytes);
// Soft line breaks at 76 characters; CR LF line ends kept as hard breaks.
std::string quoted_printable(std::string_view text);
// A header value: control characters (CR, LF among them) become blanks, so no value can add a
// header; non-ASCII text is encoded as RFC 2047 UTF-8 words.
std::string header_value(std::string_view text);

// The whole message as sent (headers, body, attachments). False (with error) when an attachment
// cannot be read.
bool build_mime(const MailMessage& message, std::string& out, std::string& error);

// Sends one message over its own connection and answers whether the server took it.
SmtpResult send_mail(const SmtpServer& server, const MailMessage& message);

}  // namespace qal::components
