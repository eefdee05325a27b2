#pragma once
// The employee form: adds, changes, deletes or shows the employee in the PREmp buffer on ten tabs.
// The form itself is the frame (start-up, defaults, title, the numbered dispatch, the window
// events, shut-down); its lists, its actions and its save are parts (EmployeeFormPart) made by the
// factories below, each in its own file. The frame calls the parts' hooks in that order.
//
// Controls are named as laid out ("?PRE:CITY" shows PRE:City, "?TAB:3" is the Rates tab, "?LIST:5"
// the deduction list); the whole table is in UpdatePREmpControls.cpp.
//
// Start-up steps the parts take in their hooks (the frame does every other step itself):
//   lists part   init():   the twelve lists, their buttons and update numbers, the toolbar, the
//                          classification drop list, send-to buttons and list headers;
//                opened(): "Percent of Net" deductions last, the classification colour, the
//                          description texts of the default codes, the fringe and federal figure
//                          lists, the wizard frame (WizardMode is read by then).
//   actions part init():   look-ups of the code entries, field rules, keys of the tabs.
//   save part    opened(): whatever the save must remember of the employee as it opened.
// The frame clears the thread's DeductionsChanged at start-up (a flag raised for another caller is
// not this form's); the lists part consumes it after the deduction form (dispatch::Deduction).
// PRE:FICA (from FicaBox/FicaExtra) and PRE:YTDSUTA (the employee's current-year state
// unemployment wages) are put into the buffer by the frame just before the parts' save().
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "employees/EmployeeFormPart.h"
#include "employees/EmployeeSnapshot.h"
#include "platform/framework/key_navigation.h"
#include "platform/framework/resizer.h"
#include "platform/framework/update_form.h"
#include "platform/framework/user_font.h"
#include "platform/runtime/decimal.h"

namespace qal::employees {

class UpdatePREmp;

std::unique_ptr<EmployeeFormPart> MakeEmployeeListsPart(UpdatePREmp& form);    // UpdatePREmpLists.cpp
std::unique_ptr<EmployeeFormPart> MakeEmployeeActionsPart(UpdatePREmp& form);  // UpdatePREmpActions.cpp
std::unique_ptr<EmployeeFormPart> MakeEmployeeSavePart(UpdatePREmp& form);     // UpdatePREmpSave.cpp

// The form's numbered dispatch (RUN(number, request)): pickers and sub-forms.
namespace dispatch {
enum : int {
    State = 1,  // BrowsePRState (2 to 4 open it too)
    Locality = 5,
    GLAccount = 7,
    WorkersComp = 8,
    Liability = 9,
    Certified = 10,
    FringeTable = 11,
    Shift = 12,
    Job = 13,
    CostCode = 14,
    PayPackage = 15,
    EmployeeLocality = 16,
    History = 17,
    Dependent = 18,
    Document = 19,
    Note = 20,
    Deduction = 21,
    Attachment = 22,
    PriorYear = 23,
    EmployeeState = 24,
    EmploymentPeriod = 25,
    DropList = 26,
};
}  // namespace dispatch

// A drop list's text as shown beside the value PREmp stores.
struct EmployeeChoice {
    const char* shown;
    const char* stored;
};
// ?LOC:ETHNICCODE (PRE:EthnicCode) and ?LOC:EEOCATEGORY (PRE:EEOCategory as a decimal text).
const std::vector<EmployeeChoice>& EthnicChoices();
const std::vector<EmployeeChoice>& EEOChoices();
// The drop lists' texts of stored values: "None" for an EEO category without one, blank for an
// ethnic code without one.
std::string EEOCategoryText(const Decimal& category);
std::string EthnicCodeText(const std::string& stored);

class UpdatePREmp final : public framework::UpdateForm {
  public:
    UpdatePREmp();
    ~UpdatePREmp() override;

    // The part of that type, nullptr when the form has none.
    template <class T>
    T* part() const {
        for (const auto& p : parts_)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }

    // The request as the caller gave it (1 insert, 2 change, 3 delete, 6 view).
    int Request() const { return original_request; }
    bool viewing() const { return original_request == framework::ViewRecord; }

