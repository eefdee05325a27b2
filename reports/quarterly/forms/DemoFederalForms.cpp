#include "reports/quarterly/forms/DemoFederalForms.h"

#include <exception>

#include "core/ReportServer.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/forms/FederalForms.h"

namespace qal::forms {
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

    // The quarter-end definition the print server would hand over.
    auto& limits = Access_PRLimits();
    if (limits.PrimeRecord() != data::Level::Benign) return false;
    PRLIM.Report = "Quarter End";
    PRLIM.ReportTitle = "Demo Form 941";
    PRLIM.QUARTER = static_cast<std::uint8_t>(quarter);
    PRLIM.W2YEAR = static_cast<std::uint16_t>(year);
    if (limits.TryInsert() != data::Level::Benign) {
        report += "Federal forms: the quarter-end definition was not saved\n";
        return false;
    }
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    struct Run {
        const char* procedure;
        const char* pdf;
        const char* mismatch_answer;  // the button that prints when the totals differ
    };
    const Run runs[] = {{"Update941Limits", kDemo941Pdf, "Proceed"},
                        {"Update940Limits", kDemo940Pdf, "&Yes"}};
    for (const Run& run : runs) {
        const std::string pdf = join_path(folder, run.pdf);
        (void)remove_file(pdf);
        ScriptedSession s;
        const bool form_941 = std::string(run.procedure) == "Update941Limits";
        s.next_window(run.procedure, [&](WindowDriver& d) {
            if (form_941) d.choose("?MODYEAR", std::to_string(year));
            d.press("?PRINT");
            d.press("?CLOSE");
        });
        s.on_preview("", report::PreviewAnswer{.make_pdf = true});
        s.on_file_dialog("PDF File Name and Location", pdf);
        s.always_message("View PDF?", "No");
        s.always_message("Totals Do Not Match", std::string(run.mismatch_answer));
        s.always_message("Remember to Verify", "OK");
        s.always_message("No Federal Tax Figures", "OK");
        const std::string problem = run_window(run.procedure, s);
        if (!problem.empty() || !file_exists(pdf)) {
            GLO.PRINTPREVIEW = preview;
            report += "Federal forms: stopped: " + (problem.empty() ? "no PDF at " + pdf : problem) + "\n";
            return false;
        }
        report += std::string("Federal forms: ") + run.pdf + " written to " + pdf + "\n";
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

}  // namespace qal::forms
