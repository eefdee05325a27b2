#pragma once
// The timesheet form: one employee's timesheet of a batch, on eight tabs (single day, weekly and
// bi-weekly grids, salary, other pay, deductions, notes, attachments). The form itself is the
// frame (start-up, title, defaults, refresh, the numbered dispatch, tab switching, keys, closing)
// with the employee checks, OK and Cancel; its lists and grid and its commands are parts
// (TimesheetFormPart) made by the factories below, each in its own file. The frame calls the
// parts' hooks in that order.
//
// Controls are named as laid out ("?TAB:2" is the Weekly tab, "?LIST:2" the weekly grid); the
// whole table is in UpdatePRTimHdControls.cpp.
//
// What the parts can rely on:
//   reset(force)        the refresh: the lists part computes the totals there (a refusal it
//                       reports through RefreshRefused stops the rest of the refresh);
//   take_new_selection  the sheet's tab changes, before the frame's own handling;
//   take_completed      OK's final pass is over, inside the save's transaction: the lists part
//                       writes the grid back there (Notify keeps the form open, nothing saved);
//   take_close_event    the window closes without OK: the lists part writes the grid back;
//   take_field_event    TabChanging of ?SHEET1 (leaving a tab): the lists part writes a grid back
//                       there and clears WeeklyVisited/BiWeeklyVisited and SingleDayRefreshed
//                       (Notify keeps the tab);
//   opened()            the grids' day headings and, for a change, the first totals.
// The commands part spreads a salaried employee's salary over the salary lines in its
// take_completed (inside the same transaction).
// No transaction is ever open while the person is asked something.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/key_navigation.h"
#include "platform/framework/resizer.h"
#include "platform/framework/toolbar.h"
#include "platform/framework/update_form.h"
#include "platform/framework/user_font.h"
#include "platform/runtime/decimal.h"
#include "timesheets/TimesheetFormPart.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

class UpdatePRTimHd;

std::unique_ptr<TimesheetFormPart> MakeTimesheetListsPart(UpdatePRTimHd& form);  // UpdatePRTimHdLists.cpp
std::unique_ptr<TimesheetFormPart> MakeTimesheetCommandsPart(
    UpdatePRTimHd& form);  // UpdatePRTimHdCommands.cpp

// The tabs of ?SHEET1, in order.
enum TimesheetTab : int {
    SingleDayTab = 1,
    WeeklyTab = 2,
    BiWeeklyTab = 3,
    SalaryTab = 4,
    OtherPayTab = 5,
    DeductionsTab = 6,
    NotesTab = 7,
    AttachmentsTab = 8,
};

// The form's own events.
inline constexpr int kAttachmentPreviewEvent = 1023;
inline constexpr int kUserRefreshEvent = 1024;
// The employee number a typed name that matches nobody stands for: no employee has it, so its
// check opens the employee picker.
inline constexpr std::uint32_t kNoSuchEmployee = 65532;

class UpdatePRTimHd final : public framework::UpdateForm {
  public:
    UpdatePRTimHd();
    ~UpdatePRTimHd() override;

    template <class T>
    T* part() const {
        for (const auto& p : parts_)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }

    // The request as the caller gave it (1 insert, 2 change, 6 view).
    int Request() const { return original_request; }
    bool inserting() const { return original_request == framework::InsertRecord; }
    bool viewing() const { return original_request == framework::ViewRecord; }
    // The tab shown (TimesheetTab).
    int tab_shown() const;
    // Selects a tab as a click on it would.
    void show_tab(int tab);

