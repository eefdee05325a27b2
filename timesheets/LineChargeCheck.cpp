#include "timesheets/LineChargeCheck.h"

#include "platform/data/globals.h"
#include "platform/data/records/EQCOST.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/runtime/text.h"
#include "timesheets/UpdatePRTempQLookups.h"
#include "timesheets/WageRates.h"

namespace qal::timesheets {

namespace {

ChargeProblem problem(ChargeFault fault, std::string text, bool blank = false) {
    return {fault, blank, std::move(text)};
}

bool equipment_on_file(const std::string& equipment) {
    EQH = EQHEADERRecord{};
    EQH.EquipmentID = equipment;
    return Access_EQHEADER().TryFetch(EQH_KEYEQUIPMENTID) == data::Level::Benign;
}

bool category_on_file(const std::string& equipment, const std::string& category) {
    EQC = EQCOSTRecord{};
    std::string id = cut(equipment, 10);
    id.resize(10, ' ');
    EQC.RecordID = id + category;
    return Access_EQCOST().TryFetch(EQC_KEYRECORDID) == data::Level::Benign;
}

}  // namespace

ChargeProblem CheckLineCharge(const LineCharge& c) {
    const std::string kind = clip(c.kind);
    if (kind == "G/L Account") {
        const std::string account = clip(c.account);
        if (account.empty()) return problem(ChargeFault::Account, "No GL Account is given.", true);
        if (!line_lookups::AccountExists(account))
            return problem(ChargeFault::Account, "GL Account " + account + " does not exist.");
        return {};
    }
    if (kind == "Job") {
        const std::string job = clip(c.job), code = clip(c.cost_code);
        if (job.empty()) return problem(ChargeFault::Job, "No job is given.", true);
        if (!MakeJobCurrent(job)) return problem(ChargeFault::Job, "Job " + job + " does not exist.");
        if (code.empty()) return problem(ChargeFault::CostCode, "No cost code is given.", true);
        if (!line_lookups::CostCodeExists(job, code))
            return problem(ChargeFault::CostCode, "Cost Code " + code + " not budgeted on Job " + job);
        return {};
    }
    if (kind == "Equipment") {
        const std::string equipment = clip(c.equipment), category = clip(c.category);
        if (equipment.empty()) return problem(ChargeFault::Equipment, "No equipment is given.", true);
        if (!equipment_on_file(equipment))
            return problem(ChargeFault::Equipment, "Equipment " + equipment + " does not exist.");
        if (category.empty()) return problem(ChargeFault::Category, "No category is given.", true);
        if (!category_on_file(equipment, category))
            return problem(ChargeFault::Category,
                           "Category " + category + " not set up on Equipment " + equipment);
        return {};
    }
    return problem(ChargeFault::Kind,
                   "Please choose what this line is charged to: a G/L Account, a Job or Equipment.", true);
}

}  // namespace qal::timesheets
