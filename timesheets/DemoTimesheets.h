#pragma once
// The demo company's first payroll through the timesheet windows: a batch added in the payroll
// processing window, the staff's week or fortnight typed into the timesheet form and its line
// windows, the batch's proof listing printed to a PDF, and the batch posted with its ledger figures.
#include <string>

namespace qal::timesheets {

// Appends a line per step done to report; false on failure, with a line that says what refused.
// A company whose demo batch is on file already is left as it is.
bool DemoTimesheets(std::string& report);

}  // namespace qal::timesheets
