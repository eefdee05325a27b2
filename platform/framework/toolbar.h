#pragma once
// Toolbar dispatch: each toolbar button stands for an action on the list that is the current
// target (the one on the tab in front).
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
    int take_event(WindowManager& w, const EventRecord& e) override;

  private:
    std::vector<std::pair<int, ToolbarAction>> buttons_;
    BrowseList* target_ = nullptr;
};

}  // namespace qal::framework
