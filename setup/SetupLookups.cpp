#include "setup/SetupLookups.h"

#include "platform/data/records/GLMaster.h"
#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::setup {

bool CallPicker(std::string_view procedure) {
    framework::global_request() = framework::SelectRecord;
    framework::global_response() = framework::NoResponse;
    const auto r = ProcedureTable::instance().call(procedure);
    if (std::holds_alternative<CallError>(r)) return false;
    return framework::global_response() == framework::RequestCompleted;
}

Looked CheckEntry(bool blank, const std::function<bool()>& exists, std::string_view picker) {
    if (blank) return Looked::Stands;
    if (exists()) return Looked::Stands;
    return CallPicker(picker) ? Looked::Picked : Looked::Refused;
}

bool AccountExists(const std::string& account) {
    GLM.Account = account;
    return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
}

Looked CheckAccount(std::string& value) {
    const Looked r = CheckEntry(
        clip(value).empty(), [&] { return AccountExists(value); }, "BROWSEGLMASTER");
    if (r == Looked::Picked) value = GLM.Account.str();
    return r;
}

bool PickAccount(std::string& value) {
    GLM.Account = value;
    if (!CallPicker("BROWSEGLMASTER")) return false;
    value = GLM.Account.str();
    return true;
}

}  // namespace qal::setup
