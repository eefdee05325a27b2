#include "platform/framework/edit_in_place.h"

#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {

EditInPlace::EditInPlace(BrowseList& list, FormRecord& record, std::vector<EipColumn> columns)
    : list_(list), record_(record), columns_(std::move(columns)) {
    auto& w = list.manager().window();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        auto& c = w.add(ControlKind::Entry, control_name(static_cast<int>(i + 1)), {}, list.list().parent);
        c.hidden = true;
        c.picture = columns_[i].picture;
        c.alerted_keys = {key::Enter, key::Esc};
        const std::string field = columns_[i].field;
        c.bind(bind([this, field] { return record_.get(field).value_or(Value()); },
                    [this, field](const Value& v) { record_.set(field, v); },
                    [this, field](const Value& v) { return record_.holds(field, v); }));
        controls_.push_back(c.number());
    }
    list.set_edit_in_place(this);
    list.manager().add_item(*this);
}

std::string EditInPlace::control_name(int column) {
    return "?EIP:" + std::to_string(column);
}

void EditInPlace::show(bool on) {
    auto& w = list_.manager().window();
    for (int c : controls_) {
        w.control(c).hidden = !on;
        if (on) w.display(c);
    }
    if (on && !controls_.empty()) w.set_focus(controls_.front());
}

void EditInPlace::begin(int request) {
    if (request == InsertRecord) {
        record_.prime();
        if (prime) prime(record_);
    } else if (!list_.update_view_record()) {
        return;
    }
    request_ = request;
    show(true);
}

bool EditInPlace::complete() {
    if (!editing()) return false;
    const bool inserting = request_ == InsertRecord;
    const auto outcome = inserting ? record_.insert() : record_.update();
    if (!outcome.ok()) {
        report_save_failure(outcome, record_, inserting ? WriteKind::Insert : WriteKind::Change);
        return false;
    }
    request_ = 0;
    show(false);
    if (const auto id = list_.source().buffer_row()) {
        list_.show_saved_row(*id);
    } else {
        list_.reset_queue();
        list_.reset_from_view();
    }
    return true;
}

void EditInPlace::cancel() {
    if (request_ == InsertRecord) record_.cancel_insert();
    request_ = 0;
    show(false);
    list_.reset_queue();
}

void EditInPlace::remove_current() {
    if (!confirm_delete()) return;
    const auto outcome = record_.remove();
    if (!outcome.ok()) report_save_failure(outcome, record_, WriteKind::Delete);
    list_.reset_queue();
    list_.reset_from_view();
}

int EditInPlace::take_event(WindowManager& w, const EventRecord& e) {
    (void)w;
    // A row still in edit when the window completes (its OK) is written first, not dropped; a
    // refused write keeps the window open on the row.
    if (editing() && e.event == event::Completed && !e.field) return complete() ? Benign : Notify;
    if (!editing() || e.event != event::AlertKey) return Benign;
    if (std::find(controls_.begin(), controls_.end(), e.field) == controls_.end()) return Benign;
    if (e.keycode == key::Enter) {
        complete();
        return Notify;
    }
    if (e.keycode == key::Esc) {
        cancel();
        return Notify;
    }
    return Benign;
}

}  // namespace qal::framework