    // Form values (one open form).
    framework::Toolbar* toolbar = nullptr;  // the frame toolbar's lists: single day 2, notes 3, attachments 4
    std::string EnteredEmployee;            // ?ENTEREDEMPLOYEE, text 10
    std::string LocalEmployeeName;          // ?LOCALEMPLOYEENAME:2, text 50
    std::uint32_t NameListID = 0;           // ?LOCALEMPLOYEENAME: the employee of the row chosen
    Decimal TotalRegHours, TotalOvtHours, TotalPremiumHours;           // single-day totals
    Decimal TotalRegEarnings, TotalOvtEarnings, TotalPremiumEarnings;  //   (the single-day list fills them)
    Decimal TotalDeductionsOther;                    // ?TOTALDEDUCTIONSOTHER and ?TOTALDEDUCTIONSOTHER:2
    Decimal DayReg[14], DayOvt[14], DayPremium[14];  // day totals of the grids (days 1-7 shared)
    std::string RecordCountDisplaySingle;            // ?LOC:RECORDCOUNTDISPLAYSINGLE
    std::string Distribution, BrowseAmtDate, BrowseDesc, BrowseRegRate, BrowseOvtRate, BrowsePremRate, TagStr;
    std::string DetailOrder;  // sort expression of the single-day list
    std::string ActionText;   // "Adding a Timesheet", ...
    std::uint8_t SavedThroughOK = 0;
    std::uint8_t LinesChanged = 0;  // the commands set it after changing lines, notes or attachments
    std::uint8_t WeeklyVisited = 0, BiWeeklyVisited = 0;
    std::uint8_t SingleDayRefreshed = 0;
    std::uint8_t NameListPending = 0;
    std::uint8_t ReturnToEmployee = 0;
    std::uint8_t NoteTagClick = 0;
    // Set by a part's reset() when the totals (or a grid) could not be read: the refresh ends.
    bool RefreshRefused = false;
    // The new timesheet's header has been written (once its employee passed the checks).
    bool HeaderWritten = false;

    // Employee note, job headers, layout and modes.
    void ShowEmployeeNotes();
    // Brings the batch's job timesheet headers up to date for this timesheet; false when refused.
    bool RebuildJobTimesheetHeaders();
    void ApplyPieceworkLayout();
    void EnterEmployeeMode();
    void EnterTimesheetMode();
    // Fits a picture of that size into the attachment frame and lays the click region over it.
    void FitAttachmentImage(int picture_width, int picture_height);
    // The preview of the attachment highlighted in ?IMAGELIST.
    void ShowAttachmentPreview();
    // Note tags of the Notes tab.
    void TagNote();
    void TagAllNotes();
    void UntagAllNotes();
    // The wrapped text an important note shows (a break after every stretch of 50 characters).
    static std::string WrapNoteText(const std::string& note);

    // Frame operations.
    int init() override;
    int kill() override;
    void open() override;
    void ask() override;
    void reset(bool force = false) override;
    void prime_fields() override;
    void set_alerts() override;
    int run(int number, int request) override;
    using UpdateForm::run;
    int take_event() override;
    int take_accepted() override;
    int take_selected() override;
    int take_new_selection() override;
    int take_field_event() override;
    int take_window_event() override;
    int take_completed() override;
    int take_close_event() override;

  protected:
    bool save() override;

  private:
    template <class Hook>
    int each_part(Hook hook) {
        for (auto& p : parts_)
            if (const int rc = hook(*p)) return rc;
        return framework::Benign;
    }
    void add_controls();
    void bind_values();
    void start_up();
    void read_company();
    void set_overtime_entry();
    void show_for_change();
    void hide_money_fields();
    void show_tab_weights();
    void list_headings(int tab);
    void show_list_of(int tab);
    void tab_entered(int tab);
    int window_event_before();
    void after_window_event();
    void remove_abandoned();

    // UpdatePRTimHdSave.cpp
    int accepted_first_half(const std::string& name);
    int accepted_second_half(const std::string& name);
    int typed_employee();
    void resolve_typed_employee();
    int employee_number_first();
    int employee_number_second();
    int lookup_button();
    int name_list_first();
    void name_list_second();
    int ok_first_half();
    bool employee_refused_inactive();
    bool write_timesheet();
    void after_save();
    void clear_employee();
    bool same_batch_question(const std::string& name);
    void already_entered_notice();
    bool expiring_documents_accepted();
    void take_employee(std::uint32_t id);
    void write_header_now();
    int write_everything();
    std::uint32_t next_timesheet_id() const;
    // File errors met inside a transaction, told once it has ended.
    void file_error(const char* step);
    void show_deferred_errors();
    std::vector<std::string> deferred_errors_;
    std::optional<framework::SaveOutcome> failed_write_;
    bool failed_insert_ = false;

    bool user_found_ = false;
    void set_up_resizer();
    framework::KeyNavigationClass navigation_{*this};
    framework::UserFont font_;
    framework::Resizer resizer_{*this};
    std::vector<std::unique_ptr<TimesheetFormPart>> parts_;
};

}  // namespace qal::timesheets
