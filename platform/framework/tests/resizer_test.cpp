// The window resizer lays controls out by their strategies when the person sizes the window, and
// the person's font replaces the design font.
#include <gtest/gtest.h>

#include "platform/framework/event.h"
#include "platform/framework/resizer.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/user_font.h"
#include "platform/framework/window_driver.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/session.h"

namespace qal::framework {
namespace {

struct Case {
    const char* control;
    ResizeStrategy how;
    Rect design;
    Rect after;  // in a window grown from 200 x 100 to 300 x 150
};
constexpr Case kCases[] = {
    {"?SCALE", {Follow::Scale, Follow::Scale}, {20, 10, 40, 20}, {30, 15, 60, 30}},
    {"?STAY", {Follow::Stay, Follow::Stay}, {20, 10, 40, 20}, {20, 10, 40, 20}},
    {"?FAR", {Follow::Far, Follow::Far}, {150, 80, 40, 12}, {250, 130, 40, 12}},
    {"?CENTRE", {Follow::Centre, Follow::Far}, {80, 80, 40, 12}, {130, 130, 40, 12}},
    {"?GROW", {Follow::Grow, Follow::Grow}, {10, 10, 100, 50}, {10, 10, 200, 100}},
    {"?LEFT", {Follow::Stay, Follow::Stay}, {5, 5, 10, 10}, {5, 5, 10, 10}},  // excluded
};

class SizedWindow final : public WindowManager {
  public:
    SizedWindow() : WindowManager("SizedWindow") {
        window_.at = {0, 0, 200, 100};
        window_.font.face = "Segoe UI";
        window_.font.size = 8;
        for (const auto& c : kCases) window_.add(ControlKind::Button, c.control).at = c.design;
        window_.control("?STAY").font.face = "Courier";  // a font of its own
    }
    void open() override {
        WindowManager::open();
        font.Init(window_);
        for (const auto& c : kCases) resizer.set_strategy(c.control, c.how);
        resizer.set_strategy("?NOT:THERE", {});  // passed over
        resizer.exclude("?LEFT");
        resizer.set_minimum_width(150);
        resizer.init();
        add_item(resizer);
        font.Apply();
    }
    int take_event() override {
        if (event() == Resizer::kLaidOutEvent) ++laid_out;
        return WindowManager::take_event();
    }
    Resizer resizer{*this};
    UserFont font;
    int laid_out = 0;
};

TEST(Resizer, EachStrategyFollowsTheNewSizeFromTheDesign) {
    ScriptedSession session;
    SessionScope scope(session);
    SizedWindow w;
    session.on_window("SizedWindow", [&](WindowDriver& d) {
        d.resize(300, 150);
        for (const auto& c : kCases) {
            const Rect at = d.window().control(c.control).at;
            EXPECT_EQ(at.x, c.after.x) << c.control;
            EXPECT_EQ(at.y, c.after.y) << c.control;
            EXPECT_EQ(at.w, c.after.w) << c.control;
            EXPECT_EQ(at.h, c.after.h) << c.control;
        }
        EXPECT_EQ(w.laid_out, 1);
        d.window().control("?LEFT").at = {1, 2, 3, 4};  // placed by the window itself
        d.resize(100, 100);                             // narrower than allowed
        EXPECT_EQ(d.window().at.w, 150);
        EXPECT_EQ(d.window().control("?FAR").at.x, 100);
        EXPECT_EQ(d.window().control("?LEFT").at.x, 1);
        d.close();
    });
    w.run();
}

TEST(UserFont, ThePersonsFontReplacesOnlyTheDesignFont) {
    ScriptedSession session;
    SessionScope scope(session);
    AnyFont() = AnyFontSettings{};
    AnyFont().Fontname = "Verdana";
    AnyFont().FontSize = 10;
    AnyFont().FontStyle = 700;
    SizedWindow w;
    session.on_window("SizedWindow", [&](WindowDriver& d) {
        EXPECT_EQ(d.window().font.face, "Verdana");
        EXPECT_EQ(d.window().font.size, 10);
        EXPECT_EQ(d.window().font.weight, 700);
        EXPECT_EQ(d.window().control("?FAR").font.face, "Verdana");
        EXPECT_EQ(d.window().control("?STAY").font.face, "Courier");
        d.close();
    });
    w.run();
    AnyFont() = AnyFontSettings{};
}

}  // namespace
}  // namespace qal::framework
