#pragma once
// The window manager: a window procedure derives from it and overrides the operations its window
// changes, calling the base operation of the same name. The base owns the control flow: Init,
// the accept loop (the user's turn goes through the thread's session), Kill.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/globals.h"
#include "platform/framework/lookup.h"
#include "platform/framework/window.h"
#include "platform/framework/window_component.h"
#include "platform/runtime/expression.h"

namespace qal::framework {

class WindowManager {
  public:
    explicit WindowManager(std::string procedure, std::string label = {});
    virtual ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The window's whole run: Init, the accept loop, Kill; answers the response.
    int run();
    // The numbered dispatch to forms and pickers: sets GLOBALREQUEST, calls the procedure of
    // that number and answers GLOBALRESPONSE; a window opened for viewing answers cancelled.
    virtual int run(int number, int request);

    virtual int init();
    virtual int kill();
    virtual void open();
    virtual void ask();
    virtual void reset(bool force = false);
    virtual void prime_fields() {}
    virtual void set_alerts();
    virtual int take_event();
    virtual int take_accepted();
    virtual int take_rejected();
    virtual int take_selected();
    virtual int take_new_selection();
    virtual int take_field_event();
    virtual int take_window_event();
    virtual int take_completed();
    virtual int take_close_event();

    Window& window() { return window_; }
    const Window& window() const { return window_; }
    Control& control(std::string_view name) { return window_.control(name); }
    const std::string& procedure() const { return procedure_; }

    // The event being handled.
    const EventRecord& current() const { return current_; }
    int event() const { return current_.event; }
    int field() const { return current_.field; }
    int keycode() const { return current_.keycode; }

    void post(int event, int field = 0, int keycode = 0) { window_.post(event, field, keycode); }
    void post(int event, std::string_view control, int keycode = 0) {
        post(event, window_.number(control), keycode);
    }
    // Handles queued events until none is left or the window has closed.
    void pump();
    bool is_open() const { return opened_ && !closed_; }
    bool opened() const { return opened_; }
    // Typed text into a control: accepted (Accepted is posted) or refused with a message, the
    // control keeping what it had (Rejected is posted).
    bool accept_typed(int field, std::string_view text);
    // The drag id matched by the last drop ("FromList1"), empty when none.
    const std::string& drop_id() const { return drop_id_; }
    void set_drop_id(std::string id) { drop_id_ = std::move(id); }
    // Ends the window with that response.
    void close(int response);
    // The final pass over every field at OK, then Completed.
    void post_completed();
    bool accept_all() const { return accept_all_; }
    // Stops the final pass (if running) and puts the focus on the field.
    void select(int field);
    void select(std::string_view control) { select(window_.number(control)); }

    // The window-event library's signals: while CantCloseNow is non-zero a close-down of the
    // application is held back and MustClose set; the window is closed down once it can be.
    struct WindowEvents {
        int CantCloseNow = 0;
        int MustClose = 0;
    } WE;

    int request = NoRequest;
    int original_request = NoRequest;
    int response = NoResponse;
    bool confirm_cancel = false;  // GLO:CONFIRMCANCEL: ask before a cancel ends the window
    // The window's place restored when opened, saved when closed: as the user's
    // PRESERVEWINDOWLOCATIONS option says when keeps_place is set (read as the window opens),
    // whatever it says when the window sets preserve_position itself.
    bool keeps_place = false;
    bool preserve_position = false;
    // F10 presses "?OK" when the window has one and gives F10 nothing else; a window whose F10
    // does nothing clears this.
    bool ok_on_f10 = true;

    // Copies GLOBALREQUEST into the window's request and clears it and GLOBALRESPONSE.
    void take_request();

    // Controls with standard roles.
    void set_ok(std::string_view control) { ok_ = window_.number(control); }
    void set_cancel(std::string_view control) { cancel_ = window_.number(control); }
    // The close control ends the window: cancelled when opened for selection, else completed.
    void set_close_control(std::string_view control) { close_ = window_.number(control); }
    void set_help(std::string_view control, std::string topic);
    void set_help_topic(std::string topic) { help_topic_ = std::move(topic); }
    const std::string& help_topic() const { return help_topic_; }
    void show_help();
    // F7 on the focused text control; the calculator key on a numeric entry.
    void spell_check_focus();
    void calculate_focus();

