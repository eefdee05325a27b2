// The print dispatch of an OSHA definition, shared by its list and its form: the log on the
// definition's paper (then the summary when asked), the incident reports, or nothing for another
// type; preview is on again afterwards.
#include "core/ProcedureRegistration.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/procedures.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

namespace {

bool has_user_defined_limits(std::uint32_t id) {
    auto& ll = Access_LimList();
    ll.Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    LL.ListName = "PREmpUD";
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    return ll.Next() == data::Level::Benign && LL.LimitsFile == "PRLimits" && LL.LimitID == id &&
           LL.ListName == "PREmpUD";
}

void run(const char* procedure) {
    (void)ProcedureTable::instance().call(procedure);
}

Value PrintOSHAServerEntry(std::span<const Value>) {
    const std::uint32_t id =
        static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
    PRLIM.LimitID = id;
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != data::Level::Benign) return Value();
    EEOModule().USERDEFINEDLIMITS = has_user_defined_limits(id) ? 1 : 0;
    const std::string type = PRLIM.REPORTTYPE.clip();
    if (type == "300") {
        run(PRLIM.ORIENTATION == "W" ? "PrintOSHAForm300" : "PrintOSHAForm300Letter");
        PRLIM.LimitID = id;
        if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign &&
            PRLIM.PRINTSTATEMENTOFCOMPLIANCE == 1) {
            core::hand_over_definition(core::IdHandover::ReportFilter, id);
            run("PrintOSHAForm300a");
        }
    } else if (type == "301") {
        DECIMALVARIABLE = Decimal(0);
        run("PrintOSHAForm301");
    }
    core::hand_over_definition(core::IdHandover::ReportFilter, id);
    if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
    return Value();
}

}  // namespace

QALPR_PROCEDURE(PrintOSHAServer, Server, "", &PrintOSHAServerEntry);

}  // namespace qal::reports::compliance::eeo
