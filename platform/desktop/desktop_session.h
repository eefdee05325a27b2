#pragma once
// The desktop session: answers the thread's windows, messages, dialogs and report previews on
// screen. Each window of the framework's model is drawn by a WindowView (window_view.h) and the
// person's input becomes the WindowDriver calls a script would make, so procedures, their
// events and their rules are the same headless and on screen. No Qt header here.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/ui_session.h"
#include "platform/report/previewer.h"
#include "platform/report/save_file_chooser.h"

class QWidget;

namespace qal::desktop {

class DesktopSession : public framework::UiSession,
                       public report::ReportPreviewer,
                       public report::SaveFileChooser {
  public:
    DesktopSession();
    ~DesktopSession() override;

    // Called once each window is on screen, inside its event loop (tests act and take pictures
    // here); the window's widget is the top-level dialog.
    using ShownHook = std::function<void(framework::WindowManager&, QWidget&)>;
    void on_shown(ShownHook hook) { shown_ = std::move(hook); }
    // Called once a report preview is on screen, inside its loop; it ends the preview with a
    // click on one of its buttons, as a person would.
    using PreviewHook = std::function<void(QWidget&)>;
    void on_preview_shown(PreviewHook hook) { preview_shown_ = std::move(hook); }

    // UiSession
    void run_window(framework::WindowManager& w) override;
    void process_turn(framework::WindowManager& w) override;
    void show_busy(framework::WindowManager& w, bool busy) override;
    std::optional<std::string> ask_file(const framework::FileDialogRequest& r) override;
    std::optional<long> ask_colour(const framework::ColourRequest& r) override;
    std::optional<framework::FontChoice> ask_font(const framework::FontRequest& r) override;
    std::optional<framework::PrinterChoice> ask_printer(const framework::PrinterRequest& r) override;
    std::optional<Day> ask_date(const framework::DateRequest& r) override;
    std::string ask_popup(const framework::PopupMenu& menu) override;
    std::optional<Decimal> ask_calculator(const Decimal& start) override;
    std::optional<std::string> ask_spelling(const framework::SpellingRequest& r) override;
    std::string clipboard() const override;
    void set_clipboard(std::string text) override;
    // Session
    unsigned answer_message(const MessageRequest& m) override;
    void beep() override;
    // Reports
    report::PreviewAnswer preview(const report::PreviewRequest& request) override;
    std::optional<std::string> choose_save_file(const report::SaveFileQuestion& q) override;

    // Windows shown so far, by procedure name.
    const std::vector<std::string>& shown() const { return shown_names_; }

  private:
    ShownHook shown_;
    PreviewHook preview_shown_;
    std::vector<std::string> shown_names_;
};

// Opens the procedure's window under a desktop session (or, when procedure is empty, the main
// window with a menu of the window procedures by subsystem) and runs until it is closed. Needs
// a QApplication (ensure_application). Answers 0, or 1 when the procedure failed.
int run_desktop(const std::string& procedure);
// Makes the process's QApplication if there is none yet.
void ensure_application();

}  // namespace qal::desktop
