#include "platform/framework/key_navigation.h"

#include <algorithm>

#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {

namespace {

constexpr int kLeft = 0x25;
constexpr int kRight = 0x27;
constexpr int kShiftEnter = key::Shift + key::Enter;

bool flag(const Control& c, const char* property) {
    const auto it = c.properties.find(property);
    return it != c.properties.end() && it->second.as_int() != 0;
}
// Text controls are multi-line unless marked single-line; rich text is marked "RTF".
bool single_line(const Control& c) {
    return flag(c, "SINGLE");
}
bool rich_text(const Control& c) {
    return flag(c, "RTF");
}

void alert(Control& c, int k) {
    if (!c.alerted(k)) c.alerted_keys.push_back(k);
}

}  // namespace

void KeyNavigationClass::ExcludeControl(int control) {
    const auto it = std::lower_bound(excluded_.begin(), excluded_.end(), control);
    if (it == excluded_.end() || *it != control) excluded_.insert(it, control);
}

void KeyNavigationClass::AddPair(int control, int next) {
    pairs_.emplace_back(control, next);
}

bool KeyNavigationClass::Excluded(int control) const {
    return std::binary_search(excluded_.begin(), excluded_.end(), control);
}

void KeyNavigationClass::Init(bool suppress_list_side_keys) {
    Window& win = w_.window();
    for (int n = 1; n <= win.size(); ++n) {
        Control& c = win.control(n);
        if (!Excluded(n)) {
            switch (c.kind()) {
                case ControlKind::Entry:
                    alert(c, key::Down);
                    alert(c, key::Enter);
                    alert(c, key::Up);
                    break;
                case ControlKind::Text:
                    if (single_line(c)) alert(c, key::Down);
                    alert(c, key::Enter);
                    if (single_line(c)) alert(c, key::Up);
                    break;
                case ControlKind::Spin:
                case ControlKind::Combo:
                    alert(c, key::Enter);
                    break;
                case ControlKind::List:
                case ControlKind::DropList:
                    alert(c, key::Enter);
                    if (!suppress_list_side_keys) {
                        alert(c, kRight);
                        alert(c, kLeft);
                    }
                    break;
                case ControlKind::Button:
                    for (int k : {key::Up, key::Down, kRight, kLeft}) alert(c, k);
                    break;
                case ControlKind::Radio:
                    alert(c, key::Enter);
                    break;
                case ControlKind::Check:
                    for (int k : {key::Enter, key::Up, key::Down, kRight, kLeft}) alert(c, k);
                    break;
                default:
                    break;
            }
        }
        for (const auto& [first, second] : pairs_)
            if (first == n) {
                alert(c, key::Tab);
                if (second >= 1 && second <= win.size()) alert(win.control(second), key::ShiftTab);
            }
    }
    initialised_ = true;
}

bool KeyNavigationClass::TakeEvent() {
    // Runs for every event of the window: the cheap tests come first.
    if (!initialised_ || w_.event() != event::AlertKey) return false;
    const int current = w_.window().focus();
    if (current == 0 || Excluded(current)) return false;
    const Control& c = w_.window().control(current);
    switch (w_.keycode()) {
        case key::Enter:
            if (c.kind() == ControlKind::Text && (rich_text(c) || !single_line(c))) {
                PressKey(kShiftEnter);
                PressKey(kShiftKey);
            } else {
                // A single-line text moves on like any entry: a new line there would land in the
                // next control.
                PressKey(key::Tab);
            }
            return true;
        case key::Up:
        case kLeft:
            PressKey(key::ShiftTab);
            return true;
        case key::Down:
        case kRight:
            PressKey(key::Tab);
            return true;
        case key::Tab: {
            const auto it =
                std::find_if(pairs_.begin(), pairs_.end(), [&](auto& p) { return p.first == current; });
            Select(it != pairs_.end() ? it->second : TabNeighbour(current, 1));
            return true;
        }
        case key::ShiftTab: {
            const auto it =
                std::find_if(pairs_.begin(), pairs_.end(), [&](auto& p) { return p.second == current; });
            Select(it != pairs_.end() ? it->first : TabNeighbour(current, -1));
            return true;
        }
        default:
            return false;
    }
}

void KeyNavigationClass::PressKey(int k) {
    Window& win = w_.window();
    const int f = win.focus();
    if (f && win.control(f).alerted(k)) {
        w_.post(event::AlertKey, f, k);
    } else if (win.alerted(k)) {
        w_.post(event::AlertKey, 0, k);
    } else if (k == key::Tab || k == key::ShiftTab) {
        Select(TabNeighbour(f, k == key::Tab ? 1 : -1));
    }
    // Other keys only edit text, which a window without a screen does not show.
}

void KeyNavigationClass::Select(int control) {
    if (control > 0) w_.select(control);
}

int KeyNavigationClass::TabNeighbour(int from, int step) const {
    const Window& win = w_.window();
    for (int n = from + step, i = 0; i < win.size(); n += step, ++i) {
        if (n < 1) n = win.size();
        if (n > win.size()) n = 1;
        const Control& c = win.control(n);
        if (c.usable() && !c.skip && !win.really_hidden(n) &&
            (c.enterable() || c.kind() == ControlKind::Button || c.kind() == ControlKind::List ||
             c.kind() == ControlKind::Check || c.kind() == ControlKind::Radio))
            return n;
    }
    return 0;
}

}  // namespace qal::framework
