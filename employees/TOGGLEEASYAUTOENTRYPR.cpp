// TOGGLEEASYAUTOENTRYPR: the host calls it when the auto-entry option or the company changes.
#include "employees/TOGGLEEASYAUTOENTRYPR.h"

#include "core/GlobalObjects.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/framework/type_ahead.h"

namespace qal::employees {

void EasyAutoEntryClass::SetStatus(bool on, int) {
    std::lock_guard lock(mutex_);
    on_ = on;
}

void EasyAutoEntryClass::Init(const std::string& store, const std::string&) {
    std::lock_guard lock(mutex_);
    if (store == store_) return;
    store_ = store;
    framework::forget_typed_history();  // another company's entries are not offered here
}

bool EasyAutoEntryClass::on() const {
    std::lock_guard lock(mutex_);
    return on_;
}

std::string EasyAutoEntryClass::store() const {
    std::lock_guard lock(mutex_);
    return store_;
}

EasyAutoEntryClass& EasyAutoEntry() {
    static EasyAutoEntryClass component;
    return component;
}

namespace {

Value toggle_easy_auto_entry(std::span<const Value>) {
    EasyAutoEntry().SetStatus(GLO.EASYAUTOENTRY != 0, 0);
    EasyAutoEntry().Init(core::auto_entry_store_name(DATAPATH), "");
    return Value();
}

}  // namespace

QALPR_PROCEDURE(TOGGLEEASYAUTOENTRYPR, Function, "", &toggle_easy_auto_entry);

}  // namespace qal::employees
