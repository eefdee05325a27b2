#include "setup/SetupForm.h"

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::setup {

using namespace qal::framework;

namespace {
bool blank(const Value& v) {
    return clip(v.as_text()).empty() || (v.is_number() && v.as_decimal().is_zero());
}

bool same_key(const Value& a, const Value& b) {
    if (a.is_number() || b.is_number()) return a.as_decimal() == b.as_decimal();
    return clip(a.as_text()) == clip(b.as_text());
}
}  // namespace

void SetRadioValues(Window& w, const char* option, std::initializer_list<Value> values) {
    const int parent = w.number(option);
    auto v = values.begin();
    for (int n = 1; n <= w.size() && v != values.end(); ++n) {
        auto& c = w.control(n);
        if (c.kind() == ControlKind::Radio && c.parent == parent) c.radio_value = *v++;
    }
}

SetupForm::SetupForm(std::string procedure, std::string label, data::FileManager& file)
    : UpdateForm(std::move(procedure), record_, std::move(label)), record_(file), file_(file) {}

void SetupForm::use_window_options() {
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    keeps_place = true;
}

void SetupForm::own_rows(const char* entry, const char* field, const data::Key& unique_key,
                         std::string noun) {
    owner_entry_ = entry;
    owner_field_ = field;
    owner_unique_ = &unique_key;
    owner_noun_ = std::move(noun);
    control(entry).bind(
        bind([this] { return holding() ? held_ : record_.get(owner_field_).value_or(Value()); },
             [this](const Value& v) {
                 if (holding()) {
                     held_ = v;
                 } else {
                     record_.set(owner_field_, v);
                 }
             }));
}

void SetupForm::add_on_insert(std::initializer_list<const char*> buttons) {
    for (const char* b : buttons)
        for (int k : {key::Insert, key::AltI}) press_on_key(k, b);
}

int SetupForm::init() {
    const int rc = UpdateForm::init();
    if (owner_field_) {
        stored_key_ = held_ = last_good_ = record_.get(owner_field_).value_or(Value());
        window_.display();
    }
    return rc;
}

bool SetupForm::key_taken(const Value& key) {
    if (!owner_field_ || blank(key)) return false;
    if (holding() && same_key(key, stored_key_)) return false;
    // the look-up reads into the form's buffer: keep it, and the row the form edits
    data::RecordImage keep(file_.file());
    file_.file().ops.copy(keep.get(), file_.buffer());
    const auto at = file_.Position();
    record_.set(owner_field_, key);
    const bool found = file_.TryFetch(*owner_unique_) == data::Level::Benign;
    if (at != 0) (void)file_.Reget(at);
    file_.file().ops.copy(file_.buffer(), keep.get());
    return found;
}

bool SetupForm::refuse_taken(const Value& key) {
    if (!key_taken(key)) return false;
    message(owner_noun_ + " " + clip(key.as_text()) + " belongs to another record.|Please choose another.",
            "Duplicate " + owner_noun_, Icon::Exclamation);
    return true;
}

bool SetupForm::reserve() {
    if (!owner_field_ || request != InsertRecord || reserved_) return true;
    window_.update();
    const Value key = record_.get(owner_field_).value_or(Value());
    if (blank(key)) {
        message("Please enter the " + owner_noun_ + " first.", "Missing " + owner_noun_, Icon::Information);
        select(owner_entry_);
        return false;
    }
    if (refuse_taken(key)) {
        select(owner_entry_);
        return false;
    }
    const auto outcome = record_.insert();
    if (!outcome.ok()) {
        report_save_failure(outcome, record_, WriteKind::Insert);
        return false;
    }
    reserved_ = true;
    stored_key_ = held_ = last_good_ = record_.get(owner_field_).value_or(Value());
    reset(true);  // the rows lists now range on the stored key
    return true;
}

bool SetupForm::take_typed_key() {
    if (!holding() || same_key(held_, stored_key_)) return true;
    if (blank(held_)) {
        message("Please enter the " + owner_noun_ + " first.", "Missing " + owner_noun_, Icon::Information);
        select(owner_entry_);
        return false;
    }
    if (refuse_taken(held_)) {
        select(owner_entry_);
        return false;
    }
    record_.set(owner_field_, held_);
    return true;
}

bool SetupForm::save() {
    if (!take_typed_key()) return false;
    const int asked = request;
    if (reserved_) request = ChangeRecord;
    const bool ok = UpdateForm::save();
    request = asked;
    if (!owner_field_) return ok;
    if (ok) {
        stored_key_ = held_ = record_.get(owner_field_).value_or(Value());
        reserved_ = false;
    } else if (holding()) {
        record_.set(owner_field_, stored_key_);
    }
    return ok;
}

bool SetupForm::ask_cancel() {
    if (holding() && request != ViewRecord && !same_key(held_, stored_key_))
        return WindowManager::ask_cancel();
    return UpdateForm::ask_cancel();
}

int SetupForm::take_accepted() {
    if (owner_entry_ && field() && field() == window_.number(owner_entry_) && !accept_all()) {
        const Value typed = holding() ? held_ : record_.get(owner_field_).value_or(Value());
        if (refuse_taken(typed)) {
            if (holding()) {
                held_ = last_good_;
            } else {
                record_.set(owner_field_, last_good_);
            }
            window_.display(field());
            select(owner_entry_);
            return Notify;
        }
        last_good_ = typed;
    }
    return UpdateForm::take_accepted();
}

int SetupForm::take_close_event() {
    const int rc = UpdateForm::take_close_event();
    // a record stored only to hold its rows goes again with them
    if (rc == Benign && reserved_ && response != RequestCompleted) {
        record_.set(owner_field_, stored_key_);
        if (file_.TryFetch(*owner_unique_) == data::Level::Benign) (void)data::relate(file_).Delete();
        reserved_ = false;
    }
    return rc;
}

int SetupForm::remove_without_window() {
    take_request();
    const auto outcome = record_.remove();
    if (!outcome.ok()) report_save_failure(outcome, record_, WriteKind::Delete);
    response = outcome.ok() ? RequestCompleted : RequestCancelled;
    return Notify;
}

}  // namespace qal::setup
