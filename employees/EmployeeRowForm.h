#pragma once
// The base of the small forms over one of an employee's own rows (history entry, dependent,
// document, employment period): opened from the employee form with the employee in the PREmp
// buffer. OK runs the form's checks first; date entries have a calendar button (F2 presses it)
// and hand the date keys to the suite's date editor; Enter moves between the controls.
#include <memory>
#include <string>
#include <vector>

#include "core/KeyNavigationClass.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/datetime.h"

namespace qal::employees {

class EmployeeRowForm : public framework::UpdateForm {
  public:
    int init() override;
    int take_event() override;
    int take_accepted() override;
    int take_field_event() override;

    // A new row keeps the employee the caller primed it with.
    void prime_fields() final;

  protected:
    // owner: the row's employee field ("PREH:EMPLOYEEID").
    EmployeeRowForm(std::string procedure, data::FileManager& file, std::string owner);
    // Defaults of a new row, after the owner.
    virtual void prime_row() {}

    // A date entry bound to the field, and the button that asks the calendar for it.
    void add_date(const char* entry, const char* button, const char* field);
    // Checks of OK before the final pass; false keeps the form open.
    virtual bool ok_checks() { return true; }
    // The title of the request (insert, change, view; delete has none of its own).
    virtual std::string title_for(int request) const = 0;
    // title + "  (New)" when adding, else + "  (" + the employee's name + ")".
    std::string with_employee(const std::string& title) const;
    // Runs after the window is built and the title set, before keyboard navigation starts.
    virtual void opened() {}

  private:
    struct DateEntry {
        int entry;
        int button;
        std::string field;
    };
    const DateEntry* date_of_entry(int control) const;
    const DateEntry* date_of_button(int control) const;
    void store_date(const DateEntry& d, Day day);
    std::vector<DateEntry> dates_;
    std::string owner_;
    Value owner_value_;
    std::unique_ptr<core::KeyNavigationClass> navigation_;
};

// The keys a date entry hands to the date editor (; [ ] ' = - + _ D H K M T W Y, keypad + -).
bool IsDateKey(int keycode);

}  // namespace qal::employees
