// Whoever shows a window hears what changed in it after each event.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/framework/event.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/scripted_session.h"

namespace qal::framework {
namespace {

using K = ControlKind;

class Counter final : public WindowManager {
  public:
    Counter() : WindowManager("Counter") {
        window_.title = "Count";
        window_.add(K::Entry, "?NAME")
            .bind(bind([this] { return Value(name); }, [this](const Value& v) { name = v.as_text(); }));
        window_.add(K::Button, "?ADD");
        window_.add(K::Button, "?HIDE");
        window_.add(K::List, "?ROWS");
        window_.add(K::Progress, "?BAR");
        rows = std::make_unique<QueueList>(*this, "?ROWS");
    }
    int take_accepted() override {
        if (field() == window_.number("?ADD")) {
            rows->add({{Value(name)}, {}});
            control("?BAR").progress = Value(rows->size() * 10);
            window_.title = "Count " + std::to_string(rows->size());
        }
        if (field() == window_.number("?HIDE")) control("?ADD").hidden = true;
        return WindowManager::take_accepted();
    }
    std::string name;
    std::unique_ptr<QueueList> rows;
};

struct WatchCase {
    const char* name;
    const char* action;  // t: type, a: add, h: hide, n: nothing
    std::vector<std::string> changes;
};

class WatchTest : public ::testing::TestWithParam<WatchCase> {};

TEST_P(WatchTest, ChangesAreReportedOnce) {
    const auto& c = GetParam();
    Counter w;
    w.window().control("?ROWS").columns = {{.heading = "Name"}};
    ScriptedSession session;
    session.on_window("Counter", [&](WindowDriver& d) {
        switch (*c.action) {
            case 't':
                d.type("?NAME", "Ann");
                break;
            case 'a':
                d.press("?ADD");
                break;
            case 'h':
                d.press("?HIDE");
                break;
            default:
                d.post(event::User);
                break;
        }
        d.post(event::User);  // nothing more changes
        d.close();
    });
    SessionScope scope(session);
    w.run();
    EXPECT_EQ(session.changes(), c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchTest,
    ::testing::Values(WatchCase{"Nothing", "n", {}}, WatchCase{"Typing", "t", {"Count: ?NAME text"}},
                      WatchCase{"RowsProgressAndTitle",
                                "a",
                                {"Count 1: window title", "Count 1: ?ROWS rows", "Count 1: ?BAR progress"}},
                      WatchCase{"Hidden", "h", {"Count: ?ADD shown"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qal::framework
