#pragma once
// A window structure: its controls in number order, its own properties and its event queue.
// Display puts bound values into controls; accepting reads typed text back through the picture.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/control.h"

namespace qal::framework {

// One line of a window's control table.
struct ControlSpec {
    ControlKind kind;
    const char* name;
    const char* text = "";
    const char* parent = "";  // name of the group, tab, sheet or option holding it
    const char* picture = "";
    // A prompt's fields when its name cannot say them (a row of several): "PromptFor".
    const char* prompt_for = "";
};

struct EventRecord {
    int event = 0;
    int field = 0;
    int keycode = 0;
};

class Window {
  public:
    explicit Window(std::string label = {});

    // Adds a control with the next number; parent is the group, tab or sheet holding it.
    Control& add(ControlKind kind, std::string name, std::string text = {}, int parent = 0);
    // Adds the controls of a table in order.
    void add_controls(std::span<const ControlSpec> specs);
    Control* find(std::string_view name);
    const Control* find(std::string_view name) const;
    // A control that must exist: a missing one is a wiring fault and throws std::out_of_range.
    Control& control(std::string_view name);
    Control& control(int number);
    const Control& control(int number) const;
    int number(std::string_view name) const;  // 0 when there is none
    int size() const { return static_cast<int>(controls_.size()); }
    // Hidden itself or inside a hidden group, tab or sheet.
    bool really_hidden(int number) const;
    // Disabled itself or inside a disabled group, option, tab or sheet.
    bool really_disabled(int number) const;
    // Neither: the person can reach it.
    bool usable(int number) const { return !really_hidden(number) && !really_disabled(number); }

    std::string label;  // "P369$QUICKWINDOW"
    std::string title;
    std::string icon;
    FontSpec font;
    Rect at;
    int timer = 0;  // hundredths of a second between Timer events; 0 none
    std::vector<int> alerted_keys;
    std::vector<std::string> drop_ids;
    std::map<std::string, Value> properties;
    bool alerted(int key) const;

    // Events.
    void post(int event, int field = 0, int keycode = 0);
    std::optional<EventRecord> next_event();
    bool has_events() const { return !queue_.empty(); }
    void clear_events() { queue_.clear(); }

    // The control with the focus; select() moves it.
    int focus() const { return focus_; }
    void set_focus(int number) { focus_ = number; }

    // Bound values into controls (0: every control).
    void display(int number = 0);
    // Typed text into a control and its binding; false when its picture refuses the text, in
    // which case the control and its binding keep what they had.
    bool accept_text(Control& c, std::string_view typed);
    // The value typed text gives a control; nullopt when its picture cannot read or show it, it
    // lies outside a spin's range or the control's binding cannot hold it.
    std::optional<Value> entry_value(const Control& c, std::string_view text) const;
    // Choice of a drop list, option, check box or sheet into its binding.
    void accept_choice(Control& c);
    // Every enterable control's text back into its binding (the runtime's UPDATE).
    void update(int number = 0);

  private:
    void display_one(Control& c);
    std::vector<std::unique_ptr<Control>> controls_;
    std::deque<EventRecord> queue_;
    int focus_ = 0;
};

}  // namespace qal::framework
