#pragma once
// Threads the module starts, and hooks that run when a thread starts and ends.
// - at_thread_exit(fn): fn runs when the calling thread ends (any thread), latest first; for
//   per-thread resources such as text files a procedure opened on that thread.
// - add_thread_hooks(start, end): process-wide hooks run on every thread started with
//   start_thread and inside every ThreadContext (the host wraps its own worker threads in one).
// A started thread inherits its starter's session, so messages it raises reach the same answerer.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

namespace qal {

void at_thread_exit(std::function<void()> fn);

using ThreadHookId = int;
ThreadHookId add_thread_hooks(std::function<void()> on_start, std::function<void()> on_end);
void remove_thread_hooks(ThreadHookId id);

// Runs the start hooks now and the end hooks (latest first) when it goes out of scope.
class ThreadContext {
  public:
    ThreadContext();
    ~ThreadContext();
    ThreadContext(const ThreadContext&) = delete;
    ThreadContext& operator=(const ThreadContext&) = delete;
};

// A started thread. join() waits and rethrows what the body threw; a thread neither joined nor
// detached is joined by the destructor (its exception then is dropped).
class Thread {
  public:
    Thread() = default;
    Thread(Thread&&) noexcept = default;
    Thread& operator=(Thread&& other) noexcept;
    ~Thread();
    bool joinable() const { return thread_.joinable(); }
    void join();
    void detach();

  private:
    friend Thread start_thread(std::function<void()> body, std::size_t stack_size);
    std::thread thread_;
    std::shared_ptr<std::exception_ptr> error_;
};

// START(): runs body on a new thread inside a ThreadContext, with the caller's session.
// stack_size is the size the original asked for; threads here keep the system's default.
Thread start_thread(std::function<void()> body, std::size_t stack_size = 0);

}  // namespace qal
