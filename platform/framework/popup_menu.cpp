#include "platform/framework/popup_menu.h"

#include "platform/framework/ui_session.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::framework {

std::string& clipboard() {
    static std::string text;
    return text;
}
namespace {

std::string plain_name(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\t') break;
        if (c != '&') out += c;
    }
    return out;
}

}  // namespace

void PopupMenu::add(std::string_view items) {
    std::size_t start = 0;
    while (start <= items.size()) {
        auto bar = items.find('|', start);
        if (bar == std::string_view::npos) bar = items.size();
        std::string_view part = items.substr(start, bar - start);
        Item item;
        if (part == "-") {
            item.separator = true;
        } else {
            while (!part.empty() && (part[0] == '+' || part[0] == '~' || part[0] == '-')) {
                if (part[0] == '+') item.checked = true;
                if (part[0] == '~') item.disabled = true;
                part.remove_prefix(1);
            }
            item.text = std::string(part);
            item.name = plain_name(part);
        }
        items_.push_back(std::move(item));
        if (bar >= items.size()) break;
        start = bar + 1;
    }
}

void PopupMenu::add_item(std::string text, std::string name, int event, int control) {
    Item item;
    item.text = std::move(text);
    item.name = std::move(name);
    item.event = event;
    item.control = control;
    items_.push_back(std::move(item));
}

void PopupMenu::add_separator() {
    if (items_.empty()) return;
    Item item;
    item.separator = true;
    items_.push_back(std::move(item));
}

PopupMenu::Item* PopupMenu::find(std::string_view name) {
    for (auto& i : items_)
        if (!i.separator && upper(i.name) == upper(name)) return &i;
    return nullptr;
}

const PopupMenu::Item* PopupMenu::chosen(std::string_view choice) const {
    for (const auto& i : items_)
        if (!i.separator && upper(i.name) == upper(choice)) return &i;
    for (const auto& i : items_)
        if (!i.separator && upper(plain_name(i.text)) == upper(plain_name(choice))) return &i;
    return nullptr;
}

std::string PopupMenu::ask(WindowManager& w) const {
    const Item* i = chosen(ui_session("popup menu").ask_popup(*this));
    if (!i || i->disabled) return {};
    if (i->event) w.post(i->event, i->control);
    return i->name;
}

}  // namespace qal::framework
