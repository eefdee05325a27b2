// The shared process window: a job a slice per tick, its bar and its Cancel.
#include <gtest/gtest.h>

#include "platform/framework/process_window.h"
#include "platform/framework/scripted_session.h"

namespace qal::framework {
namespace {

using Outcome = ProcessWindow::Outcome;

struct ProcessCase {
    const char* name;
    int slices;          // the job's length
    int cancel_at;       // turn at which the script presses Cancel; 0 never
    const char* answer;  // to the cancel question; nullptr: no question set
    int fail_at;         // slice that fails; 0 none
    Outcome outcome;
    int done;  // slices done
    const char* last_count;
};

class ProcessWindowTest : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(ProcessWindowTest, RunsCancelsOrFails) {
    const auto& c = GetParam();
    ScriptedSession session;
    if (c.answer) session.expect_message("cancel the job", std::string(c.answer));
    session.on_process("Working", [&](WindowDriver& d, int turn) {
        if (turn == c.cancel_at) d.press("?CANCEL");
    });
    SessionScope scope(session);
    ProcessWindow w("RunJob", "Working...");
    if (c.answer) w.set_cancel_question("Do you wish to cancel the job?", "Cancel?");
    int done = 0;
    w.work = [&](ProcessWindow& p) {
        if (done + 1 == c.fail_at) {
            p.fail("slice failed");
            return false;
        }
        ++done;
        p.set_status("Slice " + std::to_string(done));
        p.set_progress(done, c.slices);
        return done < c.slices;
    };
    EXPECT_EQ(w.run_process(), c.outcome);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(w.control("?PCTDONE").text, c.last_count);
    EXPECT_EQ(w.response, c.outcome == Outcome::Completed ? RequestCompleted : RequestCancelled);
    EXPECT_FALSE(w.is_open());
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_EQ(w.failure(), c.outcome == Outcome::Failed ? "slice failed" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProcessWindowTest,
    ::testing::Values(ProcessCase{"RunsToTheEnd", 4, 0, nullptr, 0, Outcome::Completed, 4, "4 of 4"},
                      ProcessCase{"CancelAtOnce", 4, 3, nullptr, 0, Outcome::Cancelled, 2, "2 of 4"},
                      ProcessCase{"CancelConfirmed", 4, 2, "Yes", 0, Outcome::Cancelled, 1, "1 of 4"},
                      ProcessCase{"CancelRefusedGoesOn", 4, 2, "No", 0, Outcome::Completed, 4, "4 of 4"},
                      ProcessCase{"SliceFails", 4, 0, nullptr, 3, Outcome::Failed, 2, "2 of 4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessWindow, BarFollowsTheCountAndClearsWithoutATotal) {
    ProcessWindow w("RunJob", "Working...");
    w.set_progress(1, 3);
    EXPECT_EQ(w.control("?PROGRESS").progress.as_int(), 33);
    w.set_progress(5, 3);  // never past the end
    EXPECT_EQ(w.control("?PROGRESS").progress.as_int(), 100);
    EXPECT_EQ(w.control("?PCTDONE").text, "3 of 3");
    w.set_progress(0, 0);
    EXPECT_EQ(w.control("?PCTDONE").text, "");
}

}  // namespace
}  // namespace qal::framework
