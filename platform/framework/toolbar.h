#pragma once
// Toolbar dispatch: each toolbar button stands for an action on the list that is the current
// target (the one on the tab in front). A window with several lists registers each under its
// toolbar number; the frame's toolbar (outside the window) acts through act().
#include <map>
#include <span>
#include <vector>

#include "platform/framework/browse_list.h"

namespace qal::framework {

enum class ToolbarAction { Insert, Change, Delete, Select, Top, PageUp, Up, Down, PageDown, Bottom, Help };

struct ToolbarButton {
    const char* control;
    ToolbarAction action;
};

class Toolbar : public WindowComponent {
  public:
    Toolbar(WindowManager& w, std::span<const ToolbarButton> buttons);
    void set_target(BrowseList* list) { target_ = list; }
    BrowseList* target() const { return target_; }
    // A list the toolbar may act on, by its toolbar number; the first added is the target until
    // another is chosen.
    void add_target(int number, BrowseList& list);
    // Makes the list of that number the target (an unknown number leaves the target as it is).
    void choose_target(int number);
    int target_number() const;
    // What a toolbar button does, on the target.
    void act(WindowManager& w, ToolbarAction action);
    int take_event(WindowManager& w, const EventRecord& e) override;

  private:
    std::vector<std::pair<int, ToolbarAction>> buttons_;
    std::map<int, BrowseList*> targets_;
    BrowseList* target_ = nullptr;
};

}  // namespace qal::framework
