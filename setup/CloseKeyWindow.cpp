#include "setup/CloseKeyWindow.h"

#include "platform/framework/keys.h"

namespace qal::setup {

using namespace qal::framework;

int CloseKeyWindow::init() {
    // the controls are the derived window's, so they exist only now
    if (!close_on_f10_) press_on_key(key::F10, "?CLOSE");
    close_on_f10_ = true;
    return WindowManager::init();
}

}  // namespace qal::setup
