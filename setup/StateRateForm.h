#pragma once
// The form of one rate row of a state and class code (workers comp or general liability): the
// class looked up in its dictionary, the state's own code and the employer and employee rates,
// shown as amounts when the state charges an amount per hour.
#include <string>

#include "setup/SetupForm.h"

namespace qal::setup {

struct RateFormLayout {
    const char* procedure;
    const char* label;
    const char* insert_title;
    const char* change_title;
    const char* class_control;     // "?PRSW:WCID"
    const char* class_field;       // "PRSW:WCID"
    const char* employer_control;  // "?PRSW:EMPLOYERRATE"
    const char* employee_control;  // "?PRSW:EMPLOYEERATE"
    const char* picker;            // "BrowsePRWC"
};

class StateRateForm : public SetupForm {
  public:
    int init() override;
    int take_accepted() override;

  protected:
    StateRateForm(const RateFormLayout& layout, data::FileManager& file);

    // The class code's row of the dictionary into its buffer; false when it has none.
    virtual bool find_class(const std::string& code) = 0;
    virtual std::string class_description() const = 0;
    virtual std::string picked_class() const = 0;
    virtual void set_picker_class(const std::string& code) = 0;
    // The state's employee account is blank; the state charges an amount per hour.
    virtual bool no_employee_account() const = 0;
    virtual bool per_hour() const = 0;

    std::string description_;
    std::string state_code_prompt_;

  private:
    void look_up_description();
    RateFormLayout layout_;
};

}  // namespace qal::setup
