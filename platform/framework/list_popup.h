#pragma once
// A list's right-click menu made of parts, each adding its items when the menu is about to open
// and acting on its own items: tagging, buttons reached through the menu (send-to, move, copy,
// paste), a window's own items. Parts follow each other in the order added, a separator between
// them. A browse list given a ListPopup leaves its own send-to menu to it.
//
//   ListPopup popup(*this, "?LIST:5");
//   TagPopup tags(*tags_);                       // Tag / Invert / Select All / Deselect All
//   ButtonPopup moves(*this, {{"Move Selected\tDrag+Drop", "Move", "?MOVESELECTED"},
//                             {"Copy Selected\tDrag+Ctrl+Drop", "Copy", "?COPYSELECTED"}});
//   popup.add_part(tags);
//   popup.add_part(moves);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/popup_menu.h"
#include "platform/framework/window_component.h"

namespace qal::framework {

class BrowseList;
class RowTags;

class PopupPart {
  public:
    virtual ~PopupPart() = default;
    virtual void add_items(PopupMenu& menu) = 0;
};

class ListPopup : public WindowComponent {
  public:
    ListPopup(WindowManager& w, std::string_view list);
    // A browse list's own send-to menu gives way to this one.
    ListPopup(WindowManager& w, BrowseList& list);
    void add_part(PopupPart& part);
    // The menu as it would open now.
    PopupMenu build() const;
    // Opens the menu; answers the item chosen ("" none). Chosen items post their events.
    std::string show();
    const std::string& last_choice() const { return last_; }

    int take_event(WindowManager& w, const EventRecord& e) override;

  private:
    WindowManager& manager_;
    int list_;
    std::vector<PopupPart*> parts_;
    std::string last_;
};

// The tag component's items: "Tag" (its text "Select" or "Deselect" by the highlighted row's tag;
// greyed with no row), "Invert", "Select All" and "Deselect All" (greyed while only tagged rows
// show), each posting the component's event to its list.
class TagPopup : public PopupPart {
  public:
    explicit TagPopup(RowTags& tags);
    void add_items(PopupMenu& menu) override;

  private:
    RowTags& tags_;
};

// Items that press a button of the window, greyed while the button cannot be pressed.
struct ButtonItem {
    std::string text;  // "Move Selected\tDrag+Drop"
    std::string name;  // "Move"
    std::string control;
    std::string icon{};
};
class ButtonPopup : public PopupPart {
  public:
    ButtonPopup(WindowManager& w, std::vector<ButtonItem> items);
    // "SendTo", pressing the list's send-to button.
    static ButtonPopup send_to(WindowManager& w, const BrowseList& list);
    void add_items(PopupMenu& menu) override;

  private:
    WindowManager& manager_;
    std::vector<ButtonItem> items_;
};

}  // namespace qal::framework
