#pragma once
// A set-up window whose F10 presses its Close button.
#include "platform/framework/window_manager.h"

namespace qal::setup {

class CloseKeyWindow : public framework::WindowManager {
  public:
    using WindowManager::WindowManager;
    int init() override;

  private:
    bool close_on_f10_ = false;
};

}  // namespace qal::setup
