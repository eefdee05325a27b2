#include "reports/compliance/certified/CertifiedSelection.h"

#include <vector>

#include "core/EmployeeRangeForm.h"
#include "core/EmployeeWalk.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::certified {

namespace {
constexpr std::string_view kDefinitions = "PRLimits";

bool in_range(const std::string& v, const std::string& from, const std::string& to) {
    return v >= from && (to.empty() || v <= to);
}

bool has_list(std::uint32_t id, std::string_view list) {
    const LimListRecord saved = LL;
    Access_LimList().Clear();
    LL.LimitsFile = kDefinitions;
    LL.LimitID = id;
    LL.ListName = list;
    Access_LimList().Set(LL_KEYLIMIT, LL_KEYLIMIT);
    const bool found = Access_LimList().Next() == data::Level::Benign && LL.LimitsFile == kDefinitions &&
                       LL.LimitID == id && LL.ListName == list;
    LL = saved;
    return found;
}

std::string cost_code_part(const std::string& code) {
    return COSTCODELEN > 0 ? clip(code.substr(0, std::min<std::size_t>(COSTCODELEN, code.size()))) : code;
}
}  // namespace

LineSelection LineSelection::of_definition() {
    LineSelection s;
    s.id_ = PRLIM.LimitID;
    s.jobs_ = PRLIM.SELECTEDJOBS;
    s.crafts_ = PRLIM.SELECTEDCERTID;
    s.cost_codes_ = PRLIM.SELECTEDCOSTCODES;
    s.job_from_ = PRLIM.JobFrom.clip();
    s.job_to_ = PRLIM.JobTo.clip();
    s.craft_from_ = PRLIM.CertIDFrom.clip();
    s.craft_to_ = PRLIM.CertIDTo.clip();
    s.cost_from_ = PRLIM.CostCodeFrom.clip();
    s.cost_to_ = PRLIM.CostCodeTo.clip();
    s.inactive_ = PRLIM.LOCALTAX != 0;
    s.closed_ = PRLIM.COLORBARS != 0;
    s.job_tests_ = has_list(s.id_, "JCHeaderUD");

    core::EmployeeSelection e;
    e.mode =
        static_cast<core::EmployeeSelection::Mode>(PRLIM.SELECTEDEMPLOYEES > 2 ? 0 : PRLIM.SELECTEDEMPLOYEES);
    e.by_id = true;
    e.from_id = PRLIM.EMPLOYEEFROM;
    e.to_id = core::employee_range_to(PRLIM.EMPLOYEETO);
    e.limit_id = s.id_;
    const PRLimitsRecord definition = PRLIM;
    const PREmpRecord saved = PRE;
    core::EmployeeWalk walk(e);
    if (walk.start())
        while (walk.next()) s.employees_.insert(PRE.EmployeeID);
    PRE = saved;
    PRLIM = definition;
    return s;
}

bool LineSelection::job_status_passes() const {
    return (JCH.Active != 0 || inactive_) && (JCH.Closed == 0 || closed_);
}

bool LineSelection::job_passes(const std::string& job) const {
    if (jobs_ == 1 && !in_range(job, job_from_, job_to_)) return false;
    if (jobs_ == 2 && !listed("JobID", job)) return false;
    if (job_tests_) {
        const Value args[] = {Value(std::string("JCHeaderUD")), Value(std::string(kDefinitions)),
                              Value(static_cast<long long>(id_))};
        const auto r = ProcedureTable::instance().call("USERDEFTEST", args);
        if (const Value* v = std::get_if<Value>(&r); v && v->as_int() == 0) return false;
    }
    return true;
}

bool LineSelection::craft_passes(const std::string& craft) const {
    if (crafts_ == 1) return in_range(craft, craft_from_, craft_to_);
    if (crafts_ == 2) return listed("CertifiedCraft", craft);
    return true;
}

bool LineSelection::cost_code_passes(const std::string& cost_code) const {
    const std::string part = cost_code_part(cost_code);
    if (cost_codes_ == 1) return in_range(part, cost_from_, cost_to_);
    if (cost_codes_ == 2) return listed("CostCode", part);
    return true;
}

bool LineSelection::listed(const char* list, const std::string& value) const {
    const LimListRecord saved = LL;
    Access_LimList().Clear();
    LL.LimitsFile = kDefinitions;
    LL.LimitID = id_;
    LL.ListName = list;
    LL.String = value;
    const bool found = Access_LimList().TryFetch(LL_KEYSTRING) == data::Level::Benign;
    LL = saved;
    return found;
}

}  // namespace qal::reports::compliance::certified
