#pragma once
// A stand-in window of a sibling module whose own data the payroll module never reads: it opens
// with its title and closes; the person's work in it stays in that module.
#include <string>

#include "platform/framework/window_manager.h"

namespace qal::siblings {

class SiblingWindow : public framework::WindowManager {
  public:
    SiblingWindow(std::string procedure, std::string title) : WindowManager(std::move(procedure)) {
        window_.title = std::move(title);
        window_.add(framework::ControlKind::Button, "?CLOSE", "Close");
        set_close_control("?CLOSE");
    }
};

}  // namespace qal::siblings
