#include "employees/EmployeeRowForm.h"

#include "core/AccessRights.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/field_editors.h"

namespace qal::employees {

using namespace framework;

bool IsDateKey(int keycode) {
    for (int k : siblings::kDateKeys)
        if (k == keycode) return true;
    return false;
}

EmployeeRowForm::EmployeeRowForm(std::string procedure, data::FileManager& file, std::string owner)
    : UpdateForm(std::move(procedure), file), owner_(std::move(owner)) {}

void EmployeeRowForm::prime_fields() {
    primary().set(owner_, owner_value_);
    prime_row();
}

void EmployeeRowForm::add_date(const char* entry, const char* button, const char* field) {
    auto& e = control(entry);
    for (int k : siblings::kDateKeys) e.alerted_keys.push_back(k);
    e.alerted_keys.push_back(key::F2);
    dates_.push_back({e.number(), window_.number(button), field});
}

const EmployeeRowForm::DateEntry* EmployeeRowForm::date_of_entry(int c) const {
    for (const auto& d : dates_)
        if (d.entry == c) return &d;
    return nullptr;
}

const EmployeeRowForm::DateEntry* EmployeeRowForm::date_of_button(int c) const {
    for (const auto& d : dates_)
        if (d.button == c) return &d;
    return nullptr;
}

std::string EmployeeRowForm::with_employee(const std::string& title) const {
    if (request == InsertRecord) return title + "  (New)";
    return title + "  (" + PRE.FullName.clip() + ")";
}

int EmployeeRowForm::init() {
    // every write of these rows is refused to a read-only user, deletes as well
    if (global_request() == DeleteRecord && core::RefusePayrollReadOnly()) {
        take_request();
        response = RequestCancelled;
        return Notify;
    }
    owner_value_ = primary().get(owner_).value_or(Value(0));  // priming clears the buffer
    const int rc = UpdateForm::init();
    if (rc != Benign) return rc;
    window_.title = title_for(request);
    if (request == ViewRecord)
        for (const auto& d : dates_) window_.control(d.button).disabled = true;
    opened();
    navigation_ = std::make_unique<core::KeyNavigationClass>(*this);
    if (const int ok = window_.number("?OK")) navigation_->ExcludeControl(ok);
    navigation_->Init(false);
    return rc;
}

int EmployeeRowForm::take_event() {
    if (navigation_ && navigation_->TakeEvent()) return Benign;
    return UpdateForm::take_event();
}

void EmployeeRowForm::store_date(const DateEntry& d, Day day) {
    primary().set(d.field, Value(static_cast<std::int64_t>(day)));
    window_.display(d.entry);
}

int EmployeeRowForm::take_accepted() {
    const int f = field();
    if (f && f == window_.number("?OK") && request != ViewRecord && !accept_all() && !ok_checks())
        return Notify;
    if (const auto* d = date_of_button(f)) {
        window_.update();
        const Day now = static_cast<Day>(primary().get(d->field).value_or(Value(0)).as_int());
        if (const auto chosen = calendar("Select a Date", now)) store_date(*d, *chosen);
        return Benign;
    }
    return UpdateForm::take_accepted();
}

int EmployeeRowForm::take_field_event() {
    if (event() == event::AlertKey)
        if (const auto* d = date_of_entry(field())) {
            if (keycode() == key::F2) {
                press(d->button);
                return Benign;
            }
            if (IsDateKey(keycode())) {
                if (request == ViewRecord) return Benign;
                window_.update();
                const Value day = primary().get(d->field).value_or(Value(0));
                const auto r = ProcedureTable::instance().call(
                    "EDITDATE", std::vector<Value>{day, Value(std::to_string(keycode()))});
                if (const auto* v = std::get_if<Value>(&r)) store_date(*d, static_cast<Day>(v->as_int()));
                return Benign;
            }
        }
    return UpdateForm::take_field_event();
}

}  // namespace qal::employees
