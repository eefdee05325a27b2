#pragma once
// Parts of a window that see its events before the manager's own handling: lists, tag
// components, the toolbar, header sorters.
#include "platform/framework/window.h"

namespace qal::framework {

class WindowManager;

// Levels an operation answers: Benign goes on; Notify ends the event's handling (the loop
// cycles); Fatal ends the window.
enum Level : int { Benign = 0, User = 1, Program = 2, Fatal = 3, Cancel = 4, Notify = 5 };

class WindowComponent {
  public:
    virtual ~WindowComponent() = default;
    virtual int take_event(WindowManager& w, const EventRecord& e) {
        (void)w;
        (void)e;
        return Benign;
    }
    virtual void reset(bool force) { (void)force; }
    virtual void set_alerts() {}
};

}  // namespace qal::framework
