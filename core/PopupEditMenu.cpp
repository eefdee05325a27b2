#include "core/PopupEditMenu.h"

#include <string>

#include "platform/framework/popup_menu.h"
#include "platform/framework/ui_session.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace fw = qal::framework;

namespace {

constexpr std::size_t kTextMax = 1024;

long number(const std::map<std::string, Value>& props, const char* name) {
    const auto it = props.find(name);
    return it == props.end() ? 0 : static_cast<long>(it->second.as_int());
}

std::string cut_to(std::string s, std::size_t max = kTextMax) {
    if (s.size() > max) s.resize(max);
    return s;
}

}  // namespace

int PopupEditMenu(fw::WindowManager& w, std::string_view extra_items) {
    fw::Window& win = w.window();
    const int f = win.focus();
    if (f == 0) return -1;
    fw::Control& c = win.control(f);
    if (c.kind() != fw::ControlKind::Entry && c.kind() != fw::ControlKind::Spin &&
        c.kind() != fw::ControlKind::Combo)
        return 0;
    const long mx = number(win.properties, "MOUSEX"), my = number(win.properties, "MOUSEY");
    if (mx < c.at.x || mx > c.at.x + c.at.w || my < c.at.y || my > c.at.y + c.at.h) return -1;

    fw::UiSession& session = fw::ui_session("popup edit menu");
    std::string clipboard = cut_to(clip(session.clipboard()));
    if (c.upper) clipboard = upper(clipboard);
    const long first = number(c.properties, "SELSTART");
    const long last = number(c.properties, "SELEND");
    const std::string text = cut_to(c.text);
    const bool selected = last != 0;
    const std::string extra = clip(extra_items);

    std::string items;
    if (selected)
        items = clipboard.empty() ? "&Copy|Cu&t|~&Paste" : "&Copy|Cu&t|&Paste";
    else if (!clipboard.empty())
        items = "~&Copy|~Cu&t|&Paste";
    else if (extra.empty())
        return -1;
    else
        items = "~&Copy|~Cu&t|~&Paste";
    if (!extra.empty()) items += "|-|" + extra;

    fw::PopupMenu menu;
    menu.add(items);
    const std::string chosen = menu.ask(w);
    if (chosen.empty()) return -1;
    int choice = 0;
    for (const auto& item : menu.items()) {
        if (item.separator) continue;
        ++choice;
        if (item.name == chosen) break;
    }

    const std::string selection = selected ? sub(text, first, last - first + 1) : std::string();
    const auto set_text = [&](const std::string& new_text, long caret) {
        const std::string t = cut_to(clip(new_text));
        (void)win.accept_text(c, t);
        c.properties["SELSTART"] = Value(caret);
        c.properties["SELEND"] = Value(0);
    };
    switch (choice) {
        case 1:
            session.set_clipboard(clip(selection));
            return 0;
        case 2: {
            session.set_clipboard(clip(selection));
            const std::string after = sub(text, last + 1);
            set_text(first <= 1 ? after : sub(text, 1, first - 1) + after, first);
            return 0;
        }
        case 3: {
            std::string new_text;
            if (first <= 1)
                new_text = clipboard + (selected ? sub(text, last + 1) : text);
            else
                new_text =
                    sub(text, 1, first - 1) + clipboard + (selected ? sub(text, last + 1) : sub(text, first));
            set_text(new_text, first + static_cast<long>(clipboard.size()));
            return 0;
        }
        default:
            return choice - 3;
    }
}

}  // namespace qal::core
