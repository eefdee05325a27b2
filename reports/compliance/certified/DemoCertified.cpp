#include "reports/compliance/certified/DemoCertified.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <variant>

#include "core/DemoScratchFolder.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRCert.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"

namespace qal::reports::compliance::certified {

namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kDemoJob = "1001";
constexpr const char* kDemoWeek = "12/12/2026";  // a Saturday of the demo's payroll month

// The job's certification settings, as the job-cost module keeps them.
bool certify_job() {
    Access_JCHeader().Clear();
    JCH.JOBID = kDemoJob;
    if (Access_JCHeader().TryFetch(JCH_KEYJOBID) != data::Level::Benign) return false;
    JCH.Certified = 1;
    JCH.Active = 1;
    JCH.ManualPayrollNumber = 1;
    if (JCH.PayrollNumber == 0) JCH.PayrollNumber = 1;
    JCH.ProjectID = "LCA-2026-01";
    JCH.CONTRACTNO = "PW-2026-1001";
    JCH.WAGEDECISIONNO = "CA20260001";
    JCH.SUBMITTERNAME = "Dana Park";
    JCH.SUBMITTERTITLE = "Payroll Manager";
    JCH.CERTIFIEDREMARKS = "Framing of the east wing.";
    JCH.Address1 = "400 Lakeside Drive";
    JCH.City = "Oakland";
    JCH.County = "Alameda";
    JCH.State = "CA";
    JCH.Zip = "94612";
    JCH.ContractingAgency = "Lakeside Health District";
    JCH.ContractID = "LHD-26-004";
    JCH.FringesToPlans = 1;
    return Access_JCHeader().TryUpdate() == data::Level::Benign;
}

// A week of the demo staff on the job, each line with its craft, posted by the controller.
bool post_week(std::string& report) {
    std::uint16_t batch = 0;
    for (Access_PRBatch().Set(); Access_PRBatch().Next() == data::Level::Benign;)
        batch = std::max(batch, PRB.BatchID);
    ++batch;
    const auto line = [](const char* hours, const char* rate, const char* craft) {
        posting::sample::SampleLine l;
        l.type = 1;
        l.hours = Decimal::from_text(hours);
        l.rate = Decimal::from_text(rate);
        l.amount = l.hours * l.rate;
        l.state = "OH";
        l.job = kDemoJob;
        l.craft = craft;
        return l;
    };
    const Day week = make_date(12, 12, 2026);
    if (posting::sample::write_timesheet(batch, 101, week,
                                         {line("32", "42.50", "CARP"), line("8", "31.25", "LAB")}) == 0 ||
        posting::sample::write_timesheet(batch, 103, week, {line("40", "31.25", "LAB")}) == 0) {
        report += "Certified payroll: the week's timesheets could not be written\n";
        return false;
    }
    posting::register_posting_control();
    posting::sample::tag_batches({batch});
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    posting::PostingControl();
    const bool posted = POSTTYPE == 99;
    POSTTYPE = 0;
    report += posted ? "Certified payroll: batch " + std::to_string(batch) + " posted, the week ending " +
                           std::string(kDemoWeek) + " on job 1001 (CARP, LAB)\n"
                     : "Certified payroll: the week's batch was not posted\n";
    return posted;
}

// Adds a definition through the list's form and prints it from the list to the PDF.
std::string add_and_print(const std::string& title, const std::function<void(WindowDriver&)>& fill,
                          const std::string& pdf, int& pages) {
    ScriptedSession s;
    std::string failure;
    s.next_window("UpdateCertifiedLimits", [&](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", title);
        fill(d);
        d.press("?OK");
        if (d.is_open()) failure = "the definition " + title + " was refused";
    });
    s.next_window("BrowseCertifiedLimits", [&](WindowDriver& b) {
        b.press("?INSERT");
        const int row = b.find_row("?BROWSE:1", 1, title);
        if (row == 0) {
            if (failure.empty()) failure = "the definition " + title + " was not added";
        } else {
            b.select_row("?BROWSE:1", row);
            b.press("?PRINT");
        }
        b.close();
    });
    for (const char* run : {"PrintCertifiedReport", "PrintMonthlyProgressReport"})
        s.on_window(run, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    s.on_window("UpdatePayrollNumber", [](WindowDriver& d) {
        d.choose("?INCREMENTTYPE", "DO NOT increase Payroll Numbers on Any Jobs");
        d.press("?OKBUTTON");
    });
    s.on_preview("", [&pages](const report::PreviewRequest& r) {
        pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
        return report::PreviewAnswer{.make_pdf = true};
    });
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.always_message("View PDF?", "No");
    SessionScope scope(s);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call("BrowseCertifiedLimits")))
            return "the definitions list did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    if (!failure.empty()) return failure;
    return s.problems().empty() ? std::string() : s.problems().front();
}

