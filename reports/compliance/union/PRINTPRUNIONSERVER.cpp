// The server of the union reports: runs the report a definition of the union families asks for,
// taking the definition as its caller left it in the PRLIM buffer (the month-end definition's
// format picks the summary or the detail), each route naming its own PDF.
#include "core/ProcedureRegistration.h"
#include "core/ReportRunValues.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::unions {

namespace {

constexpr std::string_view kMonthEndSummary = "Union Report S";

constexpr core::ReportServerRoute kUnionRoutes[] = {
    {kMonthEndSummary, "PrintPRUnionSummary", "Union Summary Report"},
    {"Union Report", "PrintPRUnionReport", "Union Report"},
    {"Weekly Union Report", "PrintPRWeeklyUnionSummary", "Weekly Union Report"},
    {"Union Transaction List", "PrintPRUnTran", "Union Transaction Edit Listing"},
    {"Fringe Benefit Listing", "PrintPRFringe", "Union Fringe Listing"},
};

// The family word; a month-end definition of format "S" is the summary, any other the detail.
std::string union_route_type() {
    const std::string family = PRLIM.Report.clip();
    if (text_equal(family, "Union Report") && PRLIM.REPORTTYPE.clip() == "S")
        return std::string(kMonthEndSummary);
    return family;
}

Value PrintPRUnionServer(std::span<const Value>) {
    // No PDF request is left over from an earlier report.
    core::MAKEPDF = 0;
    (void)core::run_report_server("Union Report", kUnionRoutes, &union_route_type,
                                  core::IdHandover::ReportFilter, core::DefinitionSource::Buffer);
    return Value();
}

}  // namespace

QALPR_PROCEDURE(PRINTPRUNIONSERVER, Server, "", &PrintPRUnionServer);

}  // namespace qal::reports::compliance::unions
