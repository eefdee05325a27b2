#include "reports/compliance/eeo/OSHACases.h"

#include <algorithm>

#include "core/AccessRights.h"
#include "core/EmployeeWalk.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::eeo {

std::vector<OSHACase> scan_cases(CaseScan scan, std::uint32_t record) {
    core::EmployeeSelection s;
    s.by_id = true;
    s.limit_id = PRLIM.LimitID;
    // The history form's one entry is printed whatever the temporary definition selects.
    if (record == 0) {
        s.mode = static_cast<core::EmployeeSelection::Mode>(
            PRLIM.SELECTEDEMPLOYEES <= 2 ? PRLIM.SELECTEDEMPLOYEES : 0);
        s.from_id = PRLIM.EMPLOYEEFROM;
        s.to_id = PRLIM.EMPLOYEETO;
    }
    core::EmployeeWalk walk(s);
    std::vector<OSHACase> cases;
    if (!walk.start()) return cases;
    const PRLimitsRecord def = PRLIM;
    auto& history = Access_PREmpHst();
    history.Clear();
    if (record != 0) {
        PREH.RECORDID = record;
        history.Set(PREH_KEYRECORDID, PREH_KEYRECORDID);
    } else {
        history.Set();
    }
    while (history.Next() == data::Level::Benign) {
        if (record != 0 && PREH.RECORDID != record) break;
        if (PREH.CaseNo.clip().empty()) continue;
        if (scan == CaseScan::Log && year_of(PREH.COMPLETIONDATE) != def.W2YEAR) continue;
        if (scan == CaseScan::Incidents && record == 0 && def.SELECTEDDATES == 1 &&
            (PREH.COMPLETIONDATE < def.DATEFROM || PREH.COMPLETIONDATE > def.DATETO))
            continue;
        const PREmpHstRecord entry = PREH;
        Access_PREmp().Clear();
        PRE.EmployeeID = entry.EMPLOYEEID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) continue;
        // The walk's test leaves an id range to the walk itself; cases reach employees by id.
        if (s.mode == core::EmployeeSelection::Mode::Range &&
            (entry.EMPLOYEEID < s.from_id || entry.EMPLOYEEID > s.to_id))
            continue;
        if (!walk.takes()) continue;
        cases.push_back({entry, PRE.FullName.clip()});
    }
    PRLIM = def;
    if (scan == CaseScan::Log)
        std::stable_sort(cases.begin(), cases.end(), [](const OSHACase& a, const OSHACase& b) {
            return a.entry.COMPLETIONDATE < b.entry.COMPLETIONDATE;
        });
    else if (record == 0 && def.SELECTEDEMPLOYEES == 1)
        std::stable_sort(cases.begin(), cases.end(), [](const OSHACase& a, const OSHACase& b) {
            return a.entry.EMPLOYEEID < b.entry.EMPLOYEEID;
        });
    return cases;
}

OSHACounters count_cases(const std::vector<OSHACase>& cases) {
    OSHACounters c;
    constexpr std::string_view kTypes = "ISRPHO";
    for (const OSHACase& k : cases) {
        const PREmpHstRecord& e = k.entry;
        switch (e.Classification) {
            case 1:
                ++c.g;
                break;
            case 2:
                ++c.h;
                break;
            case 3:
                ++c.i;
                break;
            case 4:
                ++c.j;
                break;
            default:
                break;
        }
        c.k = static_cast<std::uint16_t>(c.k + e.DAYSAWAY);
        c.l = static_cast<std::uint16_t>(c.l + e.DAYSRESTRICTED);
        const std::string type = e.InjuryType.clip();
        if (type.size() == 1)
            if (const auto at = kTypes.find(type[0]); at != std::string_view::npos) ++c.types[at];
    }
    return c;
}

bool refuse_confidential_form(const char* form) {
    if (core::UserHasRight(&UserFileRecord::ViewConfidential)) return false;
    message(std::string("You do not have the right to view confidential information,|so you cannot print ") +
                form + ", which names employees and their injuries.",
            "Insufficient Access", Icon::Exclamation);
    framework::global_response() = framework::RequestCancelled;
    return true;
}

}  // namespace qal::reports::compliance::eeo

#include "core/ReportServer.h"

namespace qal::reports::compliance::eeo {
PRLimitsRecord handed_over_definition_row() {
    const PRLimitsRecord kept = PRLIM;
    PRLIM.LimitID = static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
    PRLimitsRecord found{};
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign) found = PRLIM;
    PRLIM = kept;
    return found;
}
}  // namespace qal::reports::compliance::eeo
