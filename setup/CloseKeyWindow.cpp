#include "setup/CloseKeyWindow.h"

#include "platform/framework/event.h"
#include "platform/framework/keys.h"

namespace qal::setup {

using namespace qal::framework;

void CloseKeyWindow::set_alerts() {
    WindowManager::set_alerts();
    if (!window_.alerted(key::F10)) window_.alerted_keys.push_back(key::F10);
}

int CloseKeyWindow::take_window_event() {
    if (event() == event::AlertKey && keycode() == key::F10) {
        post(event::Accepted, "?CLOSE");
        return Notify;
    }
    return WindowManager::take_window_event();
}

}  // namespace qal::setup
