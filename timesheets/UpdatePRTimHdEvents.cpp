// The timesheet form's events: every event's upkeep, the two halves of an accepted control,
// tab switching, the grids' mouse, the keys that press the tab's buttons, and the window's own
// events.
#include <algorithm>

#include "platform/data/globals.h"
#include "platform/framework/event.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/popup_menu.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {
namespace {

using namespace qal::framework;

// Add and Delete buttons the Insert and Delete keys press, by tab (the other tabs share ?INSERT).
struct TabKeys {
    int tab;
    const char* add;
    const char* remove;
};
constexpr TabKeys kTabKeys[] = {
    {WeeklyTab, "?INSERTWEEKLY", "?DELETEWEEKLY"},
    {BiWeeklyTab, "?INSERTBIWEEKLY", "?DELETEBIWEEKLY"},
    {NotesTab, "?INSERTNOTE", "?DELETENOTE"},
    {AttachmentsTab, "?INSERTIMAGE", "?DELETEIMAGE"},
};

// Hidden on the tabs without the single-day list.
constexpr const char* kSingleDayList[] = {"?LIST", "?INSERT", "?CHANGE", "?DELETE"};

}  // namespace

int UpdatePRTimHd::take_event() {
    if (const int rc = each_part([](TimesheetFormPart& p) { return p.take_event(); })) return rc;
    if (navigation_.TakeEvent()) return Notify;
    const auto& notes = control("?LIST:4");
    control("?SENDTO").disabled = !notes.feed || notes.feed->row_count() == 0;
    const int rc = UpdateForm::take_event();
    auto& m = TimesheetModule();
    if (event() == kUserRefreshEvent) reset(true);
    if (event() == kAttachmentPreviewEvent && control("?IMAGELIST").choice > 0) {
        const auto picture = find_image(control("?IMAGE").text);
        FitAttachmentImage(picture ? picture->width : 0, picture ? picture->height : 0);
    }
    if (m.TotalsStale == 1) {
        m.TotalsStale = 0;
        reset(true);
    }
    if (event() == kVisibleOnDesktopEvent) {
        window_.at.x = std::max(window_.at.x, 0);
        window_.at.y = std::max(window_.at.y, 0);
    }
    return rc;
}

int UpdatePRTimHd::take_accepted() {
    const std::string name = field() ? window_.control(field()).name() : std::string();
    if (const int rc = each_part([](TimesheetFormPart& p) { return p.take_accepted(); })) return rc;
    if (const int rc = accepted_first_half(name)) return rc;
    if (const int rc = UpdateForm::take_accepted()) return rc;
    if (const int rc = accepted_second_half(name)) return rc;
    return each_part([](TimesheetFormPart& p) { return p.accepted(); });
}

int UpdatePRTimHd::take_selected() {
    if (const int rc = each_part([](TimesheetFormPart& p) { return p.take_selected(); })) return rc;
    const std::string name = window_.control(field()).name();
    if (name == "?LOCALEMPLOYEENAME") resolve_typed_employee();
    if (name == "?LIST" && ReturnToEmployee) {
        ReturnToEmployee = 0;
        select("?ENTEREDEMPLOYEE");
        return Notify;
    }
    return UpdateForm::take_selected();
}

int UpdatePRTimHd::take_new_selection() {
    if (const int rc = each_part([](TimesheetFormPart& p) { return p.take_new_selection(); })) return rc;
    if (field() == window_.number("?SHEET1")) {
        const int tab = tab_shown();
        TimesheetModule().AddAnotherLine = 0;
        show_list_of(tab);
        window_.display();
        tab_entered(tab);
        const int rc = UpdateForm::take_new_selection();
        set_drop_id(tab == AttachmentsTab ? "~FILE" : "");
        return rc;
    }
    if (field() == window_.number("?LIST:4")) {
        auto& notes = control("?LIST:4");
        if (notes.mouse_down_column == 1 && notes.mouse_down_row > 0) {
            NoteTagClick = 1;
            post(event::Accepted, "?DASTAG");
            notes.mouse_down_column = 2;
            return Notify;
        }
    }
    const int rc = UpdateForm::take_new_selection();
    if (field() == window_.number("?IMAGELIST")) ShowAttachmentPreview();
    return rc;
}

// The single-day list and its buttons serve every tab but the grids, the notes and the attachments.
void UpdatePRTimHd::show_list_of(int tab) {
    const bool no_list = tab == WeeklyTab || tab == BiWeeklyTab || tab == NotesTab || tab == AttachmentsTab;
    for (const char* c : kSingleDayList) control(c).hidden = no_list;
    control("?LOC:RECORDCOUNTDISPLAYSINGLE").hidden = no_list || !GLO.RECORDCOUNTS;
    list_headings(tab);
}

