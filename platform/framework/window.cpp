#include "platform/framework/window.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/framework/field_text.h"
#include "platform/framework/sort_order.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/runtime/utf8.h"

namespace qal::framework {

Window::Window(std::string l) : label(std::move(l)) {}

Control& Window::add(ControlKind kind, std::string name, std::string text, int parent) {
    const int n = size() + 1;
    controls_.push_back(std::make_unique<Control>(n, kind, std::move(name), std::move(text)));
    controls_.back()->parent = parent;
    return *controls_.back();
}

void Window::add_controls(std::span<const ControlSpec> specs) {
    for (const auto& s : specs) {
        auto& c = add(s.kind, s.name, s.text, *s.parent ? number(s.parent) : 0);
        c.picture = s.picture;
        if (*s.prompt_for) c.properties["PromptFor"] = Value(std::string(s.prompt_for));
    }
}

Control* Window::find(std::string_view name) {
    const std::string up = upper(name);
    for (auto& c : controls_)
        if (c->name() == up) return c.get();
    return nullptr;
}

const Control* Window::find(std::string_view name) const {
    return const_cast<Window*>(this)->find(name);
}

Control& Window::control(std::string_view name) {
    if (auto* c = find(name)) return *c;
    throw std::out_of_range("no control " + std::string(name) + " in window " + title);
}

Control& Window::control(int number) {
    if (number < 1 || number > size()) throw std::out_of_range("no control number " + std::to_string(number));
    return *controls_[static_cast<std::size_t>(number - 1)];
}

const Control& Window::control(int number) const {
    return const_cast<Window*>(this)->control(number);
}

int Window::number(std::string_view name) const {
    const auto* c = find(name);
    return c ? c->number() : 0;
}

bool Window::really_hidden(int number) const {
    for (int n = number, guard = 0; n > 0 && guard < 64; ++guard) {
        const auto& c = control(n);
        if (c.hidden) return true;
        // a tab not chosen in its sheet hides what it holds; until one is chosen the first is in view
        if (c.kind() == ControlKind::Tab && c.parent > 0 && n != number) {
            const auto& sheet = control(c.parent);
            int index = 0, chosen = 0;
            for (const auto& t : controls_)
                if (t->kind() == ControlKind::Tab && t->parent == sheet.number()) {
                    ++index;
                    if (t->number() == n) chosen = index;
                }
            if (chosen != std::max(sheet.choice, 1)) return true;
        }
        n = c.parent;
    }
    return false;
}

bool Window::really_disabled(int number) const {
    for (int n = number, guard = 0; n > 0 && guard < 64; ++guard) {
        const auto& c = control(n);
        if (c.disabled) return true;
        n = c.parent;
    }
    return false;
}

bool Window::alerted(int key) const {
    return std::find(alerted_keys.begin(), alerted_keys.end(), key) != alerted_keys.end();
}

void Window::post(int event, int field, int keycode) {
    queue_.push_back({event, field, keycode});
}

std::optional<EventRecord> Window::next_event() {
    if (queue_.empty()) return std::nullopt;
    auto e = queue_.front();
    queue_.pop_front();
    return e;
}

void Window::display_one(Control& c) {
    auto* b = c.binding();
    if (!b) return;
    const Value v = b->get();
    switch (c.kind()) {
        case ControlKind::Check:
            c.checked = same_value(v, c.true_value);
            break;
        case ControlKind::Option: {
            c.choice = 0;
            int index = 0;
            for (auto& r : controls_)
                if (r->kind() == ControlKind::Radio && r->parent == c.number()) {
                    ++index;
                    if (same_value(r->radio_value, v)) c.choice = index;
                }
            break;
        }
        case ControlKind::DropList:
        case ControlKind::List:
        case ControlKind::Sheet: {
            if (c.kind() == ControlKind::Sheet || c.kind() == ControlKind::List) {
                c.choice = static_cast<int>(v.as_int());
                break;
            }
            c.choice = 0;
            for (std::size_t i = 0; i < c.items.size(); ++i)
                if (same_value(c.items[i].value, v)) c.choice = static_cast<int>(i + 1);
            c.text = c.choice ? c.items[static_cast<std::size_t>(c.choice - 1)].text : "";
            break;
        }
        default:
            c.text = display_text(v, c.picture);
            break;
    }
}

void Window::display(int number) {
    if (number) {
        display_one(control(number));
        return;
    }
    for (auto& c : controls_) display_one(*c);
}

bool Window::accept_text(Control& c, std::string_view typed) {
    // Text enters as UTF-8 or not at all: a stray byte would be stored, cut and filed as it came.
    if (!valid_utf8(typed)) {
        message(not_utf8_message("this entry"), "Entry Refused", Icon::Exclamation);
        display_one(c);
        return false;
    }
    std::string text(typed);
    if (c.upper) {
        text = upper(text);
    } else if (c.capitalized) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (i == 0 || text[i - 1] == ' ')
                text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    }
    auto* b = c.binding();
    if (!b) {
        c.text = text;
        return true;
    }
    // no character past the bytes the field holds, none cut in two: what shows is what is saved
    if (const std::size_t bytes = b->text_bytes(); bytes > 0 && text.size() > bytes)
        text = std::string(utf8_prefix(text, bytes));
    const auto v = entry_value(c, text);
    if (!v) {
        display_one(c);
        return false;
    }
    b->set(*v);
    display_one(c);  // the picture's own form of what was typed
    return true;
}

std::optional<Value> Window::entry_value(const Control& c, std::string_view text) const {
    if (!valid_utf8(text)) return std::nullopt;
    auto v = typed_value(text, c.picture);
    if (!v) return v;
    if (const auto* d = v->number_if()) {
        if (numeric_picture(c.picture) && !fits_picture(*d, c.picture)) return std::nullopt;
        if (c.kind() == ControlKind::Spin && c.low.is_number() && c.high.is_number() &&
            (*d < c.low.as_decimal() || *d > c.high.as_decimal()))
            return std::nullopt;
    }
    if (c.binding() && !c.binding()->holds(*v)) return std::nullopt;
    return v;
}

void Window::accept_choice(Control& c) {
    auto* b = c.binding();
    switch (c.kind()) {
        case ControlKind::Check:
            if (b) b->set(c.checked ? c.true_value : c.false_value);
            break;
        case ControlKind::Option: {
            int index = 0;
            for (auto& r : controls_)
                if (r->kind() == ControlKind::Radio && r->parent == c.number() && ++index == c.choice && b)
                    b->set(r->radio_value);
            break;
        }
        case ControlKind::DropList:
        case ControlKind::Combo:
            if (c.choice > 0 && c.choice <= static_cast<int>(c.items.size())) {
                const auto& item = c.items[static_cast<std::size_t>(c.choice - 1)];
                c.text = item.text;
                if (b) b->set(item.value);
            }
            break;
        default:
            if (b) b->set(Value(c.choice));
            break;
    }
}

void Window::update(int number) {
    for (auto& c : controls_) {
        if (number && c->number() != number) continue;
        if (c->enterable() && c->binding()) {
            if (const auto v = entry_value(*c, c->text)) c->binding()->set(*v);
        }
    }
}

}  // namespace qal::framework
