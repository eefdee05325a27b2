#pragma once
// "Update Default Values": the tax, insurance and certified-payroll codes of one timesheet line,
// edited in place. One window for both kinds of line: a line of PRTempQ() (UpdatePRTempQ2) and the
// PRTimDet buffer (UpdatePRTimDetDaily2); the caller decides whether the line is saved.
#include <string>

#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/framework/window_manager.h"
#include "timesheets/UpdatePRTempQLookups.h"

namespace qal::timesheets {

class LineDefaultsWindow : public framework::WindowManager {
  public:
    // detail: the PRTimDet line, with its withholding boxes and its wage row by labour class.
    LineDefaultsWindow(const char* procedure, const char* label, line_lookups::LineCodes line, bool detail);

    int init() override;
    int kill() override;
    int take_accepted() override;

  private:
    void add_code_lookups();
    void set_rate_pictures();
    bool locality_in_state() const;

    line_lookups::LineCodes line_;
    // The line as it came: a user who may only read payroll data leaves it so, however the
    // window is closed.
    PRTmpQRecord list_line_;
    PRTimDetRecord detail_line_;
    bool detail_;
    LineEditor editor_;
};

}  // namespace qal::timesheets
