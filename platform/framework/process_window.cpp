#include "platform/framework/process_window.h"

#include <limits>

#include "platform/framework/event.h"
#include "platform/framework/ui_session.h"
#include "platform/runtime/message.h"

namespace qal::framework {

namespace {
constexpr ControlSpec kControls[] = {
    {ControlKind::String, "?STATUS"},
    {ControlKind::Progress, "?PROGRESS"},
    {ControlKind::String, "?PCTDONE"},
    {ControlKind::Button, "?CANCEL", "&Cancel"},
};
}  // namespace

ProcessWindow::ProcessWindow(std::string procedure, std::string title, std::string label)
    : WindowManager(std::move(procedure), std::move(label)) {
    window_.title = std::move(title);
    window_.add_controls(kControls);
    auto& bar = control("?PROGRESS");
    bar.low = Value(0);
    bar.high = Value(100);
    bar.progress = Value(0);
    window_.timer = 1;
}

bool ProcessWindow::step() {
    return work ? work(*this) : false;
}

void ProcessWindow::set_progress(long done, long total) {
    auto& bar = control("?PROGRESS");
    if (total <= 0) {
        bar.progress = Value(0);
        control("?PCTDONE").text.clear();
        return;
    }
    if (done > total) done = total;
    bar.progress = Value(static_cast<long long>(done * 100 / total));
    control("?PCTDONE").text = std::to_string(done) + " of " + std::to_string(total);
}

void ProcessWindow::set_status(std::string text) {
    control("?STATUS").text = std::move(text);
}

void ProcessWindow::set_cancel_question(std::string text, std::string caption) {
    question_ = std::move(text);
    caption_ = std::move(caption);
}

void ProcessWindow::fail(std::string why) {
    failure_ = std::move(why);
    finish(Outcome::Failed);
}

void ProcessWindow::finish(Outcome o) {
    if (done_) return;
    done_ = true;
    outcome_ = o;
    window_.timer = 0;
    close(o == Outcome::Completed ? RequestCompleted : RequestCancelled);
}

ProcessWindow::Outcome ProcessWindow::run_process() {
    if (dynamic_cast<UiSession*>(&current_session())) {
        run();  // the accept loop's timer drives the slices (UiSession::run_timer)
        return outcome_;
    }
    // nobody to show it to (a batch run): the timer alone drives the job to its end
    try {
        if (init() == Benign) {
            pump();
            UiSession::run_timer(*this, std::numeric_limits<long>::max());
        }
    } catch (...) {
        kill();
        throw;
    }
    kill();
    return outcome_;
}

std::optional<ProcessWindow::Outcome> ProcessWindow::answer_cancel() {
    if (!question_.empty() &&
        message(question_, caption_, Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_NO) != BUTTON_YES)
        return std::nullopt;
    return Outcome::Cancelled;
}

int ProcessWindow::take_event() {
    if (event() == event::Timer && !field()) {
        if (done_) return Notify;
        ++ticks_;
        if (!step() && !done_) finish(Outcome::Completed);
        if (!done_ && window_.timer <= 0) fail("the job stopped without ending");  // nothing more will tick
        return Notify;
    }
    if (event() == event::Accepted && field() == window_.number("?CANCEL")) {
        if (done_) return Notify;
        if (const auto end = answer_cancel()) finish(*end);
        return Notify;
    }
    if ((event() == event::CloseWindow || event() == event::CloseDown) && !done_) {
        done_ = true;  // closed from outside: the job is abandoned
        outcome_ = Outcome::Cancelled;
    }
    return WindowManager::take_event();
}

}  // namespace qal::framework
