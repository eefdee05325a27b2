// EmailClient: the stand-in for the desktop e-mail program the e-mail window hands its messages
// to when the user sends without SMTP. It reads the hand-off file named by its one argument and
// sends each recipient's message, with the voucher and further attachments, through the SMTP
// client. The server comes from "EmailClient.ini" beside the hand-off file (section "SMTP":
// Server, Port, SSL, StartTLS, User, CAFile, From; the password, when the server needs one, from
// the environment variable QALPR_SMTP_PASSWORD, never from a file). Without a server the messages
// are written as .eml files into the folder "Outbox" beside the hand-off file. Each outcome is
// appended to "EmailVouchers.txt" beside it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "platform/components/email_handoff.h"
#include "platform/components/smtp_client.h"
#include "platform/runtime/whole_file.h"

namespace {

namespace fs = std::filesystem;
using namespace qal::components;

// The keys of one section of a small INI file.
std::map<std::string, std::string> read_section(const fs::path& file, const std::string& section) {
    std::map<std::string, std::string> values;
    std::ifstream in(file);
    std::string line, current;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
            continue;
        }
        const auto eq = line.find('=');
        if (current != section || eq == std::string::npos) continue;
        values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

std::string safe_stem(std::string s) {
    for (char& c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '@'))
            c = '_';
    return s.substr(0, 80);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: EmailClient HANDOFF-FILE\n";
        return 2;
    }
    const fs::path file = argv[1];
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "EmailClient: cannot read " << file << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    Handoff handoff;
    std::string error;
    if (!ParseHandoff(text.str(), handoff, &error)) {
        std::cerr << "EmailClient: " << file << ": " << error << "\n";
        return 1;
    }
    const fs::path folder = file.parent_path();
    auto settings = read_section(folder / "EmailClient.ini", "SMTP");
    SmtpServer server;
    server.host = settings["Server"];
    server.port = settings["Port"].empty()
                      ? 25u
                      : static_cast<unsigned>(std::strtoul(settings["Port"].c_str(), nullptr, 10));
    server.implicit_tls = settings["SSL"] == "1";
    server.starttls = settings["StartTLS"] == "1";
    server.user = settings["User"];
    if (const char* p = std::getenv("QALPR_SMTP_PASSWORD")) server.password = p;
    server.ca_file = settings["CAFile"];
    const std::string from = settings["From"].empty() ? "payroll@localhost" : settings["From"];

    std::ofstream log(folder / "EmailVouchers.txt", std::ios::app);
    int failures = 0, n = 0;
    for (const auto& r : handoff.recipients) {
        MailMessage m;
        m.from = from;
        const std::string name = r.first + (r.last.empty() ? "" : " " + r.last);
        m.to = mailbox(name, r.address);
        m.subject = handoff.subject.empty() ? "Message from " + handoff.company : handoff.subject;
        m.text = r.body;
        if (!r.voucher.empty()) m.attachments.push_back(r.voucher);
        for (const auto& a : r.attachments) m.attachments.push_back(a);
        ++n;
        if (server.host.empty()) {
            std::string mime;
            const fs::path outbox = folder / "Outbox";
            const fs::path eml = outbox / (std::to_string(n) + "-" + safe_stem(r.address) + ".eml");
            // The messages carry pay vouchers: the user's alone, each whole.
            if (!qal::make_owner_only_folder(outbox.string()).ok()) {
                ++failures;
                log << r.address << "\tfailed\tthe folder " << outbox.string() << " cannot be made\n";
            } else if (build_mime(m, mime, error) && qal::write_whole_file(eml.string(), mime).ok()) {
                log << r.address << "\twritten\t" << eml.string() << "\n";
            } else {
                ++failures;
                log << r.address << "\tfailed\t" << error << "\n";
            }
            continue;
        }
        const auto result = send_mail(server, m);
        if (result.ok) {
            log << r.address << "\tsent\n";
        } else {
            ++failures;
            log << r.address << "\tfailed\t" << result.error << "\n";
        }
    }
    return failures ? 1 : 0;
}
