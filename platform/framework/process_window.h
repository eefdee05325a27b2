#pragma once
// The shared "please wait" window: runs a long job a slice per timer tick, showing a status line,
// a progress bar with "n of m" under it and a Cancel button. The ticks come from the accept loop's
// timer (window_.timer); before each the thread's session gets a turn (a person's Cancel, a script's
// press), so Cancel is seen between slices.
//
//   ProcessWindow w("ReportRun", "Printing...");
//   w.work = [&](ProcessWindow& p) { print_next(); p.set_progress(done, total); return done < total; };
//   w.set_cancel_question("Do you wish to cancel?", "Cancel?");
//   if (w.run_process() == ProcessWindow::Outcome::Cancelled) ...
#include <functional>
#include <optional>
#include <string>

#include "platform/framework/window_manager.h"

namespace qal::framework {

class ProcessWindow : public WindowManager {
  public:
    enum class Outcome { Completed, Cancelled, Failed };

    ProcessWindow(std::string procedure, std::string title, std::string label = {});

    // One slice of the job; answers false when the job has ended. The default calls work.
    virtual bool step();
    std::function<bool(ProcessWindow&)> work;

    // The bar as done out of total (0..100) and "done of total" under it; total 0 clears both.
    void set_progress(long done, long total);
    void set_status(std::string text);
    // Asked before Cancel ends the job (empty: Cancel ends it at once).
    void set_cancel_question(std::string text, std::string caption);
    // Ends the job as failed with a reason the caller reports.
    void fail(std::string why);

    // Runs the job to its end, a cancel or a failure.
    Outcome run_process();
    Outcome outcome() const { return outcome_; }
    const std::string& failure() const { return failure_; }
    int ticks() const { return ticks_; }

    int take_event() override;

  protected:
    // Cancel pressed: the job's end (Completed keeps what was done), or nullopt to go on. By default
    // the question set, if any, and Cancelled.
    virtual std::optional<Outcome> answer_cancel();

  private:
    void finish(Outcome o);
    std::string question_, caption_, failure_;
    Outcome outcome_ = Outcome::Completed;
    bool done_ = false;
    int ticks_ = 0;
};

}  // namespace qal::framework
