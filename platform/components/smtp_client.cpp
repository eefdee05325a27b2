#include "platform/components/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/runtime/utf8.h"

namespace qal::components {

namespace {

void init_curl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

bool ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A unique token for boundaries and the message id.
std::string token() {
    static std::atomic<unsigned> counter{0};
    static const unsigned long long seed = std::random_device{}();
    std::ostringstream o;
    o << std::hex << seed << "." << std::chrono::steady_clock::now().time_since_epoch().count() << "."
      << counter.fetch_add(1);
    return o.str();
}

std::string rfc_date() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S +0000", &tm);
    return buf;
}

// The text with every line ending made CR LF.
std::string crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

bool needs_qp(std::string_view text) {
    if (!ascii(text)) return true;
    std::size_t line = 0;
    for (char c : text) {
        if (c == '\n')
            line = 0;
        else if (++line > 900)
            return true;
        if (c == '\0') return true;
    }
    return false;
}

std::string content_type_of(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::pair<const char*, const char*> kTypes[] = {
        {".pdf", "application/pdf"}, {".txt", "text/plain"},      {".htm", "text/html"},
        {".html", "text/html"},      {".jpg", "image/jpeg"},      {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},       {".png", "image/png"},       {".bmp", "image/bmp"},
        {".tif", "image/tiff"},      {".tiff", "image/tiff"},     {".csv", "text/csv"},
        {".xml", "application/xml"}, {".zip", "application/zip"},
    };
    for (const auto& [e, t] : kTypes)
        if (ext == e) return t;
    return "application/octet-stream";
}

// A file name fit for a quoted MIME parameter, UTF-8 as the parameter says: a byte of a name in
// another character set is U+FFFD.
std::string safe_file_name(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const long code = next_code_point(name, i);
        if (code < 0)
            append_utf8(out, 0xFFFD);
        else if (code < 0x20 || code == 0x7f || code == '"' || code == '\\')
            out += '_';
        else
            append_utf8(out, static_cast<char32_t>(code));
    }
    return out.empty() ? std::string("attachment") : out;
}

// A MIME parameter: quoted when it is short printable ASCII, else RFC 2231's UTF-8 percent
// encoding, in continuations short enough for a header line (a receiver that reads the name
// raw would show it garbled, and a line past 998 octets may be cut).
std::string mime_parameter(const char* attribute, const std::string& value) {
    const bool plain = value.size() <= 60 && std::all_of(value.begin(), value.end(), [](char c) {
                           const auto u = static_cast<unsigned char>(c);
                           return u >= 0x20 && u < 0x7f;
                       });
    if (plain) return std::string(attribute) + "=\"" + value + "\"";
    static constexpr std::string_view kAttrChars = "!#$&+-.^_`|~";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::vector<std::string> pieces(1);
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        std::string e;
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            kAttrChars.find(c) != std::string_view::npos) {
            e = std::string(1, c);
        } else {
            e = {'%', kHex[u >> 4], kHex[u & 0xF]};
        }
        if (pieces.back().size() + e.size() > 50) pieces.emplace_back();
        pieces.back() += e;
    }
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += ";\r\n ";
        out +=
            std::string(attribute) + "*" + std::to_string(i) + "*=" + (i == 0 ? "UTF-8''" : "") + pieces[i];
    }
    return out;
}

std::string wrap76(const std::string& b64) {
    std::string out;
    for (std::size_t i = 0; i < b64.size(); i += 76) {
        out.append(b64, i, 76);
        out += "\r\n";
    }
    return out;
}

struct Upload {
    const std::string* data;
    std::size_t pos = 0;
};

size_t read_upload(char* buffer, size_t size, size_t items, void* user) {
    auto* u = static_cast<Upload*>(user);
    const std::size_t room = size * items;
    const std::size_t n = std::min(room, u->data->size() - u->pos);
    if (n) std::memcpy(buffer, u->data->data() + u->pos, n);
    u->pos += n;
    return n;
}

// Control characters as blanks.
std::string without_controls(std::string_view text) {
    std::string clean;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        clean += (u < 0x20 || u == 0x7f) ? ' ' : c;
    }
    return clean;
}

// The text as UTF-8 encoded words of at most 45 bytes of text each, never splitting a character.
std::string encoded_words(const std::string& clean, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < clean.size();) {
        std::size_t n = std::min<std::size_t>(45, clean.size() - i);
        while (i + n < clean.size() && (static_cast<unsigned char>(clean[i + n]) & 0xC0) == 0x80) --n;
        if (n == 0) n = std::min<std::size_t>(45, clean.size() - i);
        if (!out.empty()) out += separator;
        out += "=?UTF-8?B?" + base64_encode(std::string_view(clean).substr(i, n)) + "?=";
        i += n;
    }
    return out;
}

