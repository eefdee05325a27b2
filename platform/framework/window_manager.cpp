#include "platform/framework/window_manager.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/data/record_bindings.h"
#include "platform/framework/calculator.h"

#include "platform/framework/event.h"
#include "platform/framework/field_text.h"
#include "platform/framework/keys.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/spell_check.h"
#include "platform/framework/type_ahead.h"
#include "platform/framework/ui_session.h"
#include "platform/framework/window_position.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"

namespace qal::framework {

class WindowManager::Names final : public Bindings {
  public:
    std::optional<Value> lookup(std::string_view name) const override {
        if (auto v = bound(name)) return v;
        return data::RecordBindings().lookup(name);  // record buffers and the suite's globals
    }
    std::optional<Value> bound(std::string_view name) const {
        const auto it = names.find(upper(name));
        if (it == names.end()) return std::nullopt;
        return it->second();
    }
    std::map<std::string, std::function<Value()>> names;
};

WindowManager::WindowManager(std::string procedure, std::string label)
    : window_(std::move(label)), procedure_(std::move(procedure)), names_(std::make_unique<Names>()) {}

WindowManager::~WindowManager() = default;

void WindowManager::take_request() {
    request = original_request = global_request();
    global_request() = NoRequest;
    global_response() = NoResponse;
    request_taken_ = true;
}

int WindowManager::run() {
    try {
        if (init() == Benign) ask();
    } catch (...) {
        kill();
        throw;
    }
    kill();
    return response;
}

int WindowManager::run(int number, int req) {
    if (original_request == ViewRecord) return RequestCancelled;
    const auto it = updates_.find(number);
    if (it == updates_.end()) return RequestCancelled;
    global_request() = req;
    global_response() = NoResponse;
    it->second();
    return global_response();
}

void WindowManager::set_update(int number, std::string name) {
    updates_[number] = [name] {
        const auto r = ProcedureTable::instance().call(name);
        if (std::holds_alternative<CallError>(r))
            throw UnexpectedInteraction("update procedure not found: " + name);
    };
}

void WindowManager::set_update(int number, std::function<void()> call) {
    updates_[number] = std::move(call);
}

void WindowManager::set_help(std::string_view control, std::string topic) {
    help_ = window_.number(control);
    help_topic_ = std::move(topic);
}

void WindowManager::show_help() {
    if (help_topic_.empty()) return;
    ui_session("help " + help_topic_).show_help(HELPNAME, help_topic_);
}

void WindowManager::add_item(WindowComponent& item) {
    // added once: a part added twice would act twice on every event
    if (std::find(items_.begin(), items_.end(), &item) != items_.end()) return;
    items_.push_back(&item);
}

void WindowManager::bind_name(std::string name, std::function<Value()> get) {
    names_->names[upper(name)] = std::move(get);
}

std::optional<Value> WindowManager::bound_value(std::string_view name) const {
    return names_->bound(name);
}

const Bindings& WindowManager::names() const {
    return *names_;
}

namespace {

struct TextCase {
    const char* code;  // as GETCASE keeps it
    const char* item;
    bool upper, capitalized;
};
constexpr TextCase kCases[] = {{"DEF", "small text", false, false},
                               {"CAP", "Capitalized Text", false, true},
                               {"UPR", "ALL CAPS", true, false}};

std::string remembered_case(const std::string& field) {
    const auto r = ProcedureTable::instance().call("GETCASE", std::vector<Value>{Value("000" + field)});
    return std::holds_alternative<Value>(r) ? clip(std::get<Value>(r).as_text()) : std::string();
}

}  // namespace

int WindowManager::init() {
    if (!request_taken_) take_request();
    if (keeps_place) preserve_position = PRESERVEWINDOWLOCATIONS != 0;
    open();
    if (preserve_position)
        if (const auto at = saved_window_position(procedure_)) window_.at = *at;
    for (const auto& [control, memory] : case_fields_) {
        const std::string code = remembered_case(memory.field);  // nothing remembered: the entry's own stands
        for (const auto& k : kCases)
            if (code == k.code) {
                window_.control(control).upper = k.upper;
                window_.control(control).capitalized = k.capitalized;
            }
    }
    if (ok_on_f10 && !key_presses_.contains(key::F10) && window_.find("?OK")) press_on_key(key::F10, "?OK");
    // a button F10 presses says so in its tip: its caption has no key of its own to show it
    if (const auto f10 = key_presses_.find(key::F10); f10 != key_presses_.end())
        for (const int n : f10->second)
            if (auto& b = window_.control(n); b.tip.find("F10") == std::string::npos)
                b.tip = b.tip.empty() ? "F10" : b.tip + " (F10)";
    set_alerts();
    return Benign;
}

void WindowManager::open() {
    if (opened_) return;
    opened_ = true;
    if (auto* s = dynamic_cast<UiSession*>(&current_session())) s->window_opened(*this);
    reset(true);
    post(event::OpenWindow);
}

void WindowManager::reset(bool force) {
    for (auto* item : items_) item->reset(force);
    window_.display();
}

void WindowManager::set_alerts() {
    for (int k : {key::F1, key::F7, key::Calculator})
        if (!window_.alerted(k)) window_.alerted_keys.push_back(k);
    for (const auto& [k, controls] : key_presses_)
        if (!window_.alerted(k)) window_.alerted_keys.push_back(k);
    for (const auto& l : lookups_)
        if (!l.button.empty() && l.f2 && !window_.alerted(key::F2)) window_.alerted_keys.push_back(key::F2);
    for (auto* item : items_) item->set_alerts();
}

void WindowManager::ask() {
    pump();
    if (closed_) return;
    auto& session = ui_session("window " + procedure_ + " \"" + window_.title + "\"");
    session.run_window(*this);
    if (closed_) return;
    session.left_open(*this);
    if (response == NoResponse) response = RequestCancelled;
    post(event::CloseWindow);
    pump();
    closed_ = true;
}

int WindowManager::kill() {
    // only a window that keeps its place, and only a place it was really given
    if (opened_ && preserve_position && window_.at.w > 0 && window_.at.h > 0)
        save_window_position(procedure_, window_.at);
    closed_ = true;
    return Benign;
}

void WindowManager::pump() {
    while (!closed_) {
        if (WE.MustClose && !WE.CantCloseNow) {  // a close-down held back can go on now
            WE.MustClose = 0;
            post(event::CloseDown);
        }
        auto e = window_.next_event();
        if (!e) break;
        current_ = *e;
        const int rc = take_event();
        const bool closing = e->event == event::CloseWindow || e->event == event::CloseDown;
        if ((closing && rc == Benign) || rc == Fatal) {
            closed_ = true;
            window_.clear_events();
        }
        if (e->event == event::Completed) accept_all_ = false;
        if (!closed_) reset(false);
    }
}

bool WindowManager::accept_typed(int f, std::string_view text) {
    auto& c = window_.control(f);
    if (!window_.accept_text(c, text)) {
        message("\"" + std::string(text) + "\" is not a valid entry for this field.", "Invalid Entry",
                Icon::Exclamation);
        post(event::Rejected, f);
        return false;
    }
    if (!type_ahead_ || std::find(type_ahead_->begin(), type_ahead_->end(), f) != type_ahead_->end())
        remember_typed(procedure_ + c.name(), c);
    post(event::Accepted, f);
    return true;
}

void WindowManager::close(int r) {
    response = r;
    post(event::CloseWindow);
}

void WindowManager::post_completed() {
    accept_all_ = true;
    for (int n = 1; n <= window_.size(); ++n) {
        const auto& c = window_.control(n);
        if (c.enterable() && !c.read_only && window_.usable(n)) post(event::Accepted, n);
    }
    post(event::Completed);
}

void WindowManager::select(int f) {
    if (accept_all_) {
        accept_all_ = false;
        window_.clear_events();
    }
    if (f) {
        window_.set_focus(f);
        post(event::Selected, f);
    }
}

int WindowManager::take_event() {
    if (event() == event::CloseDown && WE.CantCloseNow) {
        WE.MustClose = 1;
        return Notify;
    }
    for (auto* item : items_)
        if (const int rc = item->take_event(*this, current_)) return rc;
    int rc = Benign;
    if (!field()) {
        rc = take_window_event();
        if (rc) return rc;
    }
    switch (event()) {
        case event::Accepted:
            rc = take_accepted();
            break;
        case event::Rejected:
            rc = take_rejected();
            break;
        case event::Selected:
            rc = take_selected();
            break;
        case event::NewSelection:
            rc = take_new_selection();
            break;
        default:
            break;
    }
    if (rc) return rc;
    if (field()) rc = take_field_event();
    return rc;
}

bool WindowManager::ask_cancel() {
    if (!confirm_cancel) return true;
    return message("Are you sure you want to cancel?", "Update Cancelled", Icon::Question,
                   BUTTON_YES | BUTTON_NO, BUTTON_NO) == BUTTON_YES;
}

int WindowManager::take_accepted() {
    const int f = field();
    if (!f) return Benign;
    if (!accept_all_) {
        if (const auto* l = lookup_of(f, false)) {
            if (look_up(l->entry) == LookupResult::Refused) return Notify;
        } else if (const auto* b = lookup_of(f, true)) {
            pick(b->entry);
            return Benign;
        }
    }
    auto& c = window_.control(f);
    if (accept_all_ && c.required && c.enterable() && clip(c.text).empty()) {
        beep();
        select(f);
        return Notify;
    }
    if (f == ok_) {
        if (original_request == ViewRecord) {
            close(RequestCancelled);
        } else {
            post_completed();
        }
    } else if (f == cancel_) {
        if (ask_cancel()) close(RequestCancelled);
    } else if (f == close_) {
        close(original_request == SelectRecord ? RequestCancelled : RequestCompleted);
    } else if (f == help_) {
        show_help();
    }
    return Benign;
}

int WindowManager::take_rejected() {
    beep();
    select(field());
    return Benign;
}

int WindowManager::take_selected() {
    window_.set_focus(field());
    return Benign;
}

int WindowManager::take_new_selection() {
    return Benign;
}

int WindowManager::take_field_event() {
    if (event() != event::AlertKey || !window_.control(field()).enterable()) return Benign;
    const auto memory = case_fields_.find(field());
    if (memory != case_fields_.end() && keycode() == memory->second.click)
        case_popup(field(), memory->second);
    else if (keycode() == key::MouseRight)
        entry_popup(field());
    return Benign;
}

void WindowManager::add_case_memory(std::string_view control, std::string field, CaseMenuClick click) {
    const int n = window_.number(control);
    const int code = click == CaseMenuClick::CtrlLeft    ? key::Ctrl + key::MouseLeft
                     : click == CaseMenuClick::CtrlRight ? key::Ctrl + key::MouseRight
                                                         : key::MouseRight;
    case_fields_[n] = {std::move(field), code};
    // A Ctrl click reaches the entry only when it asks for it; the right button always does.
    if (code != key::MouseRight && n > 0 && !window_.control(n).alerted(code))
        window_.control(n).alerted_keys.push_back(code);
}

void WindowManager::keep_type_ahead(std::initializer_list<std::string_view> entries) {
    type_ahead_.emplace();
    for (auto e : entries)
        type_ahead_->push_back(window_.control(e).number());  // a missing one is a wiring fault
}

void WindowManager::case_popup(int f, const CaseMemory& memory) {
    auto& c = window_.control(f);
    PopupMenu menu;
    for (const auto& k : kCases) {
        menu.add_item(k.item, k.code);
        menu.find(k.code)->checked = c.upper == k.upper && c.capitalized == k.capitalized;
    }
    const std::string chosen = menu.ask(*this);
    for (const auto& k : kCases)
        if (chosen == k.code) {
            c.upper = k.upper;
            c.capitalized = k.capitalized;
            (void)ProcedureTable::instance().call("GETCASE",
                                                  std::vector<Value>{Value(chosen + memory.field)});
        }
}

void WindowManager::entry_popup(int f) {
    auto& c = window_.control(f);
    PopupMenu menu;
    const bool editable = !c.read_only && !window_.really_disabled(f);
    menu.add_item("Copy", "Copy");
    menu.add_item("Cut", "Cut");
    menu.add_item("Paste", "Paste");
    menu.find("Cut")->disabled = !editable;
    menu.find("Paste")->disabled = !editable || clipboard().empty();
    const std::string chosen = menu.ask(*this);
    if (chosen == "Copy" || chosen == "Cut") clipboard() = clip(c.text);
    if (!editable) return;
    if (chosen == "Cut") accept_typed(f, "");
    if (chosen == "Paste") accept_typed(f, clipboard());
}

int WindowManager::take_window_event() {
    if (event() == event::AlertKey) {
        if (const auto it = key_presses_.find(keycode()); it != key_presses_.end()) {
            for (int c : it->second)
                if (press(c)) break;
            return Benign;
        }
        if (keycode() == key::F2)
            if (const auto* l = lookup_of(window_.focus(), false); l && !l->button.empty() && l->f2) {
                press(l->button);
                return Benign;
            }
    }
    switch (event()) {
        case event::OpenWindow:
            if (!window_.focus())
                if (const int f = first_focus()) window_.set_focus(f);
            break;
        case event::CloseWindow:
        case event::CloseDown:
            return take_close_event();
        case event::Completed:
            return take_completed();
        case event::AlertKey:
            if (keycode() == key::F1) show_help();
            if (keycode() == key::F7) spell_check_focus();
            if (keycode() == key::Calculator) calculate_focus();
            break;
        default:
            break;
    }
    return Benign;
}

int WindowManager::first_control(bool list) const {
    for (int n = 1; n <= window_.size(); ++n) {
        const auto& c = window_.control(n);
        if ((list ? c.kind() == ControlKind::List : c.enterable()) && !c.skip && window_.usable(n)) return n;
    }
    return 0;
}

int WindowManager::first_focus() const {
    if (const int list = first_control(true)) return list;
    return first_control(false);
}

void WindowManager::press_on_key(int keycode, std::string_view control) {
    key_presses_[keycode].push_back(window_.control(control).number());  // a missing one is a wiring fault
}

bool WindowManager::press(int c) {
    if (c < 1 || c > window_.size() || !window_.usable(c)) return false;
    post(event::Accepted, c);
    return true;
}

void WindowManager::add_lookup(Lookup lookup) {
    (void)window_.control(lookup.entry);
    if (!lookup.button.empty()) (void)window_.control(lookup.button);
    lookups_.push_back(std::move(lookup));
}

const Lookup* WindowManager::lookup_of(int control, bool button) const {
    if (!control) return nullptr;
    for (const auto& l : lookups_)
        if (window_.number(button ? l.button : l.entry) == control) return &l;
    return nullptr;
}

std::optional<Value> WindowManager::open_picker(const Lookup& l) {
    if (l.choose) return l.choose();
    bool completed = false;
    if (l.number) {
        completed = run(l.number, SelectRecord) == RequestCompleted;
    } else {
        global_request() = SelectRecord;
        global_response() = NoResponse;
        const auto r = ProcedureTable::instance().call(l.picker);
        if (std::holds_alternative<CallError>(r))
            throw UnexpectedInteraction("picker not found: " + l.picker);
        completed = global_response() == RequestCompleted;
    }
    if (!completed) return std::nullopt;
    return l.picked ? l.picked() : Value();
}

void WindowManager::put_picked(const Lookup& l, const Value& v) {
    auto& c = window_.control(l.entry);
    if (auto* b = c.binding()) {
        b->set(v);
    } else {
        c.text = v.as_text();
    }
    window_.display();  // a pick can bring more than the entry's own field
}

namespace {
Value entry_value_of(const Control& c) {
    return c.binding() ? c.binding()->get() : Value(c.text);
}
}  // namespace

LookupResult WindowManager::look_up(std::string_view entry) {
    const int n = window_.number(entry);
    const auto* l = lookup_of(n, false);
    if (!l) return LookupResult::Stands;
    const auto& c = window_.control(n);
    const Value value = entry_value_of(c);
    const bool blank = clip(value.as_text()).empty() || (value.is_number() && value.as_decimal().is_zero());
    LookupResult result = LookupResult::Stands;
    if (blank ? c.required : (l->find && !l->find(value))) {
        const auto v = open_picker(*l);
        if (!v) {
            if (l->settled) l->settled(LookupWay::Refused);
            select(n);
            return LookupResult::Refused;
        }
        put_picked(*l, *v);
        result = LookupResult::Picked;
    }
    if (l->after) l->after();
    if (l->settled) l->settled(result == LookupResult::Picked ? LookupWay::Replaced : LookupWay::Kept);
    return result;
}

bool WindowManager::pick(std::string_view entry) {
    const auto* l = lookup_of(window_.number(entry), false);
    if (!l) return false;
    window_.update();  // what was typed so far goes into the bindings first
    if (l->position) l->position(entry_value_of(window_.control(entry)));
    const auto v = open_picker(*l);
    if (!v) return false;
    put_picked(*l, *v);
    if (l->after) l->after();
    if (l->settled) l->settled(LookupWay::Chosen);
    return true;
}

void WindowManager::spell_check_focus() {
    const auto checker = spell_checker();
    const int f = window_.focus();
    if (!checker || !f) return;
    auto& c = window_.control(f);
    if (!c.enterable() || c.read_only || numeric_picture(c.picture)) return;
    SpellingRequest r{c.text, checker->unknown_words(c.text)};
    if (r.unknown.empty()) return;
    if (const auto corrected = ui_session("spell check").ask_spelling(r)) accept_typed(f, *corrected);
}

void WindowManager::calculate_focus() {
    const int f = window_.focus();
    if (!f) return;
    auto& c = window_.control(f);
    if (!c.enterable() || c.read_only || !numeric_picture(c.picture)) return;
    const auto start = typed_value(c.text, c.picture).value_or(Value(Decimal(0))).as_decimal();
    const auto result = ui_session("calculator").ask_calculator(start);
    GCALCReturnField = result ? result->to_string() : std::string();
    if (result) accept_typed(f, result->to_string());
}

int WindowManager::take_completed() {
    response = RequestCompleted;
    post(event::CloseWindow);
    return Benign;
}

int WindowManager::take_close_event() {
    if (response == NoResponse) response = RequestCancelled;
    return Benign;
}

}  // namespace qal::framework
