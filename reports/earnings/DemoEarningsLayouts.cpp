#include "reports/earnings/DemoEarningsLayouts.h"

#include <exception>

#include "core/ReportServer.h"
#include "platform/components/report_writer/sample_layouts.h"
#include "platform/data/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "reports/earnings/EarningsLayouts.h"

namespace qal::reports::earnings {

namespace {

// The report run as a host's menu runs it: its layout named, then the procedure called by name;
// the preview asks for the PDF, which is not opened. Answers the failure, or "".
std::string run_layout(const core::EarningsLayoutRow& row, int& pages) {
    std::string why;
    if (!rw::name_layout(DATAPATH, std::string(row.report_type) + ".rpt", why)) return why;
    framework::ScriptedSession s;
    s.on_preview("", [&pages](const report::PreviewRequest& r) {
        pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
        return report::PreviewAnswer{.make_pdf = true};
    });
    s.always_message("View PDF?", "No");
    SessionScope scope(s);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(row.report_type)))
            return std::string(row.report_type) + " is not a procedure of the module";
    } catch (const std::exception& e) {
        return e.what();
    }
    return s.problems().empty() ? std::string() : s.problems().front();
}

}  // namespace

bool DemoEarningsLayouts(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Designed layouts: no folder for their PDFs\n";
        return false;
    }
    for (const core::EarningsLayoutRow* row :
         {&LocalEarningsLayout(), &StateEarningsLayout(), &FedEarningsLayout(), &EarningsDetailLayout()}) {
        const std::string pdf = join_path(folder, row->pdf_name);
        (void)remove_file(pdf);
        int pages = 0;
        const std::string failure = run_layout(*row, pages);
        if (!failure.empty() || !file_exists(pdf)) {
            report += "Designed layouts: stopped: " + (failure.empty() ? "no PDF at " + pdf : failure) + "\n";
            return false;
        }
        report += "Designed layouts: \"" + std::string(row->pdf_title) + "\", " + std::to_string(pages) +
                  (pages == 1 ? " page" : " pages") + ", written to " + pdf + "\n";
    }
    return true;
}

}  // namespace qal::reports::earnings
