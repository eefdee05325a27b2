// TOGGLEEASYAUTOENTRYP2: the suite switches the timesheet module's auto-entry (type-ahead of
// entries) on or off by its option and names its store in the company data folder.
#include <mutex>
#include <string>

#include "core/GlobalObjects.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/framework/type_ahead.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

namespace {

struct TimesheetAutoEntry {
    std::mutex mutex;
    bool on = false;
    std::string store;
};

TimesheetAutoEntry& component() {
    static TimesheetAutoEntry c;
    return c;
}

Value toggle_easy_auto_entry(std::span<const Value>) {
    auto& c = component();
    std::lock_guard lock(c.mutex);
    c.on = GLO.EASYAUTOENTRY != 0;
    const std::string store = core::auto_entry_store_name(clip(DATAPATH));
    if (store != c.store) {
        c.store = store;
        framework::forget_typed_history();  // another company's entries are not offered here
    }
    return Value(0);
}

}  // namespace

QALPR_PROCEDURE(TOGGLEEASYAUTOENTRYP2, Function, "", &toggle_easy_auto_entry);

}  // namespace qal::timesheets
