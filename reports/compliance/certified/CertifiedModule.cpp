#include "reports/compliance/certified/CertifiedModule.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace qal::reports::compliance::certified {

bool JobIds::has(const std::string& job) const {
    const std::string id = clip(job);
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

void JobIds::add(const std::string& job) {
    if (!has(job)) ids_.push_back(clip(job));
}

CertifiedModuleState& CertifiedModule() {
    thread_local CertifiedModuleState state;
    return state;
}

}  // namespace qal::reports::compliance::certified
