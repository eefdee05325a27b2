// The wait for another station's holder as a window: whom it waits for, the holder's changes,
// and Cancel giving the wait up.
#include <gtest/gtest.h>

#include "platform/framework/holder_wait_window.h"
#include "platform/framework/scripted_session.h"

namespace qal::framework {
namespace {

TEST(HolderWaitWindowTest, ShowsWhomItWaitsForUntilTheLockIsHadOrCancelled) {
    const struct {
        const char* name;
        int cancel_at;  // turn at which the clerk presses Cancel; 0 never
        bool waited;
        int steps;
    } cases[] = {{"waited to the end", 0, true, 3}, {"cancelled", 2, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSession session;
        std::vector<std::string> shown;
        session.on_process("HolderWait", [&](WindowDriver& d, int turn) {
            EXPECT_EQ(d.title(), "Waiting for Another Station");
            shown.push_back(d.text("?STATUS"));
            if (turn == c.cancel_at) d.press("?CANCEL");
        });
        SessionScope scope(session);
        int steps = 0;
        HolderWaitWindow view;
        const bool waited = view.wait(
            "Waiting for Ann Able (ADM), who is printing checks ...", [&]() -> std::optional<std::string> {
                ++steps;
                if (steps < 3) return "Waiting for Bob Baker (BOB), who is posting timesheets ...";
                return std::nullopt;
            });
        EXPECT_EQ(waited, c.waited);
        EXPECT_EQ(steps, c.steps);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), "Waiting for Ann Able (ADM), who is printing checks ...");
        if (c.waited) {
            ASSERT_GE(shown.size(), 2u);
            EXPECT_EQ(shown[1], "Waiting for Bob Baker (BOB), who is posting timesheets ...");
        }
    }
}

}  // namespace
}  // namespace qal::framework
