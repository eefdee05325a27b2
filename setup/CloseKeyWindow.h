#pragma once
// A set-up window whose F10 presses its Close button.
#include "platform/framework/window_manager.h"

namespace qal::setup {

class CloseKeyWindow : public framework::WindowManager {
  public:
    using WindowManager::WindowManager;
    void set_alerts() override;
    int take_window_event() override;
};

}  // namespace qal::setup
