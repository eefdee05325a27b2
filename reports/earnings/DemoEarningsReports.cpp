#include "reports/earnings/DemoEarningsReports.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <variant>

#include "core/DemoScratchFolder.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"

namespace qal::reports::earnings {

namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

// Runs a window of the module under the session; what it refused or left unscripted is the failure.
std::string run_demo_window(const char* procedure, ScriptedSession& session) {
    SessionScope scope(session);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
            return std::string("the window ") + procedure + " did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    return session.problems().empty() ? std::string() : session.problems().front();
}

// Adds a definition through the list's form (filled by `fill`), then prints it from the list; a
// report's pages become the PDF `pdf`.
std::string add_and_print(const char* list, const char* form, const std::string& title,
                          const std::function<void(WindowDriver&)>& fill, const std::string& pdf, int& pages,
                          ScriptedSession& s) {
    std::string failure;
    s.next_window(form, [&](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", title);
        fill(d);
        d.press("?OK");
        if (d.is_open()) failure = "the definition " + title + " was refused";
    });
    s.next_window(list, [&](WindowDriver& b) {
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
    for (const char* run : {"PrintPREarnings", "PrintTransDistribution", "PrintDeductionReport"})
        s.on_window(run, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    s.on_preview("", [&pages](const report::PreviewRequest& r) {
        pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
        return report::PreviewAnswer{.make_pdf = true};
    });
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.always_message("View PDF?", "No");
    const std::string problem = run_demo_window(list, s);
    return failure.empty() ? problem : failure;
}

// The year of the demo's latest paycheck.
int demo_payroll_year() {
    Day latest = 0;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
        latest = std::max(latest, PRTR.CheckDate != 0 ? PRTR.CheckDate : PRTR.PeriodEndDate);
    return latest != 0 ? year_of(latest) : year_of(today());
}

std::string pages_text(int pages) {
    return std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

}  // namespace

std::string demo_401k_file(int style, std::string& why) {
    // A definition keeps 60 characters of its file's name, which a company folder's path can take
    // alone: the files (they hold SSNs) go to this user's own temporary folder.
    return core::DemoScratchFile(kDemo401kFiles[style - 1], decltype(PRLIM.W2Filename)::width, why);
}

std::string demo_earnings_pdf(const std::string& format) {
    return "Demo Earnings Report (" + format + ").pdf";
}

bool DemoEarningsReports(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Earnings reports: no folder for their PDFs\n";
        return false;
    }
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    const auto stop = [&](const std::string& what) {
        GLO.PRINTPREVIEW = preview;
        report += "Earnings reports: stopped: " + what + "\n";
        return false;
    };
    for (const char* format : kDemoEarningsFormats) {
        const std::string pdf = join_path(folder, demo_earnings_pdf(format));
        (void)remove_file(pdf);
        int pages = 0;
        ScriptedSession s;
        const std::string title = std::string("Demo Earnings (") + format + ")";
        const std::string failure = add_and_print(
            "BrowseEarningsDetailLimits", "UpdateEarningsDetailLimits", title,
            [format](WindowDriver& d) { d.choose("?PRLIM:LABELFORMAT", format); }, pdf, pages, s);
        if (!failure.empty() || !file_exists(pdf))
            return stop(failure.empty() ? "no PDF at " + pdf : failure);
        report += "Earnings reports: \"" + title + "\", " + pages_text(pages) + ", written to " + pdf + "\n";
    }

    const std::string year = std::to_string(demo_payroll_year());
    {
        const std::string pdf = join_path(folder, kDemoDeductionPdf);
        (void)remove_file(pdf);
        int pages = 0;
        ScriptedSession s;
        // The first two deductions of the dictionary, combined.
        for (int row : {1, 2})
            s.next_window("BrowsePRDed",
                          [row](WindowDriver& w) { w.select_row("?BROWSE:1", row).press("?SELECT"); });
        const std::string failure = add_and_print(
            "BrowseDeductionReportLimits", "UpdateDeductionReportLimits", "Demo Deductions",
            [&year](WindowDriver& d) {
                d.choose("?PRLIM:INCLUDEOTHER", "Combine Multiple Deductions");
                d.press("?ADDDEDUCTION").press("?ADDDEDUCTION");
                d.type("?PRLIM:W2YEAR", year);
            },
            pdf, pages, s);
        if (!failure.empty() || !file_exists(pdf))
            return stop(failure.empty() ? "no PDF at " + pdf : failure);
        report +=
            "Deduction report: \"Demo Deductions\", " + pages_text(pages) + ", written to " + pdf + "\n";
    }

    // The 401k file: one definition per style, the window's tab of that style exported.
    LauncherScope quiet([](const LaunchRequest&) { return LaunchResult{}; });  // no viewer in the demo
    for (int style : {1, 2}) {
        std::string why;
        const std::string file = demo_401k_file(style, why);
        if (file.empty()) return stop(why);
        (void)remove_file(file);
        ScriptedSession s;
        s.next_window("View401kExportFile", [style](WindowDriver& d) {
            d.check("?EXPORTHEADER", true);
            d.window().control("?SHEET1").choice = style;
            d.press("?EXPORT");
            d.press("?CLOSE");
        });
        int pages = 0;
        const std::string title = "Demo 401k Style " + std::to_string(style);
        const std::string failure = add_and_print(
            "BrowseDeductionReportLimits", "UpdateDeductionReportLimits", title,
            [&year, &file](WindowDriver& d) {
                d.choose("?PRLIM:INCLUDEOTHER",
                         "Export 401k Audit Information (Deductions with W-2 box 12 \"D\" or \"AA\")");
                d.type("?PRLIM:JOBFROM", "DEMO-401K").type("?PRLIM:W2FILENAME", file);
                d.type("?PRLIM:W2YEAR", year);
            },
            file, pages, s);
        if (!failure.empty() || !file_exists(file))
            return stop(failure.empty() ? "no file at " + file : failure);
        std::ifstream in(file, std::ios::binary);
        const auto lines =
            std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
        report += "401k file: style " + std::to_string(style) + ", " + std::to_string(lines) +
                  " lines with the header, written to " + file + "\n";
    }
    GLO.PRINTPREVIEW = preview;
    return true;
}

}  // namespace qal::reports::earnings
