// The dispatcher of the utilization definitions: the hand-picked values of the definition's lists
// and its report-parameter lines for the run, then the report its type names, under one PDF name.
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

namespace {

constexpr core::ReportServerRoute kEEORoutes[] = {
    {"C", "PrintEEO"},  {"U", "PrintEEO"},  {"S", "PrintEEOS"},
    {"E", "PrintEEOE"}, {"1", "PrintEEO1"}, {"W", "PrintEEOWorkforce"},
};

std::string utilization_type() {
    return PRLIM.REPORTTYPE.clip();
}

void load_lists() {
    auto& q = EEOModule().EEOLISTQ;
    if (PRLIM.SELECTEDJOBS != 2 && PRLIM.SELECTEDWCID != 2 && PRLIM.SELECTEDCERTID != 2) return;
    q.jobs.clear();
    q.crafts.clear();
    q.work_comp.clear();
    auto& ll = Access_LimList();
    ll.Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = PRLIM.LimitID;
    ll.Set(LL_KEYSTRING, LL_KEYSTRING);
    while (ll.Next() == data::Level::Benign && LL.LimitsFile == "PRLimits" && LL.LimitID == PRLIM.LimitID) {
        const std::string value = clip(cut(LL.String.str(), 10));
        if (LL.ListName == "JobID" && PRLIM.SELECTEDJOBS == 2)
            q.jobs.add(value);
        else if (LL.ListName == "WorkCompCode" && PRLIM.SELECTEDWCID == 2)
            q.work_comp.add(value);
        else if (LL.ListName == "CertifiedCraft" && PRLIM.SELECTEDCERTID == 2)
            q.crafts.add(value);
    }
}

std::string period_label(std::uint16_t period) {
    Access_GLFISCAL().Clear();
    GLF.FiscalPeriod = period;
    if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODDOWN) != data::Level::Benign) return "";
    return clip(cut(GLF.Description.str(), 5));
}

// "Jobs: A to B", "Job A", or "Jobs:" with the listed values.
void add_selection(std::vector<std::string>& lines, std::uint8_t mode, const std::string& from,
                   const std::string& to, const char* plural, const char* single, const ListColumn& listed) {
    if (mode == 1) {
        lines.push_back(from != to ? std::string(plural) + ": " + from + " to " + to
                                   : std::string(single) + " " + from);
    } else if (mode == 2) {
        std::string line = std::string(plural) + ":";
        for (const std::string& v : listed.values())
            if (!trim(v).empty()) line = clip(line) + " " + v;
        lines.push_back(line);
    }
}

void build_limit_lines() {
    auto& m = EEOModule();
    std::vector<std::string> lines;
    lines.push_back("Report Title: " + PRLIM.ReportTitle.clip());
    add_selection(lines, PRLIM.SELECTEDJOBS, PRLIM.JobFrom.clip(), PRLIM.JobTo.clip(), "Jobs", "Job",
                  m.EEOLISTQ.jobs);
    if (PRLIM.SELECTEDDATES == 1)
        lines.push_back("Dates: " + clip(format_date(PRLIM.DATEFROM, "@d01")) + " TO " +
                        clip(format_date(PRLIM.DATETO, "@d01")));
    if (PRLIM.SELECTEDFP == 1) {
        const std::uint16_t from = PRLIM.FPFROM, to = PRLIM.FPTO;
        lines.push_back(from == to
                            ? "Fiscal Period (" + std::to_string(from) + ")" + period_label(from)
                            : "Fiscal Periods from (" + std::to_string(from) + ")" + period_label(from) +
                                  " to (" + std::to_string(to) + ")" + period_label(to));
    }
    if (PRLIM.REPORTTYPE.clip() == "S") lines.push_back("Separate Overtime from Regular Hours");
    if (PRLIM.REPORTBASEDON.clip() == "C") {
        lines.push_back("Base Report On Certified Codes");
        std::vector<std::string> codes;
        add_selection(codes, PRLIM.SELECTEDCERTID, PRLIM.CertIDFrom.clip(), PRLIM.CertIDTo.clip(),
                      "Certified Codes", "Certified Code:", m.EEOLISTQ.crafts);
        lines.insert(lines.end(), codes.begin(), codes.end());
    } else if (PRLIM.REPORTBASEDON.clip() == "W") {
        lines.push_back("Base Report On Workers Comp Codes");
        add_selection(lines, PRLIM.SELECTEDWCID, PRLIM.WCIDFrom.clip(), PRLIM.WCIDTo.clip(),
                      "Work Comp Codes", "Work Comp Code:", m.EEOLISTQ.work_comp);
    }
    m.EEOLIMITLINES.fill("");
    for (std::size_t n = 0; n < lines.size() && n < m.EEOLIMITLINES.size(); ++n)
        m.EEOLIMITLINES[n] = cut(lines[n], 100);
}

Value PrintEEOServerEntry(std::span<const Value>) {
    PRLIM.LimitID = static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != data::Level::Benign) return Value();
    load_lists();
    build_limit_lines();
    (void)core::run_report_server("Utilitzation Report", kEEORoutes, &utilization_type);
    return Value();
}

}  // namespace

QALPR_PROCEDURE(PrintEEOServer, Server, "", &PrintEEOServerEntry);

}  // namespace qal::reports::compliance::eeo
