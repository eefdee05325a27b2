// The SMTP sender against a real server on the loopback: plain, implicit TLS and STARTTLS with
// the company's CA, AUTH with long credentials, attachments and HTML, refused certificates, a
// dropped connection, and the queued sender with its callbacks.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/components/local_smtp_server.h"
#include "platform/components/net_email_send.h"
#include "platform/components/smtp_client.h"
#include "platform/runtime/launch.h"
#include "testing/temp_folder.h"

namespace qal::components {
namespace {

using Received = ReceivedMail;

class SmtpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (LocalSmtpServer::python().empty())
            GTEST_SKIP() << "python3-aiosmtpd is not installed (scripts/setup.sh)";
        certs_ = (folder_ / "certs").string();
        std::string error;
        ASSERT_TRUE(LocalSmtpServer::make_certificates(certs_, &error)) << error;
    }

    LocalSmtpServer start(LocalSmtpOptions o, const std::string& name = "out") {
        o.folder = (folder_ / name).string();
        if (!o.tls.empty() && o.cert_file.empty()) {
            o.cert_file = certs_ + "/server.pem";
            o.key_file = certs_ + "/server.key";
        }
        std::string error;
        auto s = LocalSmtpServer::start(o, &error);
        if (!s) throw std::runtime_error(error);
        return std::move(*s);
    }

    SmtpServer server_for(const LocalSmtpServer& s, bool implicit = false, bool starttls = false) {
        SmtpServer v;
        v.host = "localhost";
        v.port = s.port();
        v.implicit_tls = implicit;
        v.starttls = starttls;
        v.ca_file = certs_ + "/ca.pem";
        v.timeout_seconds = 20;
        return v;
    }

    MailMessage message(const std::string& to = "Ann Smith <ann@example.com>") {
        MailMessage m;
        m.from = "Payroll Office <payroll@example.com>";
        m.to = to;
        m.subject = "Direct Deposit Pay Voucher #1001 from Test Co";
        m.text = "Ann,\r\n\r\nYour voucher is attached.\r\n.\r\nRegards,";
        return m;
    }

    static LocalSmtpOptions options(std::string tls, std::string auth = {}, std::string drop = {},
                                    std::string cert = {}, std::string key = {}) {
        LocalSmtpOptions o;
        o.tls = std::move(tls);
        o.auth = std::move(auth);
        o.drop = std::move(drop);
        o.cert_file = std::move(cert);
        o.key_file = std::move(key);
        return o;
    }

    qal::testing::TempFolder folder_;
    std::string certs_;
};

TEST_F(SmtpClientTest, PlainMessageWithAttachmentAndHtmlArrivesWhole) {
    auto server = start({});
    const std::string pdf = (folder_ / "Voucher #1001.pdf").string();
    std::ofstream(pdf, std::ios::binary) << "%PDF-1.4\n\x01\x02\xff binary\n%%EOF\n";
    MailMessage m = message();
    m.cc = "boss@example.com";
    m.bcc = "audit@example.com";
    m.html =
        "<p>Caf\xc3\xa9 = 100% line that is long enough to be folded by the quoted printable encoder, "
        "surely longer than seventy-six characters</p>";
    m.attachments = {pdf};
    const auto r = send_mail(server_for(server), m);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(server.wait_for(1, 10000));
    const auto got = Received::read(server.messages().at(0));
    EXPECT_EQ(got.get("to"), "Ann Smith <ann@example.com>");
    EXPECT_EQ(got.get("subject"), m.subject);
    EXPECT_EQ(got.get("cc"), "boss@example.com");
    EXPECT_EQ(got.fields.count("rcpt"), 3u);  // To, Cc and the blind copy
    EXPECT_EQ(got.fields.find("bcc"), got.fields.end());
    EXPECT_NE(got.body.find("Your voucher is attached.\n.\nRegards,"), std::string::npos) << got.body;
    EXPECT_NE(got.get("html").find("Caf\xc3\xa9 = 100% line"), std::string::npos);
    const auto att = got.get("attachment");
    ASSERT_EQ(att.substr(0, att.find('\t')), "Voucher #1001.pdf");
    std::ifstream sent(att.substr(att.find('\t') + 1), std::ios::binary), orig(pdf, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sent), {}),
              std::string(std::istreambuf_iterator<char>(orig), {}));
}

