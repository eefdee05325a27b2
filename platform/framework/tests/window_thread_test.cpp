// A window opened by a second thread while the first thread's window is open, one session
// answering both.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/framework/scripted_session.h"
#include "platform/runtime/message.h"
#include "platform/runtime/threads.h"

namespace qal::framework {
namespace {

using K = ControlKind;
using namespace std::chrono_literals;

// Both handlers wait for each other: they only meet when neither holds the session.
struct Meeting {
    std::mutex m;
    std::condition_variable cv;
    int arrived = 0;
    bool meet() {
        std::unique_lock lock(m);
        ++arrived;
        cv.notify_all();
        return cv.wait_for(lock, 10s, [this] { return arrived >= 2; });
    }
};

class Board final : public WindowManager {
  public:
    explicit Board(std::string name) : WindowManager(name) {
        window_.title = name;
        window_.add(K::Entry, "?NOTE");
        window_.add(K::Button, "?ASK");
    }
    int take_accepted() override {
        if (field() == window_.number("?ASK"))
            answer = message("Go on with " + procedure() + "?", "Question", Icon::Question,
                             BUTTON_YES | BUTTON_NO);
        return WindowManager::take_accepted();
    }
    unsigned answer = 0;
};

TEST(WindowThread, TwoThreadsShareOneSession) {
    for (int round = 0; round < 5; ++round) {
        Meeting meeting;
        ScriptedSession session;
        session.always_message("Go on with", "Yes");
        bool met_main = false, met_second = false;
        session.on_window("MainBoard", [&](WindowDriver& d) {
            met_main = meeting.meet();
            d.type("?NOTE", "main").press("?ASK").close();
        });
        session.on_window("SecondBoard", [&](WindowDriver& d) {
            met_second = meeting.meet();
            d.type("?NOTE", "second").press("?ASK").close();
        });
        SessionScope scope(session);
        Board second("SecondBoard");
        Thread t = start_thread([&] { second.run(); });  // the session goes with it
        Board main("MainBoard");
        main.run();
        t.join();
        EXPECT_TRUE(met_main);
        EXPECT_TRUE(met_second);
        EXPECT_EQ(main.answer, static_cast<unsigned>(BUTTON_YES));
        EXPECT_EQ(second.answer, static_cast<unsigned>(BUTTON_YES));
        EXPECT_EQ(session.windows().size(), 2u);
        EXPECT_EQ(session.message_transcript().size(), 2u);
        EXPECT_TRUE(session.problems().empty());
    }
}

}  // namespace
}  // namespace qal::framework