std::string newest(const std::string& folder, const std::string& extension) {
    std::string found;
    std::filesystem::file_time_type latest{};
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (e.path().extension() != extension) continue;
        const auto written = e.last_write_time(ec);
        if (found.empty() || written >= latest) {
            latest = written;
            found = e.path().string();
        }
    }
    return found;
}

}  // namespace

bool DemoCertified(std::string& report) {
    siblings::register_stand_ins();
    Access_PRCert().Clear();
    PRC.CertifiedID = "CARP";
    if (Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) != data::Level::Benign) {
        report += "Certified payroll: the set-up has no certified class CARP\n";
        return false;
    }
    if (!certify_job()) {
        report += "Certified payroll: job 1001 could not be made certified\n";
        return false;
    }
    report += "Certified payroll: job 1001 certified, project LCA-2026-01, payroll number kept in the job\n";
    if (!post_week(report)) return false;

    const std::string pdfs = core::report_pdf_folder();
    // The files hold SSNs: they go to this user's own folder.
    std::string no_folder;
    const std::string files = core::DemoScratchFolder("qalpr-demo-certified", no_folder);
    if (pdfs.empty() || files.empty()) {
        report += "Certified payroll: no folder for the PDFs and files" +
                  (no_folder.empty() ? std::string() : ": " + no_folder) + "\n";
        return false;
    }
    LauncherScope quiet([](const LaunchRequest&) { return LaunchResult{}; });  // no viewer in the demo
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    struct Run {
        const char* title;
        const char* type;
        const char* statement;
        const char* export_kind;  // "" for none
        const char* extension;
        const char* pdf;
    };
    const Run runs[] = {
        {"Demo WH-347", "Form WH-347", "WH-347", "Export CSV file", ".csv", "Demo Certified WH-347.pdf"},
        {"Demo A-1-131", "Form A-1-131 (legal size)", "California Form A-1-131", "XML (CA DIR)", ".xml",
         "Demo Certified A-1-131.pdf"},
        {"Demo WH-347 Legacy", "Form WH-347 Legacy", "WH-347 Legacy", "Export CSV file B", ".csv",
         "Demo Certified WH-347 Legacy.pdf"},
        {"Demo Certification", "Certification Report", "Traditional Form", "Export TXT file (MD)", ".txt",
         "Demo Certification Report.pdf"},
        {"Demo Progress", "Monthly Progress Report", "", "", "", "Demo Monthly Progress Report.pdf"},
    };
    bool ok = true;
    for (const Run& r : runs) {
        const std::string pdf = join_path(pdfs, r.pdf);
        (void)remove_file(pdf);
        int pages = 0;
        const bool monthly = *r.extension == 0;
        const std::string failure = add_and_print(
            r.title,
            [&](WindowDriver& d) {
                d.choose("?PRLIM:REPORTTYPE", r.type);
                if (monthly) {
                    d.type("?PRLIM:DATEFROM", "12/1/2026");
                    d.type("?PRLIM:DATETO", "12/31/2026");
                    return;
                }
                d.type("?PRLIM:DATEFROM", kDemoWeek);
                d.check("?PRLIM:INCLUDEJOBS", true);
                d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
                d.choose("?LOC:STATEMENTOFCOMPLIANCE", r.statement);
                d.choose("?LOC:EXPORTTYPE", r.export_kind);
                d.type("?PRLIM:W2FILENAME", files);
            },
            pdf, pages);
        if (!failure.empty() || !file_exists(pdf)) {
            report += "Certified payroll: \"" + std::string(r.title) +
                      "\" stopped: " + (failure.empty() ? "no PDF at " + pdf : failure) + "\n";
            ok = false;
            continue;
        }
        report += "Certified payroll: \"" + std::string(r.title) + "\", " + std::to_string(pages) +
                  (pages == 1 ? " page" : " pages") + ", written to " + pdf + "\n";
        if (!monthly) {
            const std::string file = newest(files, r.extension);
            if (file.empty()) {
                report += "Certified payroll: no " + std::string(r.extension) + " file in " + files + "\n";
                ok = false;
            } else {
                report += "Certified payroll: its file " + file + "\n";
            }
        }
    }
    GLO.PRINTPREVIEW = preview;
    return ok;
}

}  // namespace qal::reports::compliance::certified
