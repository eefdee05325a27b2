#pragma once
// Who answers a window: whatever a person would do or answer goes through the thread's session.
// A scripted session acts from tests and the host's scripts; a desktop renderer can implement
// the same interface later, showing the window model and turning input into its events.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/session.h"

namespace qal::framework {

class WindowManager;
class PopupMenu;

struct FileDialogRequest {
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    std::string title;
    std::string file;      // proposed file name
    std::string patterns;  // "PDF files|*.pdf|All files|*.*"
    std::string folder;    // folder to start in
};

// A font as the font dialog gives it: the style is the weight (400 normal, 700 bold) plus the
// flags below; 0 and -1 are "none" for size, colour (0xBBGGRR) and style.
constexpr int kFontItalic = 0x1000;
constexpr int kFontUnderline = 0x2000;
constexpr int kFontStrikeout = 0x4000;
struct FontChoice {
    std::string face;
    int size = 0;
    long colour = -1;
    int style = 0;
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};
struct FontRequest {
    std::string title;
    FontChoice initial{};
};

struct ColourRequest {
    std::string title;
    long initial = -1;  // 0xBBGGRR, -1 none
};

// A printer with what CUPS says of it.
struct PrinterInfo {
    std::string name;
    bool is_default = false;
    std::vector<std::string> paper_sizes{};  // set-up only: the sizes the printer takes
    std::string paper{};                     // set-up only: its current size
};
struct PrinterRequest {
    std::string title;
    bool setup = false;  // set-up: the person may also change copies, orientation and paper
    std::vector<PrinterInfo> printers{};
    std::string current{};  // the printer chosen so far
};
struct PrinterChoice {
    std::string printer;
    int copies = 1;
    bool landscape = false;
    std::string paper{};  // empty: the printer's own
};

struct DateRequest {
    std::string title;
    Day initial = 0;
};

struct SpellingRequest {
    std::string text;                  // the control's text
    std::vector<std::string> unknown;  // words the checker does not know
};

class UiSession : public Session {
  public:
    // The user's turn on an open window: returns when the window has closed, or (scripted) when
    // its handler has ended. A window with a timer runs on by itself (run_timer) after the turn.
    virtual void run_window(WindowManager& w) = 0;
    // Timer events, one each time the window's timer runs out, until it closes or stops its timer;
    // at most `ticks` of them, the session's process_turn before each. A headless session does not
    // wait between them.
    static void run_timer(WindowManager& w, long ticks);
    // A window still open after its turn; the manager closes it afterwards.
    virtual void left_open(WindowManager& w) { (void)w; }
    // Every window opened, also one that only shows itself and takes no turn (a wait window).
    virtual void window_opened(WindowManager& w) { (void)w; }
    // A turn before each tick of a window driven by its timer (a process window, process_window.h):
    // a person may press Cancel.
    virtual void process_turn(WindowManager& w) { (void)w; }
    // The wait cursor on (busy) and off again while the window works (busy_cursor.h).
    virtual void show_busy(WindowManager& w, bool busy) {
        (void)w;
        (void)busy;
    }
    virtual std::optional<std::string> ask_file(const FileDialogRequest& r) = 0;
    // Several files at once; by default one answer naming them joined by "|".
    virtual std::optional<std::vector<std::string>> ask_files(const FileDialogRequest& r);
    virtual std::optional<long> ask_colour(const ColourRequest& r) {
        (void)r;
        return std::nullopt;
    }
    // nullopt: cancelled, as a session with nobody to ask answers.
    virtual std::optional<FontChoice> ask_font(const FontRequest& r) {
        (void)r;
        return std::nullopt;
    }
    virtual std::optional<PrinterChoice> ask_printer(const PrinterRequest& r) {
        (void)r;
        return std::nullopt;
    }
    virtual std::optional<Day> ask_date(const DateRequest& r) = 0;
    // The item name chosen from a popup menu, or "" when none.
    virtual std::string ask_popup(const PopupMenu& menu) = 0;
    virtual std::optional<Decimal> ask_calculator(const Decimal& start) {
        (void)start;
        return std::nullopt;
    }
    // The corrected text, or nullopt to leave it.
    virtual std::optional<std::string> ask_spelling(const SpellingRequest& r) {
        (void)r;
        return std::nullopt;
    }
    // F1: opens the topic through the program launcher (help.h); the scripted session records it.
    virtual void show_help(const std::string& help_file, const std::string& topic);
    // The clipboard's text; a session of its own unless a desktop session shares the system's.
    virtual std::string clipboard() const { return clipboard_; }
    virtual void set_clipboard(std::string text) { clipboard_ = std::move(text); }

  private:
    std::string clipboard_;
};

// The thread's session as a window session; a thread whose session answers only messages gets
// an UnexpectedInteraction naming what was asked.
UiSession& ui_session(const std::string& what);

}  // namespace qal::framework
