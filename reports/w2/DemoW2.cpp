#include "reports/w2/DemoW2.h"

#include <chrono>
#include <exception>
#include <optional>
#include <thread>

#include "core/DemoScratchFolder.h"
#include "core/MailSettings.h"
#include "core/ReportServer.h"
#include "core/W2ErrorQ.h"
#include "platform/components/local_smtp_server.h"
#include "platform/data/globals.h"
#include "platform/data/records/EmailLog.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "reports/w2/W2Definition.h"
#include "reports/w2/W2Records.h"
#include "reports/w2/unemployment/UnempDefinition.h"

namespace qal::reports::w2 {
namespace {

using data::Level;
using framework::ScriptedSession;
using framework::WindowDriver;

std::size_t log_rows() {
    std::size_t n = 0;
    auto& f = Access_EmailLog();
    for (f.Set(); f.Next() == Level::Benign;) ++n;
    return n;
}

// An address for every active employee who has none, so each gets the W-2.
void give_addresses() {
    auto& emp = Access_PREmp();
    std::vector<std::int64_t> rows;
    for (emp.Set(); emp.Next() == Level::Benign;)
        if (PRE.Email.clip().find('@') == std::string::npos) rows.push_back(emp.Position());
    for (const std::int64_t r : rows) {
        if (emp.Reget(r) != Level::Benign) continue;
        std::string name;
        for (const char c : PRE.FirstName.clip() + "." + PRE.LastName.clip())
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '.')
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        PRE.Email = name + "@example.com";
        (void)emp.TryUpdate();
    }
}

// One run of the definition from the list; its session's problems are the step's failure. A
// box 12 code the year's file has no field for is no failure of the run: not_ready names it.
std::string run_definition(const std::string& pdf, bool mail, std::string& not_ready) {
    ScriptedSession s;
    s.on_window("BrowseW2Limits", [](WindowDriver& d) {
        d.press("?PRINT");
        d.press("?CLOSE");
    });
    for (const char* w : {"PrintW2Server", "PrintW2", "PrintW3", "PrintW24Up"})
        s.on_window(w, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    s.on_preview("", report::PreviewAnswer{.make_pdf = true});
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.always_message("View PDF?", "No");
    s.always_message("W-2 forms for distribution", "OK");
    s.always_message("Do you want to create additional W-2s", "Yes");
    s.always_message("Electronic Reporting found", "OK");
    // A file that fails the agency's edits is no file to send.
    std::string edits;
    s.on_window("BrowseW2Errors", [&edits, &not_ready](WindowDriver& d) {
        for (const core::W2ErrorQRow& e : core::W2ErrorQ::Rows()) {
            const std::string description = e.ERRORDESCRIPTION.clip();
            if (description.find(" has no place in the ") != std::string::npos) {
                if (not_ready.find(description) == std::string::npos)
                    not_ready += (not_ready.empty() ? "" : "; ") + description;
                continue;
            }
            if (edits.empty())
                edits = e.RECORDINDICATORCODE.clip() + " " + e.REFERENCE.clip() + ": " + description;
        }
        if (edits.empty() && not_ready.empty()) edits = "the error list was shown";
        d.press("?BUTTON2");
    });
    s.always_message("Do you wish to continue creating", "Yes");
    s.always_message("already exists.||Replace it?", "Yes");  // an earlier demo's file
    s.always_message("Electronic file was saved as", "OK");
    s.always_message("it is not ready to be uploaded", "OK");
    s.always_message("Electronic file creation is now complete", "OK");
    s.always_message("CSV text file was saved as", "OK");
    if (mail) {
        s.expect_message("Email(s) Sent Successfully", 1u);
        s.on_window("EmailVouchers", [&s](WindowDriver& w) {
            w.press("?SENDEMAIL");
            for (int i = 0; i < 1200 && !s.unused_expectations().empty(); ++i) {
                w.tick();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            w.press("?CLOSE");
        });
    }
    SessionScope scope(s);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call("BrowseW2Limits")))
            return "the W-2 list did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    for (const auto& p : s.problems()) return p;
    for (const auto& e : s.unused_expectations()) return "not shown: " + e;
    if (!edits.empty()) return "the electronic file fails its edits: " + edits;
    return {};
}

// The unemployment wage report of the quarter of the latest paycheck, through the list's Print,
// into "Unemployment Report.pdf".
bool print_unemployment(Day last, const std::string& folder, std::string& report) {
    auto& limits = Access_PRLimits();
    if (limits.PrimeRecord() != Level::Benign) return false;
    const int quarter = (month_of(last) + 2) / 3;
    PRLIM.Report = unemployment::kUnempReport;
    PRLIM.ReportTitle = "Demo Unemployment";
    PRLIM.MODIFYDATE = today();
    PRLIM.USERID = UserID.view();
    PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(last));
    PRLIM.PRINTINACTIVE = unemployment::kUnempQuarterMode;
    PRLIM.QUARTER = static_cast<std::uint8_t>(quarter);
    const unemployment::DateSpan dates = unemployment::QuarterDates(quarter, year_of(last));
    PRLIM.DATEFROM = dates.from;
    PRLIM.DATETO = dates.to;
    PRLIM.JobFrom = unemployment::kAllStates;
    PRLIM.ORIENTATION = "P";
    if (limits.TryInsert() != Level::Benign) {
        report += "Unemployment report: the definition was not saved\n";
        return false;
    }
    const std::string pdf = join_path(folder, "Unemployment Report.pdf");
    (void)remove_file(pdf);
    long pages = 0;
    ScriptedSession s;
    s.on_window("BrowseUnempLimits", [](WindowDriver& d) {
        d.press("?PRINT");
        d.press("?CLOSE");
    });
    s.on_window("PrintUnemp", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    s.on_preview("", [&pages](const report::PreviewRequest& r) {
        pages += static_cast<long>(r.pages->size());
        return report::PreviewAnswer{.make_pdf = true};
    });
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.always_message("View PDF?", "No");
    {
        SessionScope scope(s);
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call("BrowseUnempLimits"))) {
            report += "Unemployment report: the list did not open\n";
            return false;
        }
    }
    for (const auto& p : s.problems()) {
        report += "Unemployment report stopped: " + p + "\n";
        return false;
    }
    if (!file_exists(pdf)) {
        report += "Unemployment report: no PDF at " + pdf + "\n";
        return false;
    }
    report += "Unemployment report: quarter " + std::to_string(quarter) + " of " +
              std::to_string(year_of(last)) + ", " + std::to_string(pages) + " page(s), written to " + pdf +
              "\n";
    return true;
}

}  // namespace