    // Form variables (one run of the form).
    int CurrentYear = 0;                    // year of the end of the current fiscal period
    int CurrentMonth = 0;                   // its month
    std::uint8_t WizardMode = 0;            // ?ENTRYWIZARD
    std::string MaritalText;                // ?MARITALSTATUS: "Single" or "Married"
    std::uint8_t FicaBox = 0;               // ?LOC:FICA
    std::uint8_t FicaExtra = 0;             // no control: a stored FICA of 2
    std::string MaskedSSN;                  // ?LOC:SSN
    std::string EthnicText;                 // ?LOC:ETHNICCODE
    std::string EEOText;                    // ?LOC:EEOCATEGORY
    std::string LoadedEEOText;              // the EEO text as the employee was loaded
    std::string OldFullName;                // PRE:FullName as a change began
    std::array<std::string, 15> TabTitles;  // tab captions without "&" (11 to 15 blank)
    std::string TabTitle;                   // ?TABTITLE: the wizard's title line
    int WizardTab = 1;
    int WizardLastTab = 10;
    std::string PhotoFile;     // ?PHOTOFILE
    std::uint8_t NoPhoto = 0;  // no stored photograph
    std::string AgeString;     // ?LOC:AGESTRING
    // Descriptions of the Rates tab's default codes.
    std::string GLAccountDesc, WCDescription, LBDescription, CertDescription, FringeDescription,
        ShiftDescription, JobName, CostCodeDescription, PayPackageDescription;
    framework::Rect PhotoFrame;  // designed place of ?IMAGE1
    EmployeeSnapshot Snapshot;   // the employee as a change began (change requests only)
    std::string ActionText;      // "Adding an Employee", ...
    std::uint8_t ClassificationAccepted = 0;

    // FICA as the save writes it: 0 with the box clear, else 2 with the extra flag, else 1.
    std::uint8_t fica_to_store() const;
    // False in view and for a read-only user: start-up rewrites nothing (deduction priorities,
    // the user-defined captions row).
    bool start_up_writes() const;
    // The number of the tab shown (1 General ... 10 Attachments).
    int tab_shown() const;

    // Display rules.
    // ?LOC:AGESTRING from the birth date; call after the birth date changed.
    void show_age();
    // The state order buttons only while the state list shows two rows or more.
    void show_state_order_buttons();
    // Fits the preview ?IMAGE of a picture of that size into the attachment frame (never larger)
    // and lays the click region over it, shown while an attachment is highlighted.
    void fit_attachment_preview(int picture_width, int picture_height);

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
    // The employee list has asked already; the employee goes with its own rows and secrets.
    bool confirm_remove() override { return true; }
    framework::SaveOutcome remove_record() override;

  private:
    // Calls the hook on every part in order; the first non-zero answer.
    template <class Hook>
    int each_part(Hook hook) {
        for (auto& p : parts_)
            if (const int rc = hook(*p)) return rc;
        return framework::Benign;
    }
    void add_controls();
    void read_fiscal_period();
    void start_up();
    void show_address_and_captions();
    void ensure_user_captions();
    void read_user_captions();
    void show_pay_rights();
    void show_canada();
    void hide_tabs_without_access();
    void load_photo();
    void show_tab_weights();
    void keep_on_desktop();
    void spelling_done();
    void sum_unemployment_wages();

    std::pair<int, int> saved_fiscal_;  // the thread's fiscal year and month before this form

    void set_up_resizer();
    framework::KeyNavigationClass navigation_{*this};
    framework::UserFont font_;
    framework::Resizer resizer_{*this};
    std::vector<std::unique_ptr<EmployeeFormPart>> parts_;

  public:
    // emplists: 1 while the last entry of that code named a state or locality the employee has no
    // row of (the same five flags the actions part raises and clears: keep one declaration)
    std::uint8_t WCompStateRefused = 0, LBStateRefused = 0, UnempStateRefused = 0, Locality1Refused = 0,
                 Locality2Refused = 0;
    // empsave:
  public:
    // The framework's own write of the employee (insert or update by the request, with its
    // messages); the save part calls it inside the save's transaction.
    bool write_employee() { return UpdateForm::save(); }
    // empact:
    std::string PreviousPhotoFile;  // ?PHOTOFILE as it was before the file dialog
    std::uint8_t PhotoChanged =
        0;  // ?PHOTOFILE accepted: the save writes, replaces or deletes the photograph row
};

}  // namespace qal::employees
