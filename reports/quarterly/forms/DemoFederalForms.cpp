#include "reports/quarterly/forms/DemoFederalForms.h"

#include <exception>
#include <string_view>

#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/forms/FederalForms.h"

namespace qal::reports::quarterly::forms {
namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

std::string run_window(const char* procedure, ScriptedSession& session) {
    SessionScope scope(session);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
            return std::string("the window ") + procedure + " did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    return session.problems().empty() ? std::string() : session.problems().front();
}

std::string amount(const Decimal& d) {
    return trim(format(Value(d), "@n-15.2"));
}

constexpr const char* kQuarterNames[] = {"Quarter 1 (January-March)", "Quarter 2 (April-June)",
                                         "Quarter 3 (July-September)", "Quarter 4 (October-December)"};

// A federal form of the quarter-end list: its definition's title and report type, the set-up
// window the server opens for it, its PDF and the answer that prints when its totals differ.
struct FederalRun {
    const char* title;
    const char* type;
    const char* procedure;
    const char* pdf;
    const char* mismatch_answer;  // "" when the form must not differ
};
constexpr FederalRun kFederalRuns[] = {
    {"Demo Form 941", "Federal Form 941", "Update941Limits", kDemo941Pdf, "Proceed"},
    {"Demo Form 940", "Federal Form 940", "Update940Limits", kDemo940Pdf, ""},
    {"Demo Form 944", "Federal Form 944", "Update944Limits", kDemo944Pdf, ""},
};

// A quarter-end definition of the form added from the list through its form, then printed from
// the list as a clerk does: the quarter-end server opens the form's set-up, which prints it.
std::string add_and_print(const FederalRun& run, int quarter, int year, const std::string& pdf) {
    ScriptedSession s;
    std::string failure;
    s.next_window("UpdateQuarterEndLimits", [&](WindowDriver& f) {
        f.type("?PRLIM:REPORTTITLE", run.title);
        f.choose("?PRLIM:STATEFEDERAL", run.type);
        f.choose("?PRLIM:QUARTER", kQuarterNames[quarter - 1]);
        f.type("?PRLIM:W2YEAR", std::to_string(year));
        f.press("?OK");
        if (f.is_open()) {
            failure = std::string("the definition ") + run.title + " was refused";
            f.press("?CANCEL");
        }
    });
    s.next_window("BrowseQuarterEndLimits", [&](WindowDriver& b) {
        b.press("?INSERT");
        const int row = b.find_row("?BROWSE:1", 1, run.title);
        if (row == 0) {
            if (failure.empty()) failure = std::string("the definition ") + run.title + " was not added";
        } else {
            b.select_row("?BROWSE:1", row).press("?PRINT");
        }
        b.close();
    });
    s.next_window(run.procedure, [&](WindowDriver& d) {
        if (std::string_view(run.procedure) == "Update941Limits") d.choose("?MODYEAR", std::to_string(year));
        d.press("?PRINT");
        d.press("?CLOSE");
    });
    s.on_preview("", report::PreviewAnswer{.make_pdf = true});
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.always_message("View PDF?", "No");
    // The 941's fractions of cents go to line 7, as the form offers.
    if (*run.mismatch_answer) s.always_message("Totals Do Not Match", std::string(run.mismatch_answer));
    s.always_message("Remember to Verify", "OK");
    // The 940's overpayment of the year goes to the next return, as the clerk chooses.
    if (std::string_view(run.procedure) == "Update940Limits")
        s.always_message("Overpayment Handling", "Apply to next return");
    const std::string problem = run_window("BrowseQuarterEndLimits", s);
    if (!failure.empty()) return failure;
    if (!problem.empty()) return problem;
    for (const auto& e : s.unused_expectations()) return "not shown: " + e;
    return {};
}

}  // namespace

bool DemoFederalForms(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Federal forms: no folder for their PDFs\n";
        return false;
    }
    Day last = 0;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
        if (PRTR.Paid != 0 && PRTR.Voided == 0 && PRTR.CheckDate > last) last = PRTR.CheckDate;
    if (last == 0) {
        report += "Federal forms: no paid paycheck to report\n";
        return false;
    }
    const int year = year_of(last), quarter = (month_of(last) + 2) / 3;
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    for (const FederalRun& run : kFederalRuns) {
        const std::string pdf = join_path(folder, run.pdf);
        (void)remove_file(pdf);
        const std::string problem = add_and_print(run, quarter, year, pdf);
        if (!problem.empty() || !file_exists(pdf)) {
            GLO.PRINTPREVIEW = preview;
            report += "Federal forms: " + std::string(run.title) +
                      " stopped: " + (problem.empty() ? "no PDF at " + pdf : problem) + "\n";
            return false;
        }
        report += std::string("Federal forms: \"") + run.title + "\" printed from the quarter-end list to " +
                  pdf + "\n";
    }
    GLO.PRINTPREVIEW = preview;
    const FederalForms& g = Forms();
    report += "Federal forms: Form 941 for quarter " + std::to_string(quarter) + " of " +
              std::to_string(year) + ": line 2 " + amount(g.f941.L2) + ", line 3 " + amount(g.f941.L3) +
              ", line 12 " + amount(g.f941.L12) + "\n";
    report += "Federal forms: Form 940 for " + std::to_string(year) + ": line 3 " +
              amount(g.f940.TotalPayments) + ", line 12 " + amount(g.f940.TotalFUTATax) + "\n";
    return true;
}

}  // namespace qal::reports::quarterly::forms
