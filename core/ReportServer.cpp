#include "core/ReportServer.h"

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::core {

std::string definition_report_type() {
    return PRLIM.Report.clip();
}

bool run_report_server(std::string_view report_name, std::span<const ReportServerRoute> routes,
                       DefinitionType type_of) {
    PRLIM.LimitID = static_cast<std::uint32_t>(text_number(ReportFilter.view()).to_int64());
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != data::Level::Benign) return false;
    const std::string type = type_of();
    for (const ReportServerRoute& r : routes) {
        if (!text_equal(r.type, type)) continue;
        PDFFILENAME = clip(PDFPATH) + "\\" + std::string(report_name) + ".pdf";
        EmailMe = 0;
        return !std::holds_alternative<CallError>(ProcedureTable::instance().call(r.procedure));
    }
    return false;
}

}  // namespace qal::core
