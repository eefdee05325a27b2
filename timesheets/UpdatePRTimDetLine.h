#pragma once
// The single-line forms of the timesheet form's Single Day, Other Pay and Deductions tabs: update
// forms over the PRTimDet record buffer the form's single-day list positioned (for an insert, a
// new line of the timesheet in the PRTimHd buffer). Each writes its one line in one transaction
// once every question has been answered, refuses read-only users, marks the form's totals stale
// when completed and, closed without completing, stops the form's repeated insert.
#include <cstdint>
#include <string>

#include "platform/framework/update_form.h"
#include "platform/runtime/decimal.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/WageRates.h"

namespace qal::timesheets {

// What the shared line routines change on a single-line form's screen.
class DetailLineContext final : public LineEditorContext {
  public:
    DetailLineContext(LineEditor e, framework::WindowManager& w) : LineEditorContext(e), w_(w) {}
    bool AcceptAllPass() const override { return w_.accept_all(); }
    void Redraw() override { w_.window().display(); }
    void SetDayTotalColour(std::size_t day, long colour) override;

  private:
    framework::WindowManager& w_;
};

class DetailLineForm : public framework::UpdateForm {
  public:
    DetailLineForm(const char* procedure, const char* label, std::uint8_t record_type);

    int init() override;
    int kill() override;
    int take_accepted() override;
    int take_completed() override;

  protected:
    // A new line of the timesheet: its owner, employee, batch, record type and date.
    void prime_fields() override;
    bool save() override;

    // The distribution entries (kind, account, job, cost code, equipment, category) of the lines
    // that are charged somewhere.
    void add_distribution();
    void show_distribution();
    // The distribution checks of OK; false with the focus on the entry to mend.
    bool distribution_ok();

    // Hooks of each form.
    virtual void prime_line() {}
    virtual void opened_line() {}
    // OK's checks; they may ask questions (no transaction is open yet). False keeps the form open.
    virtual bool line_checks() = 0;
    // Further writes of the line's transaction, after the line itself; false undoes the whole.
    virtual bool write_with_line(bool /*deleting*/) { return true; }
    // A field's accepted handling (not the OK button).
    virtual int field_accepted(const std::string& /*name*/) { return framework::Benign; }

    DetailLineContext ctx_;

  private:
    bool delete_line();
    bool write_line(bool deleting);
    std::uint8_t record_type_;
    bool has_distribution_ = false;
};

// The employee of the timesheet in the PREmp buffer; false (after the file error) when missing.
bool FetchTimesheetEmployee();

}  // namespace qal::timesheets
