#pragma once
// The common run of the paycheck run's small windows: keyboard navigation first, the help topic
// on F1 and the Help button, a request taken from the caller.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/KeyNavigationClass.h"
#include "platform/framework/window_manager.h"

namespace qal::paychecks {

class PaycheckRunWindow : public framework::WindowManager {
  public:
    PaycheckRunWindow(std::string procedure, std::string label)
        : WindowManager(std::move(procedure), std::move(label)) {}

  protected:
    int init() override {
        take_request();
        const int rc = WindowManager::init();
        for (const auto& name : excluded_) navigation_.ExcludeControl(window_.number(name));
        navigation_.Init(false);
        return rc;
    }
    int take_event() override {
        if (navigation_.TakeEvent()) return framework::Notify;
        return WindowManager::take_event();
    }
    // Left out of Enter and arrow-key navigation (a button that must be pressed on purpose).
    void exclude_from_navigation(std::string name) { excluded_.push_back(std::move(name)); }
    void show(std::initializer_list<std::string_view> controls, bool on = true) {
        for (auto c : controls) control(c).hidden = !on;
    }
    bool is(std::string_view control_name) const { return field() == window_.number(control_name); }

  private:
    core::KeyNavigationClass navigation_{*this};
    std::vector<std::string> excluded_;
};

}  // namespace qal::paychecks
