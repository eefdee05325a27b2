#include "reports/compliance/railroad/DemoRailroadForms.h"

#include <exception>
#include <map>

#include "core/ReportServer.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "reports/compliance/railroad/RailroadModule.h"

namespace qal::reports::compliance::railroad {
namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

// The PDF of each form's preview goes to its own demo file.
class DemoSession final : public ScriptedSession {
  public:
    std::optional<std::string> ask_file(const framework::FileDialogRequest& r) override {
        if (r.title.find("PDF File Name and Location") != std::string::npos && !next_pdf.empty())
            return next_pdf;
        return ScriptedSession::ask_file(r);
    }
    std::string next_pdf;
};

std::string run_window(const char* procedure, int request, ScriptedSession& session) {
    SessionScope scope(session);
    framework::global_request() = request;
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
            return std::string("the window ") + procedure + " did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    return session.problems().empty() ? std::string() : session.problems().front();
}

void run_to_end(WindowDriver& d) {
    while (d.is_open()) d.tick();
}

}  // namespace

bool DemoRailroadForms(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Railroad forms: no folder for their PDFs\n";
        return false;
    }
    Day last = 0;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
        if (PRTR.Paid != 0 && PRTR.CheckDate > last) last = PRTR.CheckDate;
    if (last == 0) {
        report += "Railroad forms: no paid paycheck to report\n";
        return false;
    }
    const std::string year = std::to_string(year_of(last));
    // BA-3 prints full social security numbers: the administrator is given the right to see them.
    USR.USERID = UserID.view();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign && USR.ViewConfidential == 0) {
        USR.ViewConfidential = 1;
        if (Access_UserFile().TryUpdate() != data::Level::Benign) {
            report += "Railroad forms: the user's confidential right was not saved\n";
            return false;
        }
        report += "Railroad forms: " + UserID.clip() + " may now view confidential information\n";
    }
    const std::map<std::string, std::string> pdf_of = {
        {"PrintCT1", kDemoRailroadPdfs[0]},      {"Print945A1", kDemoRailroadPdfs[1]},
        {"Print945A2", kDemoRailroadPdfs[2]},    {"PrintFormBA3", kDemoRailroadPdfs[3]},
        {"PrintFormG440", kDemoRailroadPdfs[4]},
    };
    for (const auto& [title, pdf] : pdf_of) (void)remove_file(join_path(folder, pdf));
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    struct Definition {
        const char* title;
        const char* radio;
    };
    const Definition definitions[] = {{"Demo CT-1", "?PRLIM:REPORTTYPE:RADIO1"},
                                      {"Demo BA-3", "?PRLIM:REPORTTYPE:RADIO3"}};
    for (const Definition& d : definitions) {
        DemoSession s;
        s.next_window("UpdateRRLimits", [&](WindowDriver& w) {
            w.type("?PRLIM:REPORTTITLE", d.title).type("?PRLIM:W2YEAR", year).press(d.radio);
            w.type("?PRLIM:NAMEFROM", "Payroll Administrator").type("?PRLIM:NAMETO", "Controller");
            w.press("?OK");
        });
        if (const std::string problem = run_window("UpdateRRLimits", framework::InsertRecord, s);
            !problem.empty()) {
            GLO.PRINTPREVIEW = preview;
            report += "Railroad forms: the definition " + std::string(d.title) +
                      " was not saved: " + problem + "\n";
            return false;
        }
        DemoSession p;
        p.next_window("BrowseRRLimits", [&](WindowDriver& w) {
            const int row = w.find_row("?BROWSE:1", 1, d.title);
            if (row > 0) w.select_row("?BROWSE:1", row).press("?PRINT");
            w.press("?CLOSE");
        });
        p.on_window("UpdateCT1Limits", [](WindowDriver& w) { w.press("?PRINT").press("?CLOSE"); });
        for (const auto& [title, pdf] : pdf_of) p.on_window(title, run_to_end);
        p.on_preview("", [&](const report::PreviewRequest& r) {
            const auto to = pdf_of.find(r.title);
            p.next_pdf = to == pdf_of.end() ? std::string() : join_path(folder, to->second);
            return report::PreviewAnswer{.make_pdf = to != pdf_of.end()};
        });
        p.always_message("View PDF?", "No");
        p.always_message("Overpayment Handling", "Applied");
        p.always_message("Prior Figures Missing", "OK");
        if (const std::string problem = run_window("BrowseRRLimits", framework::NoRequest, p);
            !problem.empty()) {
            GLO.PRINTPREVIEW = preview;
            report += "Railroad forms: stopped: " + problem + "\n";
            return false;
        }
    }
    GLO.PRINTPREVIEW = preview;
    for (const auto& [title, pdf] : pdf_of) {
        const std::string path = join_path(folder, pdf);
        if (!file_exists(path)) {
            report += "Railroad forms: no PDF at " + path + "\n";
            return false;
        }
        report += "Railroad forms: " + pdf + " written to " + path + "\n";
    }
    const RailroadState& m = RailroadModule();
    report += "Railroad forms: Form CT-1 for " + year + ": line 13 " +
              trim(format(Value(m.MODCT1LINE11.value()), "@n-15.2")) + ", line 16 " +
              trim(format(Value(m.MODCT1TOTALLIABILITY.value()), "@n-15.2")) + "\n";
    return true;
}

}  // namespace qal::reports::compliance::railroad
