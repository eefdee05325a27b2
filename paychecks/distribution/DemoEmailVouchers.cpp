#include "paychecks/distribution/DemoEmailVouchers.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <thread>

#include "core/MailSettings.h"
#include "core/ReportServer.h"
#include "paychecks/distribution/EmailHandoff.h"
#include "paychecks/distribution/EmailRecipients.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/components/local_smtp_server.h"
#include "platform/components/smtp_client.h"
#include "platform/data/globals.h"
#include "platform/data/records/EmailLog.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/whole_file.h"

namespace qal::paychecks {

namespace {

using data::Level;
using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kSender = "payroll@example.com";

// The journal of the latest check run, 0 when nothing is paid.
std::int32_t latest_paid_journal() {
    std::int32_t journal = 0;
    auto& tr = Access_PRTrans();
    for (tr.Set(); tr.Next() == Level::Benign;)
        if (PRTR.Paid == 1) journal = std::max(journal, PRTR.PaidJournalNo);
    return journal;
}

std::string lower(std::string s) {
    std::string out;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A made-up address for each direct-deposit employee who has none; answers how many have one.
int give_addresses() {
    int with = 0;
    auto& emp = Access_PREmp();
    std::vector<std::int64_t> rows;
    for (emp.Set(); emp.Next() == Level::Benign;)
        if (PRE.DirectDeposit == 1) rows.push_back(emp.Position());
    for (auto r : rows) {
        if (emp.Reget(r) != Level::Benign) continue;
        if (PRE.Email.clip().find('@') == std::string::npos) {
            PRE.Email = lower(PRE.FirstName.clip()) + "." + lower(PRE.LastName.clip()) + "@example.com";
            if (emp.TryUpdate() != Level::Benign) continue;
        }
        ++with;
    }
    return with;
}

std::size_t log_rows() {
    std::size_t n = 0;
    auto& f = Access_EmailLog();
    for (f.Set(); f.Next() == Level::Benign;) ++n;
    return n;
}

// Runs the window on the journal; its session's problems are the step's failures.
bool run_window(std::int32_t journal, bool smtp, std::string& failure, int& listed) {
    ScriptedSession session;
    if (smtp) session.expect_message("Email(s) Sent Successfully", 1u);
    session.on_window("EmailVouchers", [&](WindowDriver& w) {
        listed = w.rows("?LIST1");
        w.choose("?MOD:MESSAGETYPE", 2);  // each employee's own text, with the pay period
        w.press("?SENDEMAIL");
        for (int i = 0; smtp && i < 1200 && !session.unused_expectations().empty(); ++i) {
            w.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        w.press("?CLOSE");
    });
    SessionScope scope(session);
    const FixedString<3000> filter = ReportFilter;
    ReportFilter = "Paychecks";
    DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(journal));
    try {
        const auto called = ProcedureTable::instance().call("EmailVouchers");
        if (std::holds_alternative<CallError>(called)) failure = "the e-mail window did not open";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    ReportFilter = filter;
    DECIMALVARIABLE = Decimal(0);
    for (const auto& p : session.problems()) failure = p;
    for (const auto& e : session.unused_expectations()) failure = "not shown: " + e;
    return failure.empty();
}

}  // namespace

bool DemoEmailVouchers(std::string& report) {
    const std::int32_t journal = latest_paid_journal();
    if (journal == 0) {
        report += "E-mail: no paid payroll to mail vouchers of\n";
        return false;
    }
    const int addressed = give_addresses();
    const std::string folder = join_path(
        core::report_pdf_folder().empty() ? CheckFileFolder() : core::report_pdf_folder(), "Demo Mail");
    std::string why;
    components::LocalSmtpOptions options;
    options.folder = folder;
    std::optional<components::LocalSmtpServer> server = components::LocalSmtpServer::start(options, &why);

    core::mail::SenderSettings settings = core::mail::ReadSenderSettings();
    settings.address = kSender;
    if (server) {
        settings.server = "localhost";
        settings.port = static_cast<std::uint16_t>(server->port());
        settings.method = "SMTP";
    } else {
        settings.method = "None";
    }
    if (!core::mail::StoreSenderSettings(settings)) {
        report += "E-mail: the user's mail settings were not kept\n";
        return false;
    }
    const std::size_t logged_before = log_rows();
    int listed = 0;
    std::string failure;
    if (server) {
        if (!run_window(journal, true, failure, listed)) {
            report += "E-mail: " + failure + "\n";
            return false;
        }
        const std::size_t sent = log_rows() - logged_before;
        if (!server->wait_for(sent, 10000) || sent == 0) {
            report += "E-mail: the local SMTP server did not receive the vouchers\n";
            return false;
        }
        report += "E-mail: " + std::to_string(sent) + " direct-deposit vouchers of journal " +
                  std::to_string(journal) + " mailed through the local SMTP server on port " +
                  std::to_string(server->port()) + " (" + std::to_string(addressed) +
                  " direct-deposit employees with an address); the messages are in " + folder + "\n";
        return true;
    }
    // No server: the window hands the messages to the external client; here each is written out
    // at once, while the window still holds its voucher files.
    int written = 0;
    LauncherScope launcher([&](const LaunchRequest& r) {
        components::Handoff h;
        if (r.argv.size() != 2 || !components::ParseHandoff(read_binary(r.argv[1]).bytes, h))
            return LaunchResult{};
        (void)make_owner_only_folder(folder);
        for (const auto& rcpt : h.recipients) {
            components::MailMessage m;
            m.from = kSender;
            m.to = rcpt.address;
            m.subject = "Direct Deposit Pay Voucher from " + h.company;
            m.text = rcpt.body;
            if (!rcpt.voucher.empty()) m.attachments.push_back(rcpt.voucher);
            std::string mime, error;
            if (components::build_mime(m, mime, error) &&
                write_whole_file(join_path(folder, std::to_string(written + 1) + ".eml"), mime).ok())
                ++written;
        }
        (void)remove_file(r.argv[1]);
        return LaunchResult{};
    });
    if (!run_window(journal, false, failure, listed)) {
        report += "E-mail: " + failure + "\n";
        return false;
    }
    report += "E-mail: no local SMTP server (" + why + "); " + std::to_string(written) +
              " voucher messages written to " + folder + "\n";
    return written > 0;
}

}  // namespace qal::paychecks
