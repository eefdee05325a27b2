#include "platform/framework/window_driver.h"

#include <algorithm>

#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"

namespace qal::framework {

void WindowDriver::open_check(const char* action, std::string_view control) const {
    if (!w_.is_open())
        throw UnexpectedInteraction(std::string(action) + " " + std::string(control) +
                                    " on closed window \"" + w_.window().title + "\"");
}

Control& WindowDriver::usable(std::string_view control, const char* action) {
    open_check(action, control);
    auto* c = w_.window().find(control);
    if (!c)
        throw UnexpectedInteraction(std::string(action) + ": no control " + std::string(control) + " in \"" +
                                    title() + "\"");
    if (!w_.window().usable(c->number()))
        throw UnexpectedInteraction(std::string(action) + ": " + std::string(control) +
                                    " is not available in \"" + title() + "\"");
    return *c;
}

WindowDriver& WindowDriver::focus(std::string_view control) {
    auto& c = usable(control, "focus");
    if (w_.window().focus() != c.number()) {
        w_.window().set_focus(c.number());
        w_.post(event::Selected, c.number());
        w_.pump();
    }
    return *this;
}

WindowDriver& WindowDriver::type(std::string_view control, std::string_view text) {
    auto& c = usable(control, "type into");
    if (c.read_only || !c.enterable())
        throw UnexpectedInteraction("type into: " + c.name() + " takes no typing");
    focus(control);
    w_.accept_typed(c.number(), text);
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::press(std::string_view control) {
    auto& c = usable(control, "press");
    switch (c.kind()) {
        case ControlKind::Check:
            return check(control, !c.checked);
        case ControlKind::Radio: {
            auto& option = w_.window().control(c.parent);
            int index = 0;
            for (int n = 1; n <= w_.window().size(); ++n) {
                const auto& r = w_.window().control(n);
                if (r.kind() == ControlKind::Radio && r.parent == option.number()) {
                    ++index;
                    if (n == c.number()) option.choice = index;
                }
            }
            w_.window().accept_choice(option);
            w_.post(event::Accepted, option.number());
            break;
        }
        default:
            if (c.read_only) throw UnexpectedInteraction("press: " + c.name() + " is read-only");
            w_.post(event::Accepted, c.number());
            break;
    }
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::check(std::string_view control, bool on) {
    auto& c = usable(control, "check");
    c.checked = on;
    w_.window().accept_choice(c);
    w_.post(event::Accepted, c.number());
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::choose(std::string_view control, int index) {
    auto& c = usable(control, "choose");
    auto& win = w_.window();
    switch (c.kind()) {
        case ControlKind::Sheet:
            w_.post(event::TabChanging, c.number());
            w_.pump();
            c.choice = index;
            w_.post(event::NewSelection, c.number());
            break;
        case ControlKind::List:
            return select_row(control, index);
        case ControlKind::Option:
            c.choice = index;
            win.accept_choice(c);
            w_.post(event::Accepted, c.number());
            break;
        default:
            c.choice = index;
            win.accept_choice(c);
            w_.post(event::Accepted, c.number());
            w_.post(event::NewSelection, c.number());
            break;
    }
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::choose(std::string_view control, std::string_view item) {
    auto& c = usable(control, "choose");
    auto& win = w_.window();
    const auto same = [&](const std::string& t) {
        std::string plain;
        for (char ch : t)
            if (ch != '&') plain += ch;
        return upper(clip(plain)) == upper(clip(item));
    };
    int index = 0, found = 0;
    if (c.kind() == ControlKind::Sheet || c.kind() == ControlKind::Option) {
        const auto kind = c.kind() == ControlKind::Sheet ? ControlKind::Tab : ControlKind::Radio;
        for (int n = 1; n <= win.size() && !found; ++n) {
            const auto& t = win.control(n);
            if (t.kind() == kind && t.parent == c.number()) {
                ++index;
                if (same(t.text) || t.name() == upper(item)) found = index;
            }
        }
    } else if (c.kind() == ControlKind::List) {
        found = find_row(control, 1, item);
    } else {
        for (std::size_t i = 0; i < c.items.size() && !found; ++i)
            if (same(c.items[i].text)) found = static_cast<int>(i + 1);
    }
    if (!found)
        throw UnexpectedInteraction("choose: " + c.name() + " offers no \"" + std::string(item) + "\"");
    return choose(control, found);
}

WindowDriver& WindowDriver::press_key(int keycode) {
    open_check("press key in", "");
    auto& win = w_.window();
    const int f = win.focus();
    if (f && win.control(f).alerted(keycode)) {
        w_.post(event::AlertKey, f, keycode);
    } else if (win.alerted(keycode)) {
        w_.post(event::AlertKey, 0, keycode);
    } else if (keycode == key::Esc) {
        w_.post(event::CloseWindow);
    } else if (keycode == key::Enter && f && win.control(f).kind() == ControlKind::Button) {
        w_.post(event::Accepted, f);
    } else if (keycode == key::Tab || keycode == key::ShiftTab) {
        const int step = keycode == key::Tab ? 1 : -1;
        for (int n = f + step, i = 0; i < win.size(); n += step, ++i) {
            if (n < 1) n = win.size();
            if (n > win.size()) n = 1;
            const auto& c = win.control(n);
            if (win.usable(n) && !c.skip &&
                (c.enterable() || c.kind() == ControlKind::Button || c.kind() == ControlKind::List)) {
                win.set_focus(n);
                w_.post(event::Selected, n);
                break;
            }
        }
    }
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::select_row(std::string_view list, int row, int column) {
    auto& c = usable(list, "select row in");
    w_.window().set_focus(c.number());
    c.choice = row;
    c.mouse_down_row = row;
    c.mouse_down_column = column;
    w_.post(event::NewSelection, c.number(), key::MouseLeft);
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::double_click(std::string_view list, int row) {
    auto& c = usable(list, "double-click");
    w_.window().set_focus(c.number());
    c.choice = row;
    c.mouse_down_row = row;
    w_.post(event::NewSelection, c.number(), key::MouseLeft2);
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::right_click(std::string_view list, int row) {
    auto& c = usable(list, "right-click");
    if (c.kind() != ControlKind::List) {  // an entry: its menu
        w_.window().set_focus(c.number());
        w_.post(event::AlertKey, c.number(), key::MouseRight);
        w_.pump();
        return *this;
    }
    c.choice = row > 0 ? row : c.choice;
    c.mouse_down_row = row;
    w_.post(event::NewSelection, c.number(), key::MouseRight);
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::ctrl_click(std::string_view control, bool right_button) {
    auto& c = usable(control, "Ctrl-click");
    const int code = key::Ctrl + (right_button ? key::MouseRight : key::MouseLeft);
    w_.window().set_focus(c.number());
    if (c.alerted(code))
        w_.post(event::AlertKey, c.number(), code);
    else if (w_.window().alerted(code))
        w_.post(event::AlertKey, 0, code);
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::header_click(std::string_view list, int column) {
    auto& c = usable(list, "click header of");
    c.mouse_down_row = 0;
    c.mouse_down_column = column;
    w_.post(event::HeaderPressed, c.number());
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::scroll_to(std::string_view list, std::int64_t first) {
    auto& c = usable(list, "scroll");
    c.shown_from = first;
    w_.post(event::ScrollDrag, c.number());
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::drag(std::string_view from_list, int row, std::string_view to, int to_row) {
    auto& from = usable(from_list, "drag from");
    auto& target = usable(to, "drop onto");
    from.choice = row;
    w_.post(event::Dragging, from.number());
    w_.pump();
    std::string id;
    for (const auto& d : from.drag_ids)
        if (std::find(target.drop_ids.begin(), target.drop_ids.end(), d) != target.drop_ids.end()) id = d;
    if (!id.empty()) {
        w_.set_drop_id(id);
        target.mouse_row = to_row;
        target.mouse_down_row = to_row;
        w_.post(event::Drag, from.number());
        w_.post(event::Drop, target.number());
        w_.pump();
        w_.set_drop_id({});
    }
    return *this;
}

WindowDriver& WindowDriver::post(int event, std::string_view control, int keycode) {
    open_check("post to", control);
    w_.post(event, control.empty() ? 0 : w_.window().number(control), keycode);
    w_.pump();
    return *this;
}

WindowDriver& WindowDriver::tick() {
    return post(event::Timer);
}

WindowDriver& WindowDriver::close() {
    open_check("close", "");
    w_.post(event::CloseWindow);
    w_.pump();
    return *this;
}

std::string WindowDriver::text(std::string_view control) const {
    const auto& c = const_cast<Window&>(w_.window()).control(control);
    return c.text;
}

bool WindowDriver::enabled(std::string_view control) const {
    auto& win = const_cast<Window&>(w_.window());
    return !win.really_disabled(win.control(control).number());
}

bool WindowDriver::visible(std::string_view control) const {
    auto& win = const_cast<Window&>(w_.window());
    return !win.really_hidden(win.control(control).number());
}

bool WindowDriver::checked(std::string_view control) const {
    return const_cast<Window&>(w_.window()).control(control).checked;
}

int WindowDriver::rows(std::string_view list) const {
    const auto& c = const_cast<Window&>(w_.window()).control(list);
    return c.feed ? c.feed->row_count() : 0;
}

std::string WindowDriver::cell(std::string_view list, int row, int column) const {
    const auto& c = const_cast<Window&>(w_.window()).control(list);
    return c.feed ? c.feed->cell(row, column) : std::string();
}

bool WindowDriver::marked(std::string_view list, int row) const {
    const auto& c = const_cast<Window&>(w_.window()).control(list);
    return c.feed && c.feed->marked(row);
}

int WindowDriver::find_row(std::string_view list, int column, std::string_view text) const {
    for (int r = 1; r <= rows(list); ++r)
        if (upper(clip(cell(list, r, column))) == upper(clip(text))) return r;
    return 0;
}

int WindowDriver::selected_row(std::string_view list) const {
    return const_cast<Window&>(w_.window()).control(list).choice;
}

}  // namespace qal::framework
