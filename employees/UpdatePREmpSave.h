#pragma once
// The employee form's save part: OK's checks and questions, then the save itself, in which the
// employee and everything saved beside it (a default state row, the photograph, the user-defined
// captions, the contact mirror, the change history, attachments added or deleted, the passwords,
// changes forced into unposted timesheets) are written in one transaction. A check that fails, a
// question declined or a write that fails leaves the stored data as it was and the form open.
// The part also holds the Attachments tab's actions and the time-off accruals button.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/EmployeeSecrets.h"
#include "employees/EmployeeFormPart.h"
#include "employees/UpdatePREmpAttachments.h"

namespace qal::employees {

class EmployeeSavePart final : public EmployeeFormPart {
  public:
    using EmployeeFormPart::EmployeeFormPart;

    int take_accepted() override;
    PartSave save() override;

    // The attachments added or deleted since the form opened, written with the save.
    EmployeeAttachments& attachments() { return attachments_; }
    // Whether this OK accepted the default state, whose row the save is about to add.
    bool adds_state(std::string_view state) const {
        return state_accepted_ && !state.empty() && state == default_state_;
    }

  private:
    int check_ok();
    bool control_is(std::string_view name) const;
    // Refusals: the message, the wizard back to the tab that holds the entry, the focus on it.
    int refuse_required(const std::string& text, int wizard_tab, std::string_view control);
    bool choose_default_state();
    bool deduction_batches_exist() const;
    bool duplicates_accepted() const;
    void fill_from_form();

    // What the save writes beside the employee.
    bool add_default_state() const;
    bool save_photograph() const;
    void put_user_def() const;
    bool mirror_contact() const;
    void after_save(bool inserting, bool changed);

    EmployeeAttachments attachments_;
    core::SecretsEdit secrets_;  // the passwords set while the form runs, written with the save
    std::string default_state_;  // the default state accepted for a new employee
    bool state_accepted_ = false;
    bool force_timesheets_ = false;
};

}  // namespace qal::employees
