// Places and sizes: dialog units and pixels, controls moved at run time, and the layout that
// follows the window's size.
#include <gtest/gtest.h>

#include "platform/framework/event.h"
#include "platform/framework/geometry.h"
#include "platform/framework/scripted_session.h"

namespace qal::framework {
namespace {

using K = ControlKind;

bool same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

struct UnitsCase {
    const char* face;
    int size;
    Rect dialog, pixels;
};

class DialogUnitsTest : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(DialogUnitsTest, ConvertBothWays) {
    const auto& c = GetParam();
    const auto b = base_units({c.face, c.size});
    const Rect px = to_pixels(c.dialog, b);
    EXPECT_TRUE(same(px, c.pixels)) << px.x << "," << px.y << "," << px.w << "," << px.h;
    EXPECT_TRUE(same(to_dialog_units(c.pixels, b), c.dialog));
}

INSTANTIATE_TEST_SUITE_P(Fonts, DialogUnitsTest,
                         ::testing::Values(UnitsCase{"", 0, {4, 8, 436, 288}, {6, 13, 654, 468}},
                                           UnitsCase{"Segoe UI", 9, {4, 8, 200, 256}, {7, 15, 350, 480}},
                                           UnitsCase{"ms sans serif", 8, {0, 0, 40, 16}, {0, 0, 60, 26}},
                                           UnitsCase{"Verdana", 16, {4, 8, 100, 80}, {12, 26, 300, 260}}));

// A form designed 200 by 100: a list that grows, OK at the bottom right, a caption at the bottom
// left, a check centred under the list and a picture the procedure places itself.
class SizedForm final : public WindowManager {
  public:
    SizedForm() : WindowManager("SizedForm"), layout(*this) {
        window_.title = "Sized";
        window_.at = {10, 10, 200, 100};
        window_.add(K::List, "?LIST").at = {5, 5, 190, 70};
        window_.add(K::Button, "?OK").at = {150, 80, 40, 14};
        window_.add(K::String, "?CAPTION").at = {5, 85, 50, 10};
        window_.add(K::Check, "?CHECK").at = {80, 85, 40, 10};
        window_.add(K::Image, "?PICTURE").at = {60, 20, 30, 30};
        layout.set_default(Follow::Keep, Follow::Move);
        layout.set_strategy("?LIST", Follow::Stretch, Follow::Stretch);
        layout.set_strategy("?OK", Follow::Move, Follow::Move);
        layout.set_strategy("?CHECK", Follow::Centre, Follow::Move);
        layout.exclude("?PICTURE");
        layout.minimum_is_designed();
    }
    int take_window_event() override {
        if (event() == event::Sized) seen_height = window_.at.h;  // after the layout
        return WindowManager::take_window_event();
    }
    WindowLayout layout;
    int seen_height = 0;
};

struct SizeCase {
    const char* name;
    int w, h;
    Rect window, list, ok, caption, check;
};

class LayoutTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LayoutTest, ControlsFollowTheWindow) {
    const auto& c = GetParam();
    SizedForm f;
    ScriptedSession session;
    session.on_window("SizedForm", [&](WindowDriver& d) {
        d.resize(300, 300).resize(c.w, c.h);  // laid out from the design each time
        const auto& win = d.window();
        EXPECT_TRUE(same(position(win, 0), c.window));
        EXPECT_TRUE(same(position(win, win.number("?LIST")), c.list));
        EXPECT_TRUE(same(position(win, win.number("?OK")), c.ok));
        EXPECT_TRUE(same(position(win, win.number("?CAPTION")), c.caption));
        EXPECT_TRUE(same(position(win, win.number("?CHECK")), c.check));
        EXPECT_TRUE(same(position(win, win.number("?PICTURE")), {60, 20, 30, 30}));
        d.close();
    });
    SessionScope scope(session);
    f.run();
    EXPECT_EQ(f.seen_height, c.window.h);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTest,
                         ::testing::Values(SizeCase{"AsDesigned",
                                                    200,
                                                    100,
                                                    {10, 10, 200, 100},
                                                    {5, 5, 190, 70},
                                                    {150, 80, 40, 14},
                                                    {5, 85, 50, 10},
                                                    {80, 85, 40, 10}},
                                           SizeCase{"Wider",
                                                    300,
                                                    100,
                                                    {10, 10, 300, 100},
                                                    {5, 5, 290, 70},
                                                    {250, 80, 40, 14},
                                                    {5, 85, 50, 10},
                                                    {130, 85, 40, 10}},
                                           SizeCase{"Taller",
                                                    200,
                                                    160,
                                                    {10, 10, 200, 160},
                                                    {5, 5, 190, 130},
                                                    {150, 140, 40, 14},
                                                    {5, 145, 50, 10},
                                                    {80, 145, 40, 10}},
                                           SizeCase{"NeverBelowTheDesign",
                                                    120,
                                                    50,
                                                    {10, 10, 200, 100},
                                                    {5, 5, 190, 70},
                                                    {150, 80, 40, 14},
                                                    {5, 85, 50, 10},
                                                    {80, 85, 40, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Position, ProceduresMoveAndSizeControlsKeepingWhatTheyLeaveOut) {
    Window w;
    w.at = {0, 0, 300, 200};
    const int n = w.add(K::Button, "?OK").number();
    w.control(n).at = {10, 20, 40, 14};
    set_position(w, n, 100, std::nullopt);
    EXPECT_TRUE(same(position(w, n), {100, 20, 40, 14}));
    set_position(w, n, std::nullopt, std::nullopt, 60, -5);  // no negative size
    EXPECT_TRUE(same(position(w, n), {100, 20, 60, 0}));
    set_position(w, 0, std::nullopt, 44, std::nullopt, 260);
    EXPECT_TRUE(same(position(w, 0), {0, 44, 300, 260}));
}

}  // namespace
}  // namespace qal::framework