// Attachment names beyond short ASCII go as RFC 2231 parameters in continuations: a receiver
// reads every name back whole, and no header line carries raw UTF-8 or passes 78 characters.
TEST_F(SmtpClientTest, AttachmentNamesOfAnyLengthAndLetterArriveWhole) {
    auto server = start({});
    const std::vector<std::string> names = {
        "Voucher #1001.pdf", "Paie No\xc3\xabl 12-2026.pdf",
        "\xc3\x9c"
        "berweisung M\xc3\xa4rz 2026 Mar\xc3\xad"
        "a N\xc3\xba\xc3\xb1"
        "ez-Alvarez Lohnabrechnung und "
        "Gehaltsnachweis f\xc3\xbcr Dezember (Kopie 100%; \"final\").pdf",
        "A plain ASCII name that is far longer than sixty characters, for the folding rule.pdf"};
    MailMessage m = message();
    for (const auto& n : names) {
        const std::string path = (folder_ / n).string();
        std::ofstream(path, std::ios::binary) << "%PDF-1.4\n" << n << "\n%%EOF\n";
        m.attachments.push_back(path);
    }
    const auto r = send_mail(server_for(server), m);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(server.wait_for(1, 10000));
    const std::string summary = server.messages().at(0);
    const auto got = Received::read(summary);
    std::vector<std::string> arrived;
    for (auto [it, end] = got.fields.equal_range("attachment"); it != end; ++it)
        arrived.push_back(it->second.substr(0, it->second.find('\t')));
    std::vector<std::string> expected = names;
    expected[2].replace(expected[2].find('"'), 1, "_");  // a quote or backslash never reaches a name
    expected[2].replace(expected[2].find('"'), 1, "_");
    EXPECT_EQ(arrived, expected);
    std::ifstream eml(summary.substr(0, summary.rfind('.')) + ".eml", std::ios::binary);
    ASSERT_TRUE(eml);
    std::string line;
    bool in_headers = true;
    while (std::getline(eml, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("--")) in_headers = true;
        if (line.empty()) in_headers = false;
        if (!in_headers) continue;
        EXPECT_LE(line.size(), 78u) << line;
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) << line;
    }
}

TEST_F(SmtpClientTest, TlsBothWaysWithTheCompanysCaAndLongCredentialsPassedWhole) {
    const std::string user = "payroll.department.mailbox.user@long-domain-name-example.com";  // over 60
    const std::string password = "a-password-much-longer-than-twenty-characters!";
    for (const char* mode : {"implicit", "starttls"}) {
        auto server = start(options(mode, user + ":" + password), mode);
        SmtpServer s = server_for(server, std::string(mode) == "implicit", std::string(mode) == "starttls");
        s.user = user;
        s.password = password;
        const auto r = send_mail(s, message());
        ASSERT_TRUE(r.ok) << mode << ": " << r.error;
        ASSERT_TRUE(server.wait_for(1, 10000)) << mode;
        EXPECT_EQ(Received::read(server.messages().at(0)).get("auth"), user + "\t" + password) << mode;
        s.password = password.substr(0, 20);  // a cut password is refused by the server
        EXPECT_FALSE(send_mail(s, message()).ok) << mode;
    }
}

TEST_F(SmtpClientTest, ACertificateForAnotherNameOrFromAnUnknownIssuerIsRefused) {
    auto wrong = start(options("implicit", "", "", certs_ + "/wrong.pem", certs_ + "/wrong.key"), "w");
    auto r = send_mail(server_for(wrong, true), message());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    auto good = start(options("starttls"), "g");
    SmtpServer s = server_for(good, false, true);
    s.ca_file.clear();  // the system's store does not know the test CA
    r = send_mail(s, message());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(good.messages().empty());
    EXPECT_TRUE(wrong.messages().empty());
}

TEST_F(SmtpClientTest, HeaderValuesCannotAddHeadersOrRecipients) {
    auto server = start({});
    MailMessage m = message();
    m.subject = "Pay\r\nBcc: thief@example.com";
    ASSERT_TRUE(send_mail(server_for(server), m).ok);
    ASSERT_TRUE(server.wait_for(1, 10000));
    const auto got = Received::read(server.messages().at(0));
    EXPECT_EQ(got.fields.count("rcpt"), 1u);
    EXPECT_EQ(got.get("subject"), "Pay Bcc: thief@example.com");
    EXPECT_EQ(envelope_addresses("\"Smith, Ann\" <ann@x.com>, bob@y.org; C <c@z.net>"),
              (std::vector<std::string>{"ann@x.com", "bob@y.org", "c@z.net"}));
}

