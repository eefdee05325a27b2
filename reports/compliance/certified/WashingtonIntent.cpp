#include "reports/compliance/certified/WashingtonIntent.h"

#include "platform/data/globals.h"
#include "platform/data/records/APLimits.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::certified {

namespace {

// Finds the job's row into the APL buffer.
bool find_intent_row(const std::string& job) {
    Access_APLimits().Clear();
    APL.REPORT = std::string(kWashingtonIntentReport);
    Access_APLimits().Set(APL_KEYREPORT, APL_KEYREPORT);
    while (Access_APLimits().Next() == data::Level::Benign && APL.REPORT.clip() == kWashingtonIntentReport)
        if (APL.NameFrom.clip() == clip(job)) return true;
    return false;
}

}  // namespace

std::string washington_intent_id(const std::string& job) {
    const APLimitsRecord saved = APL;
    const std::string id = find_intent_row(job) ? APL.NameTo.clip() : std::string();
    APL = saved;
    return id;
}

bool set_washington_intent_id(const std::string& job, const std::string& intent) {
    const APLimitsRecord saved = APL;
    const bool found = find_intent_row(job);
    if (!found) {
        Access_APLimits().Clear();
        APL = APLimitsRecord{};
        if (Access_APLimits().TryPrimeAutoInc() != data::Level::Benign) {
            APL = saved;
            return false;
        }
        APL.REPORT = std::string(kWashingtonIntentReport);
        APL.NameFrom = clip(job);
    }
    APL.NameTo = clip(intent);
    const bool ok =
        (found ? Access_APLimits().TryUpdate() : Access_APLimits().TryInsert()) == data::Level::Benign;
    APL = saved;
    return ok;
}

bool valid_washington_intent_id(std::string_view intent) {
    const std::string id = clip(intent);
    if (id.empty() || id.size() > 10) return false;
    for (char c : id)
        if (c < '0' || c > '9') return false;
    return std::stoull(id) <= 4294967295ULL;
}

}  // namespace qal::reports::compliance::certified
