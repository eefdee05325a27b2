#pragma once
// The scripted session, for tests and the host: handlers registered per procedure name or window
// title act on a window when it opens; messages, file dialogs (the report engine's save-file
// questions among them), report previews, dates and popup menus are answered by caption or title. Anything
// nobody scripted raises UnexpectedInteraction with its text; a window still open when its handler returns is
// closed and reported. A window with a timer gets its Timer events after its handler (or with none).
// One session may answer windows on several threads at once (start_thread hands it on): its answers are taken
// under a lock, its window handlers run outside it; read what happened (windows(), changes() ...) once those
// threads have ended.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/ui_session.h"
#include "platform/framework/window_driver.h"
#include "platform/framework/window_watch.h"
#include "platform/report/previewer.h"
#include "platform/report/save_file_chooser.h"
#include "platform/runtime/scripted_messages.h"

namespace qal::framework {

class ScriptedSession : public UiSession, public report::ReportPreviewer, public report::SaveFileChooser {
  public:
    using Handler = std::function<void(WindowDriver&)>;
    using PreviewHandler = std::function<report::PreviewAnswer(const report::PreviewRequest&)>;

    // Acts on every opening of the window named (procedure name, or a text its title contains).
    ScriptedSession& on_window(std::string name, Handler handler);
    // Acts on the next opening only; used before the every-time handlers, in the order given.
    ScriptedSession& next_window(std::string name, Handler handler);
    // Messages whose caption or text contains the pattern, answered by button label or number.
    ScriptedSession& expect_message(std::string pattern, ScriptedMessages::Answer answer);
    ScriptedSession& always_message(std::string pattern, ScriptedMessages::Answer answer);
    // File dialogs whose title contains the pattern; nullopt answers Cancel.
    ScriptedSession& on_file_dialog(std::string pattern, std::optional<std::string> answer);
    // Report previews whose title contains the pattern ("" for any): the answer, or a handler
    // that looks at the pages first.
    ScriptedSession& on_preview(std::string pattern, report::PreviewAnswer answer);
    ScriptedSession& on_preview(std::string pattern, PreviewHandler handler);
    ScriptedSession& on_date(std::string pattern, std::optional<Day> answer);
    // The next popup menu chooses this item name ("" for none).
    ScriptedSession& next_popup(std::string item);
    ScriptedSession& on_calculator(std::optional<Decimal> answer);
    ScriptedSession& on_spelling(std::optional<std::string> answer);
    // Acts before each tick of a window driven by its timer (a process window) named (procedure or
    // title text); turns count from 1 over all its openings.
    using TurnHandler = std::function<void(WindowDriver&, int turn)>;
    ScriptedSession& on_process(std::string name, TurnHandler handler);
    // Colour and printer dialogs whose title contains the pattern; nullopt answers Cancel.
    ScriptedSession& on_colour(std::string pattern, std::optional<long> answer);
    ScriptedSession& on_printer(std::string pattern, std::optional<PrinterChoice> answer);
    // Font dialogs whose title contains the pattern, each answer once in the order given, the last
    // one matching again after that; nullopt answers Cancel.
    ScriptedSession& on_font_dialog(std::string pattern, std::optional<FontChoice> answer);
    // What the font dialogs were opened on, in the order asked.
    const std::vector<FontRequest>& font_requests() const { return font_requests_; }
    // What the printer dialogs offered, last first asked last.
    const std::vector<PrinterRequest>& printer_requests() const { return printer_requests_; }
    // What changed in the windows it ran, as each event left them: "Widgets: ?BROWSE:1 rows".
    const std::vector<std::string>& changes() const { return changes_; }