// One part of a list, "name <address>" or a bare address.
Mailbox parse_mailbox(std::string_view part) {
    Mailbox m;
    bool quoted = false;
    std::size_t lt = std::string_view::npos;
    std::string name;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (quoted && c == '\\' && i + 1 < part.size()) {
            name += part[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '<' && !quoted) {
            lt = i;
            break;
        } else {
            name += c;
        }
    }
    if (lt == std::string_view::npos) {
        m.address = trim(part);
        return m;
    }
    const auto gt = part.find('>', lt + 1);
    m.name = trim(name);
    m.address = trim(part.substr(lt + 1, (gt == std::string_view::npos ? part.size() : gt) - lt - 1));
    return m;
}

bool plain_word_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("!#$%&'*+-/=?^_`{|}~ ", c) != nullptr;
}

}  // namespace

std::vector<Mailbox> parse_address_list(std::string_view list) {
    std::vector<Mailbox> out;
    std::size_t start = 0;
    bool inside = false, quoted = false;
    for (std::size_t i = 0; i <= list.size(); ++i) {
        const char c = i < list.size() ? list[i] : ',';
        if (quoted && c == '\\' && i + 1 < list.size()) {
            ++i;  // the escaped character counts as text
            continue;
        }
        if (c == '"' && !inside) quoted = !quoted;
        if (c == '<' && !quoted) inside = true;
        if (c == '>') inside = false;
        if (((c == ',' || c == ';') && !inside && !quoted) || i >= list.size()) {
            Mailbox m = parse_mailbox(list.substr(start, std::min(i, list.size()) - start));
            if (!m.address.empty()) out.push_back(std::move(m));
            start = i + 1;
        }
    }
    return out;
}

std::vector<std::string> envelope_addresses(std::string_view list) {
    std::vector<std::string> out;
    for (auto& m : parse_address_list(list)) out.push_back(std::move(m.address));
    return out;
}

std::string mailbox(std::string_view name, std::string_view address) {
    const std::string bare = trim(without_controls(address));
    const std::string clean = trim(without_controls(name));
    if (clean.empty()) return bare;
    std::string phrase;
    if (!ascii(clean)) {
        phrase = encoded_words(clean, " ");
    } else if (std::all_of(clean.begin(), clean.end(), plain_word_char)) {
        phrase = clean;
    } else {
        phrase = "\"";
        for (char c : clean) {
            if (c == '"' || c == '\\') phrase += '\\';
            phrase += c;
        }
        phrase += '"';
    }
    return phrase + " <" + bare + ">";
}

std::string address_header(std::string_view list) {
    std::string out;
    for (const auto& m : parse_address_list(list))
        out += (out.empty() ? "" : ", ") + mailbox(m.name, m.address);
    return out;
}

std::string base64_encode(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string quoted_printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string lines = crlf(text);
    std::string out;
    std::size_t column = 0;
    auto put = [&](const std::string& piece) {
        if (column + piece.size() > 75) {
            out += "=\r\n";
            column = 0;
        }
        out += piece;
        column += piece.size();
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto c = static_cast<unsigned char>(lines[i]);
        if (c == '\r' && i + 1 < lines.size() && lines[i + 1] == '\n') {
            out += "\r\n";
            column = 0;
            ++i;
            continue;
        }
        const bool line_end = i + 1 == lines.size() || lines[i + 1] == '\r';
        const bool plain =
            (c >= 33 && c <= 126 && c != '=') || (c == ' ' && !line_end) || (c == '\t' && !line_end);
        // A "." alone at the start of a line is encoded too, so no relay can mistake it.
        if (plain && !(c == '.' && column == 0)) {
            put(std::string(1, static_cast<char>(c)));
        } else {
            put(std::string{'=', kHex[c >> 4], kHex[c & 15]});
        }
    }
    return out;
}

std::string header_value(std::string_view text) {
    const std::string clean = without_controls(text);
    return ascii(clean) ? clean : encoded_words(clean, "\r\n ");
}

