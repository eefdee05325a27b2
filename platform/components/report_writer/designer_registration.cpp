// The designer as a procedure of its own: opens on a new, empty layout with no dictionary; the
// hosts open it on their own layouts through RuntimeReport::edit_page.
#include "platform/components/report_writer/runtime_report.h"
#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"

namespace qal::rw {
namespace {

Value OpenReportDesigner(std::span<const Value>) {
    RuntimeReport writer;
    writer.REPORTNAME = NLS("New report", "", "NewReportName", "Report Manager");
    writer.new_report();
    framework::global_response() = writer.edit_page();
    return Value(framework::global_response());
}

const RegisterProcedure kRegisterDesigner{{"ReportDesigner", ProcedureKind::Window, "", &OpenReportDesigner}};

}  // namespace
}  // namespace qal::rw
