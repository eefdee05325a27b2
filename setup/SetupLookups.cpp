/*
 * Builds the look-up that edits an accrual distribution entry, and tests whether a G/L account
 * exists. The look-up talks to OfficeLookupPR through two globals: position stores the entry's
 * value and mode there, choose runs the procedure and reads the value back.
 */
#include "setup/SetupLookups.h"

#include "platform/data/records/GLMaster.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/procedures.h"
#include "setup/OfficeLookupPR.h"

namespace qal::setup {

bool AccountExists(const std::string& account) {
    // The key field is overwritten even when the fetch then fails, so a row held in GLM is lost.
    GLM.Account = account;
    return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
}

framework::Lookup DistributionLookup(framework::WindowManager& w, std::string entry, std::string button,
                                     std::string mode, std::size_t width) {
    return {.entry = entry,
            .find = {},
            .button = std::move(button),
            .position =
                [mode = std::move(mode)](const Value& v) {
                    AccrualLookupValue = v.as_text();
                    AccrualLookupMode = mode;
                },
            .settled =
                [&w, entry](framework::LookupWay way) {
                    if (way == framework::LookupWay::Chosen) w.select(entry);
                },
            .choose = [width]() -> std::optional<Value> {
                (void)ProcedureTable::instance().call("OfficeLookupPR");
                const std::string v = AccrualLookupValue.str();
                return Value(width ? v.substr(0, width) : v);
            }};
}

}  // namespace qal::setup
