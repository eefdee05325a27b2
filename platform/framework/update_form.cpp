#include "platform/framework/update_form.h"

#include <map>

#include "platform/framework/event.h"
#include "platform/framework/file_record.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"

namespace qal::framework {
namespace {

// Last saved values per procedure and field, on this thread.
std::map<std::string, std::map<std::string, Value>>& saved_values() {
    thread_local std::map<std::string, std::map<std::string, Value>> values;
    return values;
}

}  // namespace

UpdateForm::UpdateForm(std::string procedure, FormRecord& primary, std::string label)
    : WindowManager(std::move(procedure), std::move(label)),
      primary_(primary),
      recall_key_(key::CtrlApostrophe) {}

UpdateForm::UpdateForm(std::string procedure, std::unique_ptr<FormRecord> owned, std::string label)
    : WindowManager(std::move(procedure), std::move(label)),
      owned_(std::move(owned)),
      primary_(*owned_),
      recall_key_(key::CtrlApostrophe) {}

UpdateForm::UpdateForm(std::string procedure, data::FileManager& file, std::string label)
    : UpdateForm(std::move(procedure), std::make_unique<FileRecord>(file), std::move(label)) {}

void UpdateForm::bind_fields(std::span<const FormField> fields) {
    for (const auto& f : fields) {
        auto& c = window_.control(f.control);
        const std::string field = upper(f.field);
        auto b = std::make_unique<FunctionBinding>(
            [this, field] { return primary_.get(field).value_or(Value()); },
            [this, field](const Value& v) { primary_.set(field, v); },
            [this, field, whole = f.whole](const Value& v) {
                return primary_.holds(field, v) && (!whole || primary_.holds_whole(field, v));
            });
        if (!f.whole) b->limit_text(primary_.text_bytes(field));  // a whole text is refused, not cut
        c.bind(std::move(b));
        bound_.emplace_back(c.number(), field);
    }
}

void UpdateForm::add_recallable(std::string field) {
    recallable_.push_back(upper(field));
}

bool UpdateForm::changed() const {
    return !primary_.same_as(original_);
}

std::optional<Value> UpdateForm::last_saved(std::string_view field) const {
    const auto& all = saved_values();
    const auto p = all.find(procedure());
    if (p == all.end()) return std::nullopt;
    const auto f = p->second.find(upper(field));
    if (f == p->second.end()) return std::nullopt;
    return f->second;
}

std::string UpdateForm::field_of(int control) const {
    for (const auto& [c, f] : bound_)
        if (c == control) return f;
    return {};
}

int UpdateForm::init() {
    take_request();
    if (refuse_read_only && request != ViewRecord && refuse_read_only()) {
        response = RequestCancelled;
        return Notify;
    }
    if (request == DeleteRecord) {
        // deleted without showing the window
        if (confirm_remove()) {
            const auto outcome = remove_record();
            if (outcome.ok()) {
                response = RequestCompleted;
            } else {
                report_save_failure(outcome, primary_, WriteKind::Delete);
                response = RequestCancelled;
            }
        } else {
            response = RequestCancelled;
        }
        return Notify;
    }
    if (request == InsertRecord) {
        primary_.prime();
        prime_fields();
    }
    original_ = primary_.snapshot();
    if (request == ViewRecord)
        for (int n = 1; n <= window_.size(); ++n)
            if (window_.control(n).enterable()) window_.control(n).read_only = true;
    return WindowManager::init();
}

bool UpdateForm::confirm_remove() {
    return confirm_delete();
}

SaveOutcome UpdateForm::remove_record() {
    return primary_.remove();
}

int UpdateForm::first_focus() const {
    if (const int entry = first_control(false)) return entry;
    return first_control(true);
}

void UpdateForm::set_alerts() {
    WindowManager::set_alerts();
    if (!window_.alerted(recall_key_)) window_.alerted_keys.push_back(recall_key_);
}

int UpdateForm::take_window_event() {
    if (event() == event::AlertKey && keycode() == recall_key_) {
        const int f = window_.focus();
        const std::string field = field_of(f);
        const bool allowed = recallable_.empty() ||
                             std::find(recallable_.begin(), recallable_.end(), field) != recallable_.end();
        if (!field.empty() && allowed)
            if (const auto v = last_saved(field)) {
                primary_.set(field, *v);
                window_.display(f);
            }
        return Benign;
    }
    return WindowManager::take_window_event();
}

bool UpdateForm::save() {
    const bool inserting = request == InsertRecord;
    const auto outcome = inserting ? primary_.insert() : primary_.update();
    if (!outcome.ok()) {
        report_save_failure(outcome, primary_, inserting ? WriteKind::Insert : WriteKind::Change);
        return false;
    }
    auto& values = saved_values()[procedure()];
    for (const auto& [c, f] : bound_) values[f] = primary_.get(f).value_or(Value());
    return true;
}

int UpdateForm::take_completed() {
    if (request == ViewRecord) {
        close(RequestCancelled);
        return Benign;
    }
    if (!save()) return Notify;
    close(RequestCompleted);
    return Benign;
}

bool UpdateForm::ask_cancel() {
    if (request == ViewRecord || !changed()) return true;
    return WindowManager::ask_cancel();
}

int UpdateForm::take_close_event() {
    if (response == NoResponse || response == RequestCancelled) {
        if (response == NoResponse && !ask_cancel()) return Notify;
        if (request == InsertRecord) primary_.cancel_insert();
        response = RequestCancelled;
    }
    return Benign;
}

}  // namespace qal::framework
