#pragma once
// A popup menu: items joined by "|" ("Copy|Cut|-|Paste"), "-" a separator, a leading "+" a check
// mark, a leading "~" a greyed item; named items can post an event to a control when chosen.
#include <string>
#include <string_view>
#include <vector>

namespace qal::framework {

class WindowManager;

// The text Copy and Cut put aside for Paste, one for the process.
std::string& clipboard();

class PopupMenu {
  public:
    struct Item {
        std::string name;  // chosen items answer their name
        std::string text;  // as shown, "\t" before a shortcut hint
        bool separator = false;
        bool checked = false;
        bool disabled = false;
        int event = 0;  // posted to control when chosen
        int control = 0;
        std::string icon{};  // image shown beside it ("~Checkon.ico"; image_resource.h)
    };

    void add(std::string_view items);
    void add_item(std::string text, std::string name, int event = 0, int control = 0);
    // A separator, unless the menu is still empty.
    void add_separator();
    Item* find(std::string_view name);
    // The item a choice names: by its name, or by the text the user sees ("&" optional).
    const Item* chosen(std::string_view choice) const;
    const std::vector<Item>& items() const { return items_; }
    bool empty() const { return items_.empty(); }

    // Shows the menu through the session; answers the chosen item's name ("" none) and posts
    // its event when it has one.
    std::string ask(WindowManager& w) const;

  private:
    std::vector<Item> items_;
};

}  // namespace qal::framework
