#include "core/ReportServer.h"

#include <cstdlib>

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::core {

std::string report_pdf_folder() {
    if (clip(PDFPATH).empty()) {
        const char* home = std::getenv("HOME");
        const std::string base = !clip(APPDATAFOLDER).empty() ? clip(APPDATAFOLDER)
                                 : home                       ? std::string(home)
                                                              : "";
        if (base.empty()) return {};
        const std::string folder = join_path(base, "PDF");
        if (!make_folder(folder).ok()) return {};
        PDFPATH = folder;
    }
    return clip(PDFPATH);
}

std::string report_pdf_file(std::string_view name) {
    const std::string folder = report_pdf_folder();
    if (folder.empty()) return {};
    std::string file(name);
    const std::string tail = file.size() >= 4 ? upper(file.substr(file.size() - 4)) : std::string();
    if (tail != ".PDF") file += ".pdf";
    return join_path(folder, file);
}

void hand_over_definition(IdHandover how, std::uint32_t id) {
    if (how == IdHandover::DecimalVariable)
        DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(id));
    else
        ReportFilter = std::to_string(id);
}

std::int64_t handed_over_definition(IdHandover how) {
    if (how == IdHandover::DecimalVariable) return DECIMALVARIABLE.to_int64();
    return text_number(ReportFilter.view()).to_int64();
}

std::string definition_report_type() {
    return PRLIM.Report.clip();
}

bool run_report_server(std::string_view report_name, std::span<const ReportServerRoute> routes,
                       DefinitionType type_of, IdHandover how, DefinitionSource source) {
    if (source == DefinitionSource::File) {
        PRLIM.LimitID = static_cast<std::uint32_t>(handed_over_definition(how));
        if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != data::Level::Benign) return false;
    }
    const std::string type = type_of();
    for (const ReportServerRoute& r : routes) {
        if (r.type != kEveryOtherType && !text_equal(r.type, type)) continue;
        const std::string_view name = clip(r.pdf_name).empty() ? report_name : r.pdf_name;
        PDFFILENAME = report_pdf_file(name);
        EmailMe = 0;
        return !std::holds_alternative<CallError>(ProcedureTable::instance().call(r.procedure));
    }
    return false;
}

}  // namespace qal::core