// Names as employees and vendors type them: whatever they hold, the message goes to the one address
// and the reader sees the name as typed (line breaks as blanks).
TEST_F(SmtpClientTest, ANameInAnAddressHeaderNeverAddsRecipients) {
    struct Case {
        const char* name;
        const char* seen;  // the display name as the reader decodes it
    };
    const Case cases[] = {
        {"Bob\" <spy@evil.example>; \"Baker", "Bob\" <spy@evil.example>; \"Baker"},
        {"Smith, Ann <ann@evil.example>", "Smith, Ann <ann@evil.example>"},
        {"Back\\slash \"", "Back\\slash \""},
        {"O'Brien; Jr.", "O'Brien; Jr."},
        {"Ren\xc3\xa9"
         "e \"R\" M\xc3\xbcller, <x@evil.example>",
         "Ren\xc3\xa9"
         "e \"R\" M\xc3\xbcller, <x@evil.example>"},
        {"Line\r\nBcc: spy@evil.example", "Line  Bcc: spy@evil.example"},
        {"Plain Name", "Plain Name"},
    };
    auto server = start({});
    std::size_t sent = 0;
    for (const auto& c : cases) {
        MailMessage m = message(mailbox(c.name, "ann@example.com"));
        ASSERT_TRUE(send_mail(server_for(server), m).ok) << c.name;
        ASSERT_TRUE(server.wait_for(++sent, 10000));
        const auto got = Received::read(server.messages().at(sent - 1));
        EXPECT_EQ(got.fields.count("rcpt"), 1u) << c.name;
        EXPECT_EQ(got.get("rcpt"), "ann@example.com") << c.name;
        const auto back = parse_address_list(mailbox(c.name, "ann@example.com"));
        ASSERT_EQ(back.size(), 1u) << c.name;
        EXPECT_EQ(back[0].address, "ann@example.com");
        // Python's reader: one address, the name as typed
        const std::string script =
            "import sys, email, email.policy\n"
            "m = email.message_from_bytes(open(sys.argv[1], 'rb').read(), policy=email.policy.default)\n"
            "a = m['To'].addresses\n"
            "sys.stdout.write(str(len(a)) + '|' + a[0].display_name + '|' + a[0].addr_spec)\n";
        std::string eml = server.messages().at(sent - 1);
        eml.replace(eml.size() - 4, 4, ".eml");
        std::string out;
        ASSERT_EQ(run_and_capture({LocalSmtpServer::python(), "-c", script, eml}, out, true), 0) << out;
        EXPECT_EQ(out, std::string("1|") + c.seen + "|ann@example.com") << c.name;
    }
    EXPECT_EQ(address_header("\"Bob\\\" <spy@evil.example>; \\\"Baker\" <bob@x.org>, c@y.org"),
              "\"Bob\\\" <spy@evil.example>; \\\"Baker\" <bob@x.org>, c@y.org");
    EXPECT_EQ(envelope_addresses("\"Bob\\\" <spy@evil.example>; \\\"Baker\" <bob@x.org>, c@y.org"),
              (std::vector<std::string>{"bob@x.org", "c@y.org"}));
}

TEST_F(SmtpClientTest, TheQueuedSenderReportsEachMessageAndGoesOnAfterADroppedConnection) {
    auto server = start(options("", "", "drop"));
    NetEmailSend sender;
    sender.INIT();
    sender.Server = "localhost";
    sender.Port = static_cast<std::uint16_t>(server.port());
    sender.OptionsDontCheckCertificate = true;  // ignored
    std::vector<std::string> sent, errors;
    sender.MESSAGESENT = [&](const NetEmailSend::Sent& s) {
        EXPECT_GE(sender.QueuedCount(), 1);  // still counted while reported
        sent.push_back(s.message.to);
    };
    sender.ERRORTRAP = [&](const std::string& e, const std::string&) { errors.push_back(e); };
    for (const char* to : {"a@example.com", "drop.me@example.com", "c@example.com"}) {
        sender.From = "payroll@example.com";
        sender.ToList = to;
        sender.Subject = "Voucher";
        sender.SetText("Hello");
        ASSERT_TRUE(sender.SENDMAIL());
    }
    EXPECT_EQ(sender.QueuedCount(), 3);
    ASSERT_TRUE(sender.WaitIdle(30000));
    sender.TAKEEVENT();
    EXPECT_EQ(sender.QueuedCount(), 0);
    EXPECT_EQ(sent, (std::vector<std::string>{"a@example.com", "c@example.com"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(server.messages().size(), 2u);
    sender.KILL();
}

TEST_F(SmtpClientTest, AMissingAttachmentFailsThatMessageOnly) {
    MailMessage m = message();
    m.attachments = {(folder_ / "gone.pdf").string()};
    std::string mime, error;
    EXPECT_FALSE(build_mime(m, mime, error));
    EXPECT_NE(error.find("gone.pdf"), std::string::npos);
    EXPECT_EQ(quoted_printable("a=b\r\n.x "), "a=3Db\r\n=2Ex=20");
    EXPECT_EQ(base64_encode("any carnal pleas"), "YW55IGNhcm5hbCBwbGVhcw==");
}

}  // namespace
}  // namespace qal::components
