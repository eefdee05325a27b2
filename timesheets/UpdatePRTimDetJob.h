#pragma once
// The job time line window ("Daily Timesheet Entry"): one employee's hours on the job timesheet's
// job and day, edited in the PRTimDet record buffer and written by the update form once OK's
// checks pass. The line is filed under the employee's timesheet later, by the job timesheet's OK.
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/update_form.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "timesheets/WageRates.h"

namespace qal::timesheets {

// The line's pay of each kind (PRTimDet buffer): hours times the kind's rate, to the cent.
void ComputeRegularPay();
void ComputeOvertimePay();
void ComputePremiumPay();

// A typed overtime or premium rate above 0.01 and below 1 stands for a tenth of a multiple of the
// regular rate (0.15: one and a half times); any other rate stands as typed.
double RateFromMultiple(double regular, double typed);

// The job window's remembered cost code, kept with its job in the timesheet module's
// RememberedJobCostCode (job in 1-10, cost code in 11-24) the other line editors read: the cost
// code remembered for that job, blank when another job was remembered.
std::string RememberedCostCodeFor(std::string_view job);
void RememberJobCostCode(std::string_view job, std::string_view cost_code);

// What the rate and distribution routines change on the job line's screen.
class JobLineContext final : public LineEditorContext {
  public:
    explicit JobLineContext(framework::WindowManager& w) : LineEditorContext(LineEditor::JobTime), w_(w) {}
    bool AcceptAllPass() const override { return w_.accept_all(); }
    void Redraw() override { w_.window().display(); }
    void SetWCRatePicture(std::string_view picture) override;
    void SetLiabilityRatePicture(std::string_view picture) override;
    void PostCostCodeAccepted() override;
    void SetDayTotalColour(std::size_t day, long colour) override;

  private:
    framework::WindowManager& w_;
};

class JobLineWindow : public framework::UpdateForm {
  public:
    JobLineWindow();

    void ask() override;
    int init() override;
    int kill() override;
    void prime_fields() override;
    int take_accepted() override;
    int take_field_event() override;
    int take_window_event() override;
    int take_completed() override;

  private:
    // Opening (UpdatePRTimDetJob.cpp)
    void build_controls();
    void show_entry_controls(bool rates_shown);
    void set_expanded(bool expanded);
    void refresh_hours_view();
    void read_line_employee();
    void show_cost_code_unit();
    void set_hours_or_units();
    // Field handling (UpdatePRTimDetJobFields.cpp)
    int before_field(const std::string& name);
    int after_field(const std::string& name);
    void employee_typed();
    int employee_checked();
    bool employee_refused(const std::string& text, const std::string& caption);
    bool documents_agreed();
    int cost_code_checked();
    void cost_code_button();
    void change_order_accepted();
    void change_order_lookup();
    void default_state_accepted();
    void change_tax_codes();
    // OK (UpdatePRTimDetJobSave.cpp)
    bool ok_checks();

    JobLineContext ctx_;
    std::unique_ptr<framework::ListFeed> dupe_rows_;
    FixedString<10> EnteredEmployee;
    FixedString<8> HoursPrompt;
    bool rates_shown_ = false;
    bool checked_ = false;  // OK's checks passed: the final pass may write the line
};

}  // namespace qal::timesheets
