#include "platform/framework/busy_cursor.h"

#include "platform/framework/ui_session.h"
#include "platform/runtime/session.h"

namespace qal::framework {

BusyCursor::BusyCursor(WindowManager& w)
    : window_(w), session_(dynamic_cast<UiSession*>(&current_session())) {
    if (session_) session_->show_busy(window_, true);
}

BusyCursor::~BusyCursor() {
    if (session_) session_->show_busy(window_, false);
}

}  // namespace qal::framework
