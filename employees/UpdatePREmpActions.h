#pragma once
// The employee form's actions part: what the buttons and fields of the General, Personal and
// Rates tabs do when accepted (duplicate id and SSN, display name, phone and postal editors,
// e-mail, maps, states, classification colour, health coverage, pay type, rates and raises,
// calendars, photograph, sub-forms, prints), the five list exports, the code entries with their
// look-ups and refusals, and the field rules (letter-case menu, date keys, F2, double-clicks).
#include <map>
#include <string>

#include "employees/EmployeeFormPart.h"
#include "employees/UpdatePREmpFields.h"

namespace qal::employees {

class EmployeeActionsPart final : public EmployeeFormPart {
  public:
    explicit EmployeeActionsPart(UpdatePREmp& f);

    int init() override;
    int take_event() override;
    int take_accepted() override;
    int accepted() override;
    int take_field_event() override;
    int take_new_selection() override;

    // PRE:FullName from the name parts, and the window's title with it.
    void RebuildDisplayName();
    // The descriptions beside the Rates tab's codes, blank for a code not set or not found.
    // The age text beside the birth date.
    void ShowEmployeeAge();
    // The text colour of the classification entry from its drop-list row.
    void ShowClassificationColor();
    // The state and locality row checks of the code entries that need them (also in OK's final
    // pass); false when one refused and took the focus.
    bool CheckEmployeeRows(int control);

  private:
    using Handler = int (EmployeeActionsPart::*)();
    int field() const;
    bool final_pass() const;
    void update();
    void reset();
    void display(const char* control);
    void show(const char* control, bool visible);
    bool has(const char* control) const;
    void add_handlers();

    // Before the framework takes the control.
    int employee_id();
    int name_part();
    int edit_phone();
    int edit_zip();
    int send_email();
    int map_address();
    int map_physical_address();
    int mailing_state();
    int classification_colour();
    int health_coverage();
    int pay_periods();
    int charge_rates();
    int bank_list();
    int pay_type();
    int rate_factor();
    int state_picker_employee();
    int cost_code_picker_job();
    int classification_taken();
    int choose_photo();
    // After it.
    int physical_address();
    int print_envelope();
    int duplicate_ssn();
    int classification_done();
    int birth_date();
    int calendar();
    int sub_form();
    int direct_deposit();
    int photo_file();
    int yearly_salary();
    int regular_rate();
    int commission();
    int user_defined_captions();
    int print_list();

    void code_looked_up(const CodeEntry& c);

    std::map<int, Handler> before_, after_;
    std::string cost_suffix_;  // the cost category kept while the cost code's picker works
};

}  // namespace qal::employees