    // What happened.
    const std::vector<std::string>& windows() const { return windows_; }  // procedure names given a turn
    const std::vector<std::string>& opened() const { return opened_; }    // every window opened
    const std::vector<std::string>& problems() const { return problems_; }
    const std::vector<std::string>& help_topics() const { return help_; }
    // "title: n pages" of each preview, titles of the file dialogs asked.
    const std::vector<std::string>& previews() const { return previews_; }
    const std::vector<std::string>& file_dialogs() const { return file_dialogs_; }
    std::vector<std::string> message_transcript() const { return messages_.transcript(); }
    std::vector<std::string> unused_expectations() const;
    int beeps() const { return messages_.beeps(); }
    // "ImportTimeBrowse: busy", then "ImportTimeBrowse: normal", for each wait cursor shown.
    const std::vector<std::string>& busy_cursors() const { return busy_; }

    // UiSession
    void run_window(WindowManager& w) override;
    void left_open(WindowManager& w) override;
    void window_opened(WindowManager& w) override {
        std::lock_guard lock(mutex_);
        opened_.push_back(w.procedure());
    }
    void process_turn(WindowManager& w) override;
    void show_busy(WindowManager& w, bool busy) override {
        std::lock_guard lock(mutex_);
        busy_.push_back(w.procedure() + (busy ? ": busy" : ": normal"));
    }
    std::optional<long> ask_colour(const ColourRequest& r) override;
    std::optional<PrinterChoice> ask_printer(const PrinterRequest& r) override;
    std::optional<FontChoice> ask_font(const FontRequest& r) override;
    std::optional<std::string> ask_file(const FileDialogRequest& r) override;
    std::optional<Day> ask_date(const DateRequest& r) override;
    std::string ask_popup(const PopupMenu& menu) override;
    std::optional<Decimal> ask_calculator(const Decimal& start) override;
    std::optional<std::string> ask_spelling(const SpellingRequest& r) override;
    void show_help(const std::string& help_file, const std::string& topic) override;
    unsigned answer_message(const MessageRequest& m) override {
        std::lock_guard lock(mutex_);
        return messages_.answer_message(m);
    }
    void beep() override {
        std::lock_guard lock(mutex_);
        messages_.beep();
    }
    report::PreviewAnswer preview(const report::PreviewRequest& request) override;
    std::optional<std::string> choose_save_file(const report::SaveFileQuestion& q) override;

    // Timer events a window gets before it counts as left open.
    static constexpr long kMaxTicks = 1'000'000;

  private:
    struct WindowScript {
        std::string name;
        Handler handler;
        bool once = false;
        bool used = false;
    };
    template <class T>
    struct Answer {
        std::string pattern;
        T value;
    };
    static bool matches(const std::string& pattern, const std::string& text);
    void watch(WindowManager& w);
    std::vector<WindowScript> scripts_;
    ScriptedMessages messages_;
    std::vector<Answer<std::optional<std::string>>> files_;
    std::vector<Answer<std::optional<Day>>> dates_;
    std::deque<std::string> popups_;
    std::deque<std::optional<Decimal>> calculator_;
    std::deque<std::optional<std::string>> spelling_;
    std::vector<Answer<PreviewHandler>> preview_answers_;
    struct ProcessScript {
        std::string name;
        TurnHandler handler;
        int turns = 0;
    };
    std::vector<ProcessScript> processes_;
    std::vector<Answer<std::optional<long>>> colours_;
    std::vector<Answer<std::optional<PrinterChoice>>> printers_;
    std::vector<PrinterRequest> printer_requests_;
    struct FontAnswer {
        std::string pattern;
        std::optional<FontChoice> value;
        bool used = false;
    };
    std::vector<FontAnswer> fonts_;
    std::vector<FontRequest> font_requests_;
    std::vector<std::string> changes_;
    std::vector<std::unique_ptr<WindowWatch>> watches_;  // each lives as long as the session
    mutable std::mutex mutex_;                           // windows on several threads share the session
    std::vector<std::string> windows_, opened_, problems_, help_, previews_, file_dialogs_, busy_;
};

}  // namespace qal::framework