bool build_mime(const MailMessage& m, std::string& out, std::string& error) {
    std::ostringstream o;
    o << "Date: " << rfc_date() << "\r\n";
    o << "From: " << address_header(m.from) << "\r\n";
    o << "To: " << address_header(m.to) << "\r\n";
    if (!trim(m.cc).empty()) o << "Cc: " << address_header(m.cc) << "\r\n";
    o << "Subject: " << header_value(m.subject) << "\r\n";
    std::string domain = "localhost";
    if (const auto from = envelope_addresses(m.from); !from.empty()) {
        const auto at = from.front().rfind('@');
        if (at != std::string::npos) domain = from.front().substr(at + 1);
    }
    o << "Message-ID: <" << token() << "@" << header_value(domain) << ">\r\n";
    o << "MIME-Version: 1.0\r\n";

    const bool qp_text = m.text_encoding == "quoted-printable" || needs_qp(m.text);
    auto text_part = [&](std::ostringstream& s) {
        s << "Content-Type: text/plain; charset=UTF-8\r\n";
        if (qp_text)
            s << "Content-Transfer-Encoding: quoted-printable\r\n\r\n" << quoted_printable(m.text) << "\r\n";
        else
            s << "Content-Transfer-Encoding: 7bit\r\n\r\n" << crlf(m.text) << "\r\n";
    };
    auto body_part = [&](std::ostringstream& s) {
        if (m.html.empty()) {
            text_part(s);
            return;
        }
        const std::string b = "alt_" + token();
        s << "Content-Type: multipart/alternative; boundary=\"" << b << "\"\r\n\r\n";
        s << "--" << b << "\r\n";
        text_part(s);
        s << "--" << b << "\r\n";
        s << "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
          << quoted_printable(m.html) << "\r\n";
        s << "--" << b << "--\r\n";
    };

    if (m.attachments.empty()) {
        body_part(o);
    } else {
        const std::string b = "mix_" + token();
        o << "Content-Type: multipart/mixed; boundary=\"" << b << "\"\r\n\r\n";
        o << "This is a multi-part message in MIME format.\r\n";
        o << "--" << b << "\r\n";
        body_part(o);
        for (const auto& path : m.attachments) {
            std::ifstream in(path, std::ios::binary);
            if (!in || std::filesystem::is_directory(path)) {
                error = "The attachment " + path + " cannot be read.";
                return false;
            }
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (in.bad()) {
                error = "The attachment " + path + " cannot be read.";
                return false;
            }
            const std::string name = safe_file_name(path);
            o << "--" << b << "\r\n";
            o << "Content-Type: " << content_type_of(path) << ";\r\n " << mime_parameter("name", name)
              << "\r\n";
            o << "Content-Transfer-Encoding: base64\r\n";
            o << "Content-Disposition: attachment;\r\n " << mime_parameter("filename", name) << "\r\n\r\n";
            o << wrap76(base64_encode(bytes));
        }
        o << "--" << b << "--\r\n";
    }
    out = o.str();
    return true;
}

SmtpResult send_mail(const SmtpServer& server, const MailMessage& message) {
    SmtpResult result;
    if (trim(server.host).empty()) {
        result.error = "No mail server is set up.";
        return result;
    }
    const auto from = envelope_addresses(message.from);
    if (from.size() != 1) {
        result.error = "The sender's address \"" + message.from + "\" is not one e-mail address.";
        return result;
    }
    std::vector<std::string> rcpt = envelope_addresses(message.to);
    for (const auto* list : {&message.cc, &message.bcc})
        for (auto& a : envelope_addresses(*list)) rcpt.push_back(std::move(a));
    if (rcpt.empty()) {
        result.error = "The message has no recipient.";
        return result;
    }
    for (const auto& a : rcpt) {
        if (a.find_first_of("\r\n<>") != std::string::npos || a.find('@') == std::string::npos) {
            result.error = "\"" + a + "\" is not an e-mail address.";
            return result;
        }
    }
    std::string mime;
    if (!build_mime(message, mime, result.error)) return result;

    init_curl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = "The mail connection could not be prepared.";
        return result;
    }
    CURL* c = curl.get();
    const std::string url = std::string(server.implicit_tls ? "smtps://" : "smtp://") + trim(server.host) +
                            ":" +
                            std::to_string(server.port ? server.port : (server.implicit_tls ? 465u : 25u));
    curl_slist* raw = nullptr;
    for (const auto& a : rcpt) raw = curl_slist_append(raw, ("<" + a + ">").c_str());
    std::unique_ptr<curl_slist, ListDeleter> recipients(raw);
    const std::string mail_from = "<" + from.front() + ">";
    Upload upload{&mime};
    char error_buffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, server.connect_timeout_seconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, server.timeout_seconds);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_buffer);
    // The certificate is always checked: the name and a trusted issuer.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trim(server.ca_file).empty()) curl_easy_setopt(c, CURLOPT_CAINFO, server.ca_file.c_str());
    if (server.starttls && !server.implicit_tls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!server.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, server.password.c_str());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mail_from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &read_upload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mime.size()));

    const CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK) {
        result.ok = true;
        return result;
    }
    long response = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response);
    result.error = error_buffer[0] ? std::string(error_buffer) : std::string(curl_easy_strerror(rc));
    if (response) result.error += " (server reply " + std::to_string(response) + ")";
    return result;
}

}  // namespace qal::components
