#include "platform/data/holder_wait.h"

#include <algorithm>
#include <atomic>

#include "platform/data/errors.h"
#include "platform/data/lock_holder.h"

namespace qal::data {

namespace {

// A try while waiting: short, so that Cancel is seen at once.
constexpr int kWaitSliceMs = 250;

std::atomic<HolderWaitView*> program_view{nullptr};
thread_local HolderWaitView* thread_view = nullptr;
thread_local bool thread_view_set = false;

bool lock_busy(const Outcome& o) {
    return !o.ok() && o.driver_code == kLockBusyCode;
}

HolderWaitView* current_view() {
    return thread_view_set ? thread_view : program_view.load();
}

// A lock a writer that named nothing holds (o, after tried_ms of trying): tried for the rest of
// wait_ms, and again for wait_ms while other writers had it in between (committed() moved).
Outcome wait_unnamed(Outcome o, int wait_ms, int tried_ms, const std::function<Outcome(int wait_ms)>& attempt,
                     const std::function<std::uint64_t()>& committed) {
    if (!lock_busy(o) || wait_ms <= tried_ms) return o;
    std::uint64_t seen = committed ? committed() : 0;
    for (int left = wait_ms - tried_ms;; left = wait_ms) {
        o = attempt(left);
        if (!lock_busy(o) || !committed) return o;
        // nobody had it in all that time but the one writer: a stuck lock
        const std::uint64_t now = committed();
        if (now == seen) return o;
        seen = now;
    }
}

}  // namespace

void set_holder_wait_view(HolderWaitView* view) {
    program_view = view;
}

HolderWaitScope::HolderWaitScope(HolderWaitView* view) : before_(thread_view), had_(thread_view_set) {
    thread_view = view;
    thread_view_set = true;
}

HolderWaitScope::~HolderWaitScope() {
    thread_view = before_;
    thread_view_set = had_;
}

std::string waiting_text(const std::string& holder) {
    // "<who> is <doing>; try again when ...": the doing never holds " is ", a name might.
    std::string said = holder.substr(0, holder.find("; "));
    const std::size_t is = said.rfind(" is ");
    if (is == std::string::npos || is == 0) return "Waiting for " + said + " ...";
    return "Waiting for " + said.substr(0, is) + ", who is " + said.substr(is + 4) + " ...";
}

bool held_by_holder(const Outcome& o) {
    return !o.ok() && o.driver_code == kHeldByCode && !o.driver_message.empty();
}

Outcome wait_for_holder(int wait_ms, const std::function<Outcome(int wait_ms)>& attempt,
                        const std::function<std::uint64_t()>& committed) {
    // A short first try, so that a named holder is shown at once; a holder that named nothing
    // gets the rest of the limit.
    const int first = std::min(wait_ms, kWaitSliceMs);
    Outcome o = wait_unnamed(attempt(first), wait_ms, first, attempt, committed);
    if (!held_by_holder(o)) return o;
    const auto step = [&]() -> std::optional<std::string> {
        o = attempt(kWaitSliceMs);
        // The holder let go while another writer (one that names nothing) took the lock: that one
        // is waited for as any lock is.
        o = wait_unnamed(o, wait_ms, 0, attempt, committed);
        if (held_by_holder(o)) return waiting_text(o.driver_message);
        return std::nullopt;
    };
    bool waited = true;
    if (HolderWaitView* view = current_view()) {
        waited = view->wait(waiting_text(o.driver_message), step);
    } else {
        while (step()) {
        }
    }
    // A lock had as the clerk cancelled is kept: the save goes on.
    if (!waited && !o.ok())
        return Outcome{kTransactionFailed, kWaitCancelledCode, "The wait was cancelled", {}};
    return o;
}

}  // namespace qal::data
