#pragma once
// The job timesheet form ("Update the PRTimHdJ File"): one job and day of a batch with a line per
// employee who worked there. The lines are stored by the job time line window as they are entered;
// OK files every line of the job timesheet under its employee's timesheet of the batch.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/update_form.h"
#include "platform/runtime/datetime.h"

namespace qal::framework {
class ViewSource;
class HeaderSort;
}  // namespace qal::framework

namespace qal::timesheets {

// "Monday, January 4, 2027": the weekday and the long date of a day; blank for no date.
std::string LongTimesheetDate(Day d);

// Files every line of the job timesheet in the PRTimHdJ buffer (all its dates) under its
// employee's timesheet of the batch, made (type "T", its number from the file's own numbering)
// where the employee has none, and brings every timesheet's total hours of the batch in line.
// Of the timesheets the lines were filed under before (`filed_before`), those of type "T" left
// without any line are removed; no other timesheet is. Runs inside the caller's unit of work over
// PRTimHd and PRTimDet; a failed write is shown and the rebuild goes on; false when a timesheet
// could not be made for an employee.
bool RebuildEmployeeTimesheets(const std::vector<std::uint32_t>& filed_before);

// The timesheets the job timesheet's lines (PRTimHdJ buffer) are filed under now.
std::vector<std::uint32_t> JobTimesheetFiledUnder();

class JobTimesheetForm : public framework::UpdateForm {
  public:
    JobTimesheetForm();
    ~JobTimesheetForm() override;

    void ask() override;
    int init() override;
    int kill() override;
    void prime_fields() override;
    void reset(bool force = false) override;
    int take_accepted() override;
    int take_field_event() override;
    int take_new_selection() override;
    int take_close_event() override;

    // The list's own handling of Add, Change and Delete (JobLines).
    bool line_request_allowed(int request);
    bool has_lines() const;

  protected:
    bool save() override;

  private:
    class JobLines;
    class LineHeader;
    void build_controls();
    void build_list();
    void set_long_timesheet_date();
    void timesheet_date_changed();
    int job_before();
    int job_after();
    bool job_refused();
    void show_job_notes();
    void edit_date(int keycode);
    void pick_date(bool end_date);

    std::unique_ptr<framework::ViewSource> source_;
    std::unique_ptr<JobLines> lines_;
    std::unique_ptr<LineHeader> header_;
    std::vector<std::uint32_t> filed_before_;
    bool ok_checked_ = false;
};

}  // namespace qal::timesheets
