#include "platform/runtime/threads.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace qal {
namespace {

TEST(Threads, ExitHooksRunWhenTheThreadEndsLatestFirst) {
    std::vector<std::string> log;
    std::thread([&log] {
        at_thread_exit([&log] { log.push_back("close file A"); });
        at_thread_exit([&log] { log.push_back("close file B"); });
        log.push_back("body");
    }).join();
    EXPECT_EQ(log, (std::vector<std::string>{"body", "close file B", "close file A"}));
}

TEST(Threads, StartedThreadsRunTheProcessHooks) {
    std::mutex m;
    std::vector<std::string> log;
    auto note = [&](const std::string& s) {
        std::lock_guard lock(m);
        log.push_back(s);
    };
    const ThreadHookId a = add_thread_hooks([&] { note("start a"); }, [&] { note("end a"); });
    const ThreadHookId b = add_thread_hooks([&] { note("start b"); }, nullptr);
    start_thread([&] { note("body"); }, 25000).join();
    remove_thread_hooks(a);
    remove_thread_hooks(b);
    start_thread([&] { note("after"); }).join();
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "start b", "body", "end a", "after"}));
}

TEST(Threads, ContextRunsHooksOnAHostThread) {
    int starts = 0, ends = 0;
    const ThreadHookId id = add_thread_hooks([&] { ++starts; }, [&] { ++ends; });
    {
        ThreadContext outer;
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, 0);
    }
    EXPECT_EQ(ends, 1);
    remove_thread_hooks(id);
}

TEST(Threads, JoinRethrowsTheBodysException) {
    bool ended = false;
    const ThreadHookId id = add_thread_hooks(nullptr, [&] { ended = true; });
    Thread t = start_thread([] { throw std::runtime_error("worker failed"); });
    EXPECT_THROW(t.join(), std::runtime_error);
    EXPECT_TRUE(ended);  // end hooks ran although the body threw
    remove_thread_hooks(id);
}

}  // namespace
}  // namespace qal
