// A close-down of the application waits while the window says it cannot close now.
#include <gtest/gtest.h>

#include "platform/framework/event.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/session.h"

namespace qal::framework {
namespace {

class BusyWindow final : public WindowManager {
  public:
    BusyWindow() : WindowManager("BusyWindow") { window_.add(ControlKind::Button, "?OK", "OK"); }
};

TEST(CloseDown, HeldBackWhileTheWindowCannotCloseAndCarriedOutOnceItCan) {
    ScriptedSession session;
    SessionScope scope(session);
    BusyWindow w;
    session.on_window("BusyWindow", [&](WindowDriver& d) {
        w.WE.CantCloseNow = 1;
        d.post(event::CloseDown);
        EXPECT_TRUE(d.is_open());
        EXPECT_EQ(w.WE.MustClose, 1);
        d.post(event::CloseDown);  // asked again: still held
        EXPECT_TRUE(d.is_open());
        w.WE.CantCloseNow = 0;
        w.pump();
        EXPECT_FALSE(d.is_open());
        EXPECT_EQ(w.WE.MustClose, 0);
    });
    w.run();
}

TEST(CloseDown, AWindowThatMayCloseClosesAtOnce) {
    ScriptedSession session;
    SessionScope scope(session);
    BusyWindow w;
    session.on_window("BusyWindow", [&](WindowDriver& d) {
        d.post(event::CloseDown);
        EXPECT_FALSE(d.is_open());
        EXPECT_EQ(w.WE.MustClose, 0);
    });
    w.run();
}

}  // namespace
}  // namespace qal::framework
