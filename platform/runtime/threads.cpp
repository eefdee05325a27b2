#include "platform/runtime/threads.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/runtime/session.h"

namespace qal {

namespace {

struct ExitHooks {
    std::vector<std::function<void()>> hooks;
    ~ExitHooks() {
        // A hook may register another one; run until none is left.
        while (!hooks.empty()) {
            auto fn = std::move(hooks.back());
            hooks.pop_back();
            fn();
        }
    }
};
thread_local ExitHooks exit_hooks;

struct Hooks {
    ThreadHookId id;
    std::function<void()> on_start;
    std::function<void()> on_end;
};

struct Registry {
    std::mutex mutex;
    std::vector<Hooks> hooks;
    ThreadHookId next = 1;
};
Registry& registry() {
    static Registry r;
    return r;
}

std::vector<Hooks> snapshot() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.hooks;
}

// The hooks a ThreadContext started, to end them in reverse order.
thread_local std::vector<std::vector<Hooks>> context_hooks;

}  // namespace

void at_thread_exit(std::function<void()> fn) {
    exit_hooks.hooks.push_back(std::move(fn));
}

ThreadHookId add_thread_hooks(std::function<void()> on_start, std::function<void()> on_end) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    const ThreadHookId id = r.next++;
    r.hooks.push_back({id, std::move(on_start), std::move(on_end)});
    return id;
}

void remove_thread_hooks(ThreadHookId id) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.hooks, [id](const Hooks& h) { return h.id == id; });
}

ThreadContext::ThreadContext() {
    context_hooks.push_back(snapshot());
    for (const auto& h : context_hooks.back())
        if (h.on_start) h.on_start();
}

ThreadContext::~ThreadContext() {
    auto hooks = std::move(context_hooks.back());
    context_hooks.pop_back();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        if (it->on_end) it->on_end();
}

Thread& Thread::operator=(Thread&& other) noexcept {
    if (this != &other) {
        if (thread_.joinable()) thread_.join();
        thread_ = std::move(other.thread_);
        error_ = std::move(other.error_);
    }
    return *this;
}

Thread::~Thread() {
    if (thread_.joinable()) thread_.join();
}

void Thread::join() {
    thread_.join();
    if (error_ && *error_) std::rethrow_exception(std::exchange(*error_, nullptr));
}

void Thread::detach() {
    thread_.detach();
}

Thread start_thread(std::function<void()> body, std::size_t /*stack_size*/) {
    Thread t;
    t.error_ = std::make_shared<std::exception_ptr>();
    Session& session = current_session();
    t.thread_ = std::thread([body = std::move(body), error = t.error_, &session] {
        SessionScope scope(session);
        try {
            ThreadContext context;
            body();
        } catch (...) {
            *error = std::current_exception();
        }
    });
    return t;
}

}  // namespace qal