// What entering a tab does beyond its list: the grid flags and a full refresh.
void UpdatePRTimHd::tab_entered(int tab) {
    if (tab == WeeklyTab || tab == BiWeeklyTab) {
        (tab == WeeklyTab ? WeeklyVisited : BiWeeklyVisited) = 1;
        reset(true);
        window_.update();
        window_.display();
        if (inserting() && clip(EnteredEmployee).empty() && !control("?ENTEREDEMPLOYEE").disabled)
            window_.set_focus(window_.number("?ENTEREDEMPLOYEE"));
        else
            window_.set_focus(window_.number(tab == WeeklyTab ? "?LIST:2" : "?LIST:3"));
    } else if (tab == SingleDayTab && !SingleDayRefreshed) {
        reset(true);
        window_.update();
        window_.display();
        SingleDayRefreshed = 1;
    }
}

int UpdatePRTimHd::take_field_event() {
    if (const int rc = each_part([](TimesheetFormPart& p) { return p.take_field_event(); })) return rc;
    const std::string name = window_.control(field()).name();
    if (name == "?ENTEREDEMPLOYEE" && event() == event::AlertKey && keycode() == key::F2) {
        press("?CALLLOOKUP");
        return Benign;
    }
    const bool weekly = name == "?LIST:2", biweekly = name == "?LIST:3";
    if ((weekly || biweekly) && (event() == event::AlertKey || event() == event::NewSelection)) {
        const char* add = weekly ? "?INSERTWEEKLY" : "?INSERTBIWEEKLY";
        const char* change = weekly ? "?CHANGEWEEKLY" : "?CHANGEBIWEEKLY";
        const char* remove = weekly ? "?DELETEWEEKLY" : "?DELETEBIWEEKLY";
        if (keycode() == key::MouseLeft2) {
            press(change);
            return Benign;
        }
        if (keycode() == key::MouseRight) {
            PopupMenu menu;
            menu.add_item("&Add", add);
            menu.add_item("&Change", change);
            menu.add_item("&Delete", remove);
            menu.find(change)->disabled = !window_.usable(window_.number(change));
            menu.find(remove)->disabled = !window_.usable(window_.number(remove));
            const std::string chosen = menu.ask(*this);
            if (!chosen.empty()) press(chosen);
            return Benign;
        }
    }
    if (name == "?LOCALEMPLOYEENAMEREGION") {
        if (event() == event::MouseIn) window_.properties["cursor"] = Value("~hand2.cur");
        if (event() == event::MouseOut) window_.properties.erase("cursor");
    }
    return UpdateForm::take_field_event();
}

int UpdatePRTimHd::take_window_event() {
    if (const int rc = each_part([](TimesheetFormPart& p) { return p.take_window_event(); })) return rc;
    if (const int rc = window_event_before()) return rc;
    const int rc = UpdateForm::take_window_event();
    after_window_event();
    return rc;
}

int UpdatePRTimHd::window_event_before() {
    switch (event()) {
        case event::AlertKey: {
            const int tab = tab_shown();
            const char* add = "?INSERT";
            const char* remove = "?DELETE";
            for (const auto& k : kTabKeys)
                if (k.tab == tab) {
                    add = k.add;
                    remove = k.remove;
                }
            switch (keycode()) {
                case key::Esc:
                    post(event::Accepted, "?CANCEL");
                    return Notify;
                case key::Insert:
                case key::AltI:
                    post(event::Accepted, add);
                    return Notify;
                case key::Delete:
                    post(event::Accepted, remove);
                    return Notify;
                case key::F1:
                    post(event::Accepted, "?HELP");
                    return Notify;
                case key::F10:
                    post(event::Accepted, "?OK");
                    return Notify;
                default:
                    return Benign;
            }
        }
        case event::PreAlertKey:
            return Notify;
        case event::CloseDown:
            confirm_cancel = false;
            response = RequestCancelled;
            break;
        case event::Drop:
            if (!drop_id().empty() && tab_shown() == AttachmentsTab) post(event::Accepted, "?INSERTIMAGE");
            break;
        default:
            break;
    }
    return Benign;
}

void UpdatePRTimHd::after_window_event() {
    if (event() == event::OpenWindow) {
        if (Request() == ChangeRecord) ShowEmployeeNotes();
        post(kVisibleOnDesktopEvent);
    }
    if (event() == event::Sized) BatchWindowHeight = static_cast<std::uint16_t>(window_.at.h);
}

}  // namespace qal::timesheets