bool DemoW2(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "W-2s: no folder for their PDFs\n";
        return false;
    }
    Day last = 0;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == Level::Benign;)
        if (PRTR.Paid != 0 && PRTR.Voided == 0 && PRTR.CheckDate > last) last = PRTR.CheckDate;
    if (last == 0) {
        report += "W-2s: no paid paycheck to report\n";
        return false;
    }
    const auto year = static_cast<std::uint16_t>(year_of(last));
    {
        const std::uint8_t preview = GLO.PRINTPREVIEW;
        GLO.PRINTPREVIEW = 1;
        const bool printed = print_unemployment(last, folder, report);
        GLO.PRINTPREVIEW = preview;
        if (!printed) return false;
    }
    give_addresses();

    std::string why;
    components::LocalSmtpOptions options;
    options.folder = join_path(folder, "Demo W-2 Mail");
    std::optional<components::LocalSmtpServer> server = components::LocalSmtpServer::start(options, &why);
    if (server) {
        core::mail::SenderSettings settings = core::mail::ReadSenderSettings();
        settings.address = "payroll@example.com";
        settings.server = "localhost";
        settings.port = static_cast<std::uint16_t>(server->port());
        settings.method = "SMTP";
        if (!core::mail::StoreSenderSettings(settings)) {
            report += "W-2s: the user's mail settings were not kept\n";
            return false;
        }
    }

    // Each output from its own run of the one definition, so each PDF keeps its own name.
    struct Run {
        const char* what;
        const char* filing;
        const char* w3;
        const char* employees;
        std::uint8_t mail;
        std::uint8_t file;
        const char* pdf;
    };
    const std::string text_file = "W2" + std::to_string(year) + ".txt";
    const std::string csv_file = "W2Report" + std::to_string(year) + ".csv";
    // A definition keeps folder and file in 60 characters, which a company folder's path can take
    // alone: the files go to the demo's folder of this user's own.
    std::string no_folder;
    const std::string files_folder = core::DemoScratchFolder("qalpr-demo", no_folder);
    if (files_folder.empty()) {
        report += "W-2s: no folder of this user's own for the W-2 files: " + no_folder + "\n";
        return false;
    }
    for (const std::string& name : {text_file, csv_file}) {
        bool fits = true;
        (void)JoinExportPath({files_folder, name}, fits);
        if (!fits) {
            report += "W-2s: the path " + join_path(files_folder, name) + " is longer than the " +
                      std::to_string(kExportPathWidth - 1) + " characters a W-2 definition keeps\n";
            return false;
        }
    }
    const Run runs[] = {
        {"filing copies", "A", "N", "N", 0, 0, "W2 Report.pdf"},
        {"W-3", "N", "A", "N", 0, 0, "W3 Report.pdf"},
        {"employee copies", "N", "N", "A", server ? std::uint8_t(1) : std::uint8_t(0), 1,
         "W2 Employee Copies.pdf"},
        {"CSV file", "N", "N", "N", 0, 2, ""},
    };
    auto& limits = Access_PRLimits();
    if (limits.PrimeRecord() != Level::Benign) return false;
    PRLIM.Report = "W2";
    PRLIM.ReportTitle = "Demo W-2s";
    PRLIM.MODIFYDATE = today();
    PRLIM.USERID = UserID.view();
    PRLIM.W2YEAR = year;
    PRLIM.NONTAXDEDUCTIONS = 1;
    PRLIM.LOCALTAX = 1;
    PRLIM.JobTo = "Normal";
    PRLIM.ORIENTATION = "R";
    PRLIM.PRINTORDER = "N";
    PRLIM.QUARTER = 1;
    PRLIM.INCLUDEOTHER = 1;
    PRLIM.LABELFORMAT = "DEMO1234";
    PRLIM.Filename = "Dana Park";  // the contact person
    PRLIM.FieldList = "payroll@example.com";
    if (limits.TryInsert() != Level::Benign) {
        report += "W-2s: the definition was not saved\n";
        return false;
    }
    const std::uint32_t id = PRLIM.LimitID;
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    std::vector<std::string> opened;
    LauncherScope launcher([&](const LaunchRequest& r) {
        opened.push_back(r.argv.empty() ? "" : r.argv[0]);
        return LaunchResult{};
    });
    for (const Run& run : runs) {
        PRLIM.LimitID = id;
        if (limits.TryFetch(PRLIM_KEYLIMITID) != Level::Benign) break;
        PRLIM.REPORTTYPE = run.filing;
        PRLIM.REPORTBASEDON = run.w3;
        PRLIM.STATEFEDERAL = run.employees;
        PRLIM.UNPAIDEARNINGS = run.mail;
        PRLIM.INCLUDEGL = run.file;
        PRLIM.W2Filename = files_folder + "^" + (run.file == 2 ? csv_file : text_file);
        (void)limits.TryUpdate();
        const std::string pdf = *run.pdf ? join_path(folder, run.pdf) : std::string();
        if (!pdf.empty()) (void)remove_file(pdf);
        const std::size_t logged = log_rows();
        std::string not_ready;
        const std::string problem = run_definition(pdf, run.mail == 1, not_ready);
        if (!problem.empty() || (!pdf.empty() && !file_exists(pdf))) {
            GLO.PRINTPREVIEW = preview;
            report += std::string("W-2s: ") + run.what +
                      " stopped: " + (problem.empty() ? "no PDF at " + pdf : problem) + "\n";
            return false;
        }
        if (!pdf.empty()) report += std::string("W-2s: ") + run.what + " written to " + pdf + "\n";
        if (run.mail == 1) {
            const std::size_t sent = log_rows() - logged;
            if (!server->wait_for(sent, 10000) || sent == 0) {
                GLO.PRINTPREVIEW = preview;
                report += "W-2s: the local SMTP server did not receive the W-2s\n";
                return false;
            }
            report += "W-2s: " + std::to_string(sent) +
                      " employees' W-2s mailed through the local SMTP server on port " +
                      std::to_string(server->port()) + "\n";
        }
        if (run.file == 1)
            report += "W-2s: electronic file " + join_path(files_folder, text_file) +
                      (file_exists(join_path(files_folder, text_file)) ? " written" : " not written") + "\n";
        if (run.file == 1 && !not_ready.empty())
            report += "W-2s: the electronic file is not ready to upload: " + not_ready + "\n";
        if (run.file == 2) report += "W-2s: CSV file written to " + files_folder + "\n";
    }
    GLO.PRINTPREVIEW = preview;
    if (!server) report += "W-2s: no local SMTP server (" + why + "); the W-2s were not mailed\n";
    const W2RunData& w = W2Run();
    report += "W-2s: " + std::to_string(w.COUNT) + " W-2s for " + std::to_string(year) + "\n";
    return true;
}

}  // namespace qal::reports::w2
