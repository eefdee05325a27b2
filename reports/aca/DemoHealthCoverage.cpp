#include "reports/aca/DemoHealthCoverage.h"

#include <exception>
#include <filesystem>

#include "core/AttachmentFiles.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "reports/aca/HealthCoverageModule.h"

namespace qal::reports::aca {
namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kDemoTcc = "DEMO1";

std::string run_procedure(const char* procedure, ScriptedSession& session) {
    SessionScope scope(session);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
            return std::string("the window ") + procedure + " did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    return session.problems().empty() ? std::string() : session.problems().front();
}

}  // namespace

bool DemoHealthCoverage(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Health coverage: no folder for the PDF\n";
        return false;
    }
    if (!UserMaySeeSsn()) {
        report += "Health coverage: the demo's user may not see Social Security numbers\n";
        return false;
    }
    (void)core::CompanySetupIni().write("Dornvale Tarnock", "ALE", "1");
    const std::string pdf = join_path(folder, "Forms 1095-C 1094-C.pdf");
    (void)remove_file(pdf);
    // The explorer the upload opens on the data folder is not started for the demo.
    LauncherScope no_launch([](const LaunchRequest&) { return LaunchResult{}; });
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;

    ScriptedSession s;
    int employees = 0;
    s.next_window("UpdateHealthCoverageReporting", [&](WindowDriver& w) {
        w.check("?LOC:INCLUDEUNPAID", true);  // the whole staff, paid this year or not
        employees = w.rows("?LIST:EMPLOYEES");
        for (int row = 1; row <= employees; ++row) {
            w.select_row("?LIST:EMPLOYEES", row, 3);
            w.choose("?LOC:SERIES1ALL", "1E all year").choose("?LOC:SERIES2ALL", "2C all year");
            w.type("?PRE:LOWPREMIUMALL", "112.50");
        }
        w.choose("?SHEET", "Form 1094-C");
        w.check("?PRIN:AUTHORITATIVETRANSMITTAL", true);
        w.type("?PRIN:TOTALALEFORMS", std::to_string(employees));
        w.check("?PRIN:CERTIFICATIONOFELIGIBILITYA", true);
        w.choose("?SHEET", "Form 1094-C (Cont.)");
        w.choose("?LOC:MINIMUMOFFERALL", "Yes");
        w.type("?PRIN:FULLTIMECOUNTALL", std::to_string(employees));
        w.type("?PRIN:EMPLOYEECOUNTALL", std::to_string(employees));
        w.choose("?SHEET", "Form 1095-C");
        w.press("?TAGALL");
        w.press("?PRINT");
        w.press("?UPLOAD");
        w.press("?OK");
    });
    s.on_window("PrintCoverageC", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    s.on_preview("", report::PreviewAnswer{.make_pdf = true});
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.always_message("View PDF?", "No");
    s.next_window("TransmitHealthCoverage",
                  [](WindowDriver& t) { t.type("?LOC:TCC", kDemoTcc).press("?CREATE"); });
    s.always_message("XML Successfully Created", "OK");
    const std::string problem = run_procedure("UpdateHealthCoverageReporting", s);
    GLO.PRINTPREVIEW = preview;
    if (!problem.empty() || !file_exists(pdf)) {
        report += "Health coverage: stopped: " + (problem.empty() ? "no PDF at " + pdf : problem) + "\n";
        return false;
    }
    std::string request;
    for (const auto& e : std::filesystem::directory_iterator(clip(DATAPATH))) {
        const std::string name = e.path().filename().string();
        if (name.rfind(std::string("1094C_Request_") + kDemoTcc, 0) == 0 && name.size() > 4 &&
            name.substr(name.size() - 4) == ".xml" && name.find("Manifest") == std::string::npos)
            request = e.path().string();
    }
    if (request.empty() || !file_exists(request + "-Manifest.xml")) {
        report += "Health coverage: the upload files were not written\n";
        return false;
    }
    report += "Health coverage: Forms 1095-C for " + std::to_string(employees) +
              " employees and Form 1094-C in " + pdf + "\n";
    report += "Health coverage: upload file " + request + " and its manifest\n";
    return true;
}

}  // namespace qal::reports::aca
