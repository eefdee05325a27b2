#include "platform/framework/list_popup.h"

#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/row_tags.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {

ListPopup::ListPopup(WindowManager& w, std::string_view list) : manager_(w), list_(w.window().number(list)) {
    w.add_item(*this);
}

ListPopup::ListPopup(WindowManager& w, BrowseList& list) : ListPopup(w, list.list().name()) {
    list.leave_popup_menu();
}

void ListPopup::add_part(PopupPart& part) {
    parts_.push_back(&part);
}

PopupMenu ListPopup::build() const {
    PopupMenu menu;
    for (auto* p : parts_) {
        menu.add_separator();  // none before the first
        p->add_items(menu);
    }
    return menu;
}

std::string ListPopup::show() {
    const auto menu = build();
    last_ = menu.empty() ? std::string() : menu.ask(manager_);
    return last_;
}

int ListPopup::take_event(WindowManager& w, const EventRecord& e) {
    (void)w;
    if (e.field != list_ || !list_) return Benign;
    const bool right =
        (e.event == event::NewSelection || e.event == event::AlertKey) && e.keycode == key::MouseRight;
    if (!right) return Benign;
    show();
    return Notify;
}

TagPopup::TagPopup(RowTags& tags) : tags_(tags) {}

void TagPopup::add_items(PopupMenu& menu) {
    auto& list = tags_.list();
    const int number = list.list().number();
    const auto* row = list.current_row();
    menu.add_item(row && tags_.tagged(row->id) ? "Deselect" : "Select", "MultiTagTag", RowTags::TagEvent,
                  number);
    menu.find("MultiTagTag")->disabled = row == nullptr;
    menu.find("MultiTagTag")->icon = row && tags_.tagged(row->id) ? "~Checkoff.ico" : "~Checkon.ico";
    menu.add_item("Invert", "MultiTagInvert", RowTags::InvertEvent, number);
    menu.add_item("Select All", "MultiTagTagAll", RowTags::TagAllEvent, number);
    menu.add_item("Deselect All", "MultiTagUnTagAll", RowTags::UntagAllEvent, number);
    menu.find("MultiTagTagAll")->disabled = tags_.filter_on();
    menu.find("MultiTagUnTagAll")->disabled = tags_.filter_on();
}

ButtonPopup::ButtonPopup(WindowManager& w, std::vector<ButtonItem> items)
    : manager_(w), items_(std::move(items)) {}

ButtonPopup ButtonPopup::send_to(WindowManager& w, const BrowseList& list) {
    const int button = list.send_to_control();
    return ButtonPopup(
        w, {{"SendTo", "SendTo", button ? w.window().control(button).name() : "", "~sendto.ico"}});
}

void ButtonPopup::add_items(PopupMenu& menu) {
    for (const auto& i : items_) {
        const int button = manager_.window().number(i.control);
        if (!button) continue;
        menu.add_item(i.text, i.name, event::Accepted, button);
        auto* item = menu.find(i.name);
        const auto& c = manager_.window().control(button);
        item->disabled = !c.usable() || manager_.window().really_hidden(button);
        item->icon = i.icon;
    }
}

}  // namespace qal::framework