    // Right mouse button on an entry shows Copy/Cut/Paste. An entry given a case memory offers
    // "small text", "Capitalized Text" and "ALL CAPS" on the click the window chose (the right
    // button unless it chose Ctrl with the left or right button, the right button then keeping
    // Copy/Cut/Paste), the choice remembered for the field through GETCASE and applied when the
    // window opens.
    enum class CaseMenuClick { RightButton, CtrlLeft, CtrlRight };
    void add_case_memory(std::string_view control, std::string field,
                         CaseMenuClick click = CaseMenuClick::RightButton);
    // Type-ahead history (type_ahead.h): every entry keeps what was accepted in it, under the
    // procedure's name, unless the window names the entries that keep it (none: keeps nothing).
    void keep_type_ahead(std::initializer_list<std::string_view> entries);
    virtual void entry_popup(int control);
    // Where the focus goes when the window opens: the first usable list, else the first entry.
    virtual int first_focus() const;
    // The first usable list (or enterable control); 0 when none.
    int first_control(bool list) const;

    // Keys that press a control wherever the focus is: F10 the OK or Close button, Insert and
    // Alt+I the Insert button. A key given several controls presses the first the person could
    // press now (no disabled or hidden ancestor); when none can be pressed the key does nothing.
    void press_on_key(int keycode, std::string_view control);
    // Presses a control as a click would (Accepted); false, and nothing happens, when the
    // person could not press it now.
    bool press(int control);
    bool press(std::string_view control) { return press(window_.number(control)); }

    // Look-up entries (lookup.h).
    void add_lookup(Lookup lookup);
    // The look-up rule on the entry's value now; Stands for an entry that has no look-up.
    LookupResult look_up(std::string_view entry);
    // What the look-up button does: the picker opened on the entry's value; true when it picked.
    bool pick(std::string_view entry);

    // The procedures behind the numbered dispatch.
    void set_update(int number, std::string procedure);
    void set_update(int number, std::function<void()> call);

    void add_item(WindowComponent& item);

    // Names the window makes known to filter and order expressions ("TagStr", "LOC:BrowseName").
    void bind_name(std::string name, std::function<Value()> get);
    // The window's names, then the thread's record buffers ("PRE:LastName") and globals.
    const Bindings& names() const;
    // A name the window bound itself, nullopt otherwise.
    std::optional<Value> bound_value(std::string_view name) const;

  protected:
    // Asks "Are you sure you want to cancel?" when confirm_cancel is on; true to go on cancelling.
    virtual bool ask_cancel();
    Window window_;

  private:
    class Names;
    std::string procedure_;
    EventRecord current_;
    bool opened_ = false;
    bool closed_ = false;
    bool request_taken_ = false;
    bool accept_all_ = false;
    int ok_ = 0, cancel_ = 0, close_ = 0, help_ = 0;
    std::string help_topic_;
    std::string drop_id_;
    std::map<int, std::function<void()>> updates_;
    struct CaseMemory {
        std::string field;  // its case is remembered under
        int click = 0;      // the key code of the click that opens the case menu
    };
    std::map<int, CaseMemory> case_fields_;       // by control
    std::optional<std::vector<int>> type_ahead_;  // the entries keeping type-ahead, when named
    void case_popup(int control, const CaseMemory& memory);
    std::map<int, std::vector<int>> key_presses_;  // key, controls it presses
    std::vector<Lookup> lookups_;
    const Lookup* lookup_of(int control, bool button) const;
    std::optional<Value> open_picker(const Lookup& l);  // the chosen value, nothing when cancelled
    void put_picked(const Lookup& l, const Value& v);
    std::vector<WindowComponent*> items_;
    std::unique_ptr<Names> names_;
};

}  // namespace qal::framework
