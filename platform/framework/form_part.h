#pragma once
// One part of a large update form (its lists, its actions, its save...). The form calls every
// part's hook from its own operation of the same name, in the order it added them; a part that
// answers a non-zero level (Notify, Fatal...) ends the event there, as a window manager's level
// would, and the parts after it and the form's own handling never see it.
#include "platform/framework/window_component.h"

namespace qal::framework {

// What a part did with the save.
enum class PartSave {
    NotHandled,  // the next part, or the form's own write, saves
    Saved,       // written: the form closes completed
    Refused,     // nothing written: the form stays open
};

template <class Form>
class FormPart {
  public:
    explicit FormPart(Form& f) : form(f) {}
    virtual ~FormPart() = default;
    FormPart(const FormPart&) = delete;
    FormPart& operator=(const FormPart&) = delete;

    using Level = framework::Level;

    // Start-up, before the window opens (the request is known, a new record is primed): lists,
    // look-ups, keys and window items go in here. Non-zero ends the start-up.
    virtual int init() { return Level::Benign; }
    // Start-up is over: the window is open, the form's variables are set and, for a change, the
    // snapshot is taken. Nothing the user did has happened yet.
    virtual void opened() {}
    // A new record's defaults, after the form's own.
    virtual void prime_fields() {}
    virtual void reset(bool force) { (void)force; }
    virtual void set_alerts() {}

    // Every event, before the form's own handling.
    virtual int take_event() { return Level::Benign; }
    // The first half of an accepted control: before the framework takes it (Notify ends it).
    virtual int take_accepted() { return Level::Benign; }
    // The second half: after the framework has taken the value.
    virtual int accepted() { return Level::Benign; }
    virtual int take_selected() { return Level::Benign; }
    virtual int take_new_selection() { return Level::Benign; }
    virtual int take_field_event() { return Level::Benign; }
    virtual int take_window_event() { return Level::Benign; }
    // The final pass of OK is over; Notify keeps the form open and saves nothing.
    virtual int take_completed() { return Level::Benign; }
    virtual PartSave save() { return PartSave::NotHandled; }
    // The window is closing (response set: 1 saved, 2 cancelled); Notify keeps it open.
    virtual int take_close_event() { return Level::Benign; }
    // The numbered dispatch (sub-forms and pickers) has answered.
    virtual void after_run(int number, int request, int answer) {
        (void)number;
        (void)request;
        (void)answer;
    }
    virtual void kill() {}

    Form& form;
};

}  // namespace qal::framework
