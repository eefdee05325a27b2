#include "reports/compliance/union/DemoUnionReports.h"

#include <exception>
#include <functional>
#include <variant>

#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"

namespace qal::reports::compliance::unions {

namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kMonthFrom = "12/1/2026";
constexpr const char* kMonthTo = "12/31/2026";
constexpr const char* kWeekEnd = "12/19/2026";

struct DemoPrint {
    const char* list;
    const char* form;
    const char* title;
    std::function<void(WindowDriver&)> fill;
    const char* pdf;
};

// A definition added through the list's form and printed from the list to the PDF; answers what
// went wrong, blank when the PDF was made.
std::string add_and_print(const DemoPrint& p, const std::string& pdf, int& pages) {
    ScriptedSession s;
    std::string failure;
    s.next_window(p.list, [&](WindowDriver& b) {
        b.press("?INSERT");
        const int row = b.find_row("?BROWSE:1", 1, p.title);
        if (row == 0) {
            failure = std::string("the definition ") + p.title + " was not added";
        } else {
            b.select_row("?BROWSE:1", row);
            b.press("?PRINT");
        }
        b.close();
    });
    s.next_window(p.form, [&](WindowDriver& f) {
        f.type("?PRLIM:REPORTTITLE", p.title);
        p.fill(f);
        f.press("?OK");
        if (f.is_open()) failure = std::string("the definition ") + p.title + " was refused";
    });
    s.on_preview("", [&pages](const report::PreviewRequest& r) {
        pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
        return report::PreviewAnswer{.make_pdf = true};
    });
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.always_message("View PDF?", "No");
    SessionScope scope(s);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(p.list)))
            return std::string("the list ") + p.list + " did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    if (!failure.empty()) return failure;
    return s.problems().empty() ? std::string() : s.problems().front();
}

}  // namespace

bool DemoUnionReports(std::string& report) {
    if (Access_PRUnTran().Records() == 0) {
        report += "Union reports: the posted payroll holds no union transactions\n";
        return false;
    }
    const DemoPrint prints[] = {
        {"BrowsePRUnionReportLimits", "UpdatePRUnionReportLimits", "December Union Summary",
         [](WindowDriver& f) {
             f.check("?PRLIM:SELECTEDDATES", true);
             f.type("?PRLIM:DATEFROM", kMonthFrom);
             f.type("?PRLIM:DATETO", kMonthTo);
         },
         kDemoUnionSummaryPdf},
        {"BrowsePRUnionReportLimits", "UpdatePRUnionReportLimits", "December Union Detail",
         [](WindowDriver& f) {
             f.choose("?PRLIM:REPORTTYPE", "Detail");
             f.check("?PRLIM:SELECTEDDATES", true);
             f.type("?PRLIM:DATEFROM", kMonthFrom);
             f.type("?PRLIM:DATETO", kMonthTo);
         },
         kDemoUnionDetailPdf},
        {"BrowsePRWeeklyUnionReportLimits", "UpdatePRWeeklyUnionReportLimits", "Week Ending 12/19",
         [](WindowDriver& f) { f.type("?PRLIM:DATEFROM", kWeekEnd); }, kDemoWeeklyUnionPdf},
        {"BrowseFringeBenefitListingLimits", "UpdateFringeBenefitListingLimits", "Wage Table Fringes",
         [](WindowDriver& f) { f.check("?PRLIM:INCLUDEOTHER", true); }, kDemoFringeListingPdf},
        {"BrowsePRUnTransListLimits", "UpdatePRUnTransListLimits", "December Union Transactions",
         [](WindowDriver& f) {
             f.check("?PRLIM:SELECTEDDATES", true);
             f.type("?PRLIM:DATEFROM", kMonthFrom);
             f.type("?PRLIM:DATETO", kMonthTo);
         },
         kDemoUnionTransactionsPdf},
    };
    const std::string folder = core::report_pdf_folder();
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    for (const DemoPrint& p : prints) {
        const std::string pdf = join_path(folder, p.pdf);
        int pages = 0;
        const std::string problem = add_and_print(p, pdf, pages);
        if (!problem.empty() || pages == 0 || !file_exists(pdf)) {
            GLO.PRINTPREVIEW = preview;
            report += std::string("Union reports: ") + p.title + ": " +
                      (problem.empty() ? "no PDF was made" : problem) + "\n";
            return false;
        }
        report += std::string("Union reports: ") + p.pdf + " written to " + pdf + "\n";
    }
    GLO.PRINTPREVIEW = preview;
    return true;
}

}  // namespace qal::reports::compliance::unions
