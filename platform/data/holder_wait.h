#pragma once
// A station that meets the company's lock while another station's posting or check run holds it
// (a live holder that named itself, lock_holder.h) waits for it, as long as the clerk lets it: the
// wait is shown ("Waiting for Dana Park (ADM), who is posting timesheets ...") by the view the
// program set up, a window with Cancel on the desktop, standard error for a command. A lock whose
// holder named nothing (or is gone) keeps its limit: the caller's wait, then refused. Every
// write's way to the lock goes through wait_for_holder, so every write waits the same way.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/data/backend.h"

namespace qal::data {

class HolderWaitView {
  public:
    virtual ~HolderWaitView() = default;
    // Shows text while step() answers a new text to show (the holder still holds the lock), until
    // it answers nullopt (the wait is over); false when the clerk cancelled.
    virtual bool wait(const std::string& text, const std::function<std::optional<std::string>()>& step) = 0;
};

// The view of the program (the desktop's window, a command's standard error); none: the wait is
// shown nowhere and cannot be cancelled.
void set_holder_wait_view(HolderWaitView* view);
// The view of this thread alone, for as long as it lives (a second station in a test, a command).
class HolderWaitScope {
  public:
    explicit HolderWaitScope(HolderWaitView* view);
    ~HolderWaitScope();
    HolderWaitScope(const HolderWaitScope&) = delete;
    HolderWaitScope& operator=(const HolderWaitScope&) = delete;

  private:
    HolderWaitView* before_;
    bool had_;
};

// "Waiting for Dana Park (ADM), who is posting timesheets ..." from the holder's sentence
// ("Dana Park (ADM) is posting timesheets; try again when the posting has finished").
std::string waiting_text(const std::string& holder);

// Whether the outcome is a refusal of the lock because a named holder holds it.
bool held_by_holder(const Outcome& o);

// One try at the lock is attempt(ms): it waits up to ms and answers, refused by a live holder, an
// outcome held_by_holder() knows (its sentence in driver_message). The first try waits wait_ms;
// while a live holder holds the lock the tries go on, a short one at a time, shown by the view,
// until the lock is had, the holder is gone (then one more try of wait_ms decides) or the clerk
// cancels (kTransactionFailed with kWaitCancelledCode). A lock that writers who name nothing pass
// from one to the next (committed() answers something new: another writer had it since) is no
// stuck lock: it is tried for wait_ms again after each wait_ms in which it moved, so a station
// behind a queue of other stations' saves is not refused while each of them saves in turn.
Outcome wait_for_holder(int wait_ms, const std::function<Outcome(int wait_ms)>& attempt,
                        const std::function<std::uint64_t()>& committed = {});

}  // namespace qal::data
