// The earnings detail report: the paychecks of the employees an earnings definition selects,
// employee by employee, with the definition's choices as limit lines; in view mode it fills the
// earnings listing and opens it instead of the previewer and the export.
#include "core/ProcedureRegistration.h"
#include "core/ReportServer.h"
#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "reports/earnings/EarningsDefinition.h"
#include "reports/earnings/EarningsDetailReport.h"
#include "reports/earnings/EarningsModule.h"

namespace qal::reports::earnings {

Value PrintPREarningsEntry(std::span<const Value>) {
    EarningsDetailReport r(Variant::Older);
    const int response = r.run();
    auto& m = EarningsModule();
    if (m.ShowEarningsList != 0) {
        ProcedureTable::instance().call("ListPREarnings");
        m.ShowEarningsList = 0;
    }
    framework::global_response() = framework::RequestCompleted;
    return Value(response);
}

QALPR_PROCEDURE(PrintPREarnings, Report, "", &PrintPREarningsEntry);

// The formats' reports: the transaction distribution for "A", the earnings report for every other.
Value PrintPREarningsServerEntry(std::span<const Value>) {
    core::MAKEPDF = 0;
    static constexpr core::ReportServerRoute kRoutes[] = {
        {"A", "PrintTransDistribution"},
        {core::kEveryOtherType, "PrintPREarnings"},
    };
    (void)core::run_report_server(
        kEarningsPdfName, kRoutes, [] { return std::string(1, earnings_format()); },
        kEarningsFamily.handover);
    // A view that did not reach the earnings report (a distribution definition, no definition)
    // leaves no request for the next run.
    EarningsModule().ShowEarningsList = 0;
    return {};
}

QALPR_PROCEDURE(PRINTPREARNINGSSERVER, Server, "", &PrintPREarningsServerEntry);

}  // namespace qal::reports::earnings
