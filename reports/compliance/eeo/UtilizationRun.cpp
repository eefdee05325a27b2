#include "reports/compliance/eeo/UtilizationRun.h"

#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

UtilizationRun::UtilizationRun(std::string procedure) : ReportRun(procedure), rules_(rules_of(procedure)) {}

std::int64_t UtilizationRun::primary_records() {
    return Access_PRDetail().Records();
}

void UtilizationRun::add_limits() {
    for (const std::string& line : EEOModule().EEOLIMITLINES)
        if (!trim(line).empty()) add_limit_line(line);
}

void UtilizationRun::select(const std::function<void(const SelectedLine&)>& take) {
    set_headings_from_definition();
    select_lines(rules_, take);
}

std::string UtilizationRun::heading(int n) {
    return clip(EEOModule().Headings[static_cast<std::size_t>(n)]);
}

report::Band& UtilizationRun::tall_header(report::ReportLayout& l, report::Mils height) {
    add_standard_bands(l);
    report::Band& h = *l.band("?HEADER");
    h.at.h = height;
    l.body.y = h.at.y + height + 50;
    l.body.h = l.band("?FOOTER")->at.y - l.body.y - 50;
    return h;
}

void UtilizationRun::tell_no_detail(bool longer, bool exclamation) {
    no_detail_ = true;
    message(
        longer
            ? "There is no detail within the specified limits.  Click on the CHANGE button and open up the "
              "limits."
            : "There is no detail within the specified limits.",
        "NOTE...", exclamation ? Icon::Exclamation : Icon::Information);
}

void UtilizationRun::build_exception_text() {
    auto& m = EEOModule();
    std::string text;
    for (std::uint32_t id : m.EEOEXCEPTIONQ) {
        const std::string before = clip(text);
        text = before + (before.empty() ? "" : ";") + " (" + std::to_string(id) + ") " +
               employees_.of(id).full_name;
    }
    m.EEOEXCEPTIONTEXT = cut(text, 1000);
}

data::FileManager& CompanyStepped::definitions() {
    return Access_Systems();
}

std::int64_t CompanyStepped::definition_id() {
    // The definition is read by key for the company record; no definition, no report.
    PRLIM.LimitID = static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != data::Level::Benign) return -1;
    return core::handed_over_definition(core::IdHandover::ReportFilter);
}

}  // namespace qal::reports::compliance::eeo
