#include "setup/StateSetupForm.h"

#include "platform/data/globals.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"

namespace qal::setup {

using namespace qal::framework;

void SetRadioValues(Window& w, const char* option, std::initializer_list<Value> values) {
    const int parent = w.number(option);
    auto v = values.begin();
    for (int n = 1; n <= w.size() && v != values.end(); ++n) {
        auto& c = w.control(n);
        if (c.kind() == ControlKind::Radio && c.parent == parent) c.radio_value = *v++;
    }
}

StateSetupForm::StateSetupForm(std::string procedure, std::string label, data::FileManager& file)
    : UpdateForm(std::move(procedure), record_, std::move(label)), record_(file) {
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    preserve_position = PRESERVEWINDOWLOCATIONS != 0;
}

int StateSetupForm::remove_without_window() {
    take_request();
    const auto outcome = record_.remove();
    if (!outcome.ok()) report_save_failure(outcome, record_, WriteKind::Delete);
    response = outcome.ok() ? RequestCompleted : RequestCancelled;
    return Notify;
}

void StateSetupForm::set_alerts() {
    UpdateForm::set_alerts();
    for (int k : {key::Insert, key::AltI, key::F10})
        if (!window_.alerted(k)) window_.alerted_keys.push_back(k);
}

int StateSetupForm::take_window_event() {
    if (event() == event::AlertKey && keycode() == key::F10) {
        post(event::Accepted, "?OK");
        return Benign;
    }
    if (event() == event::AlertKey && (keycode() == key::Insert || keycode() == key::AltI)) {
        take_insert_key();
        return Benign;
    }
    return UpdateForm::take_window_event();
}

}  // namespace qal::setup
