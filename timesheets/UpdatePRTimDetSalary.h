#pragma once
// The salary line window of the timesheet form: one salary line (record type 6) edited in the
// PRTimDet record buffer and written by the update form once OK's checks pass.
#include <memory>
#include <string>

#include "platform/framework/update_form.h"
#include "platform/runtime/decimal.h"
#include "timesheets/WageRates.h"

namespace qal::timesheets {

// The earnings of a salary line: the amount spread over its regular, overtime and premium hours at
// one rate, each to the cent (half away from zero), the last kind with hours taking what is left so
// the three always add up to the amount. Without hours the amount is all regular earnings.
struct SalaryEarnings {
    Decimal regular, overtime, premium;
    bool has_rate = false;  // false: no hours, the line's rates stay as they are
    double rate = 0;        // amount / hours
};
SalaryEarnings SplitSalary(const Decimal& amount, const Decimal& regular_hours, const Decimal& overtime_hours,
                           const Decimal& premium_hours);

// The employee's (PREmp buffer) yearly salary for one pay period, to the cent; the whole yearly
// salary when the employee has no pay periods.
Decimal SalaryForPeriod();

// What the rate and distribution routines change on the salary window's screen.
class SalaryLineContext final : public LineEditorContext {
  public:
    explicit SalaryLineContext(framework::WindowManager& w) : LineEditorContext(LineEditor::Salary), w_(w) {}
    bool AcceptAllPass() const override { return w_.accept_all(); }
    void Redraw() override { w_.window().display(); }
    void SetWCRatePicture(std::string_view picture) override;
    void SetLiabilityRatePicture(std::string_view picture) override;
    void PostCostCodeAccepted() override;
    void SetDayTotalColour(std::size_t day, long colour) override;

  private:
    framework::WindowManager& w_;
};

class SalaryLineWindow : public framework::UpdateForm {
  public:
    SalaryLineWindow();

    void ask() override;
    int init() override;
    int kill() override;
    void prime_fields() override;
    int take_accepted() override;
    int take_selected() override;
    int take_field_event() override;
    int take_window_event() override;
    int take_new_selection() override;
    int take_completed() override;

  private:
    // Opening (UpdatePRTimDetSalary.cpp)
    void build_controls();
    void add_lookups();
    void show_kind_controls();
    void default_from_remembered_job();
    void apply_employee_distribution();
    void set_expanded(bool expanded);
    void refresh_hours_view();
    // Field handling (UpdatePRTimDetSalaryFields.cpp)
    int before_field(const std::string& name);
    int after_field(const std::string& name);
    bool find_job_by_text();
    bool job_refused();
    int cost_code_after();
    void change_order_accepted();
    void change_order_lookup();
    void edit_date(int keycode);
    void retrieve_salary();
    void change_tax_codes();
    void set_default_state();
    void adjust_running_total(const std::string& name);
    // OK (UpdatePRTimDetSalarySave.cpp)
    bool ok_checks();
    bool distribution_ok();
    void work_out_earnings();

    SalaryLineContext ctx_;
    std::unique_ptr<framework::ListFeed> dupe_rows_;
    bool saved_ = false;    // OK's checks passed
    bool checked_ = false;  // the final pass may write the line
};

}  // namespace qal::timesheets
