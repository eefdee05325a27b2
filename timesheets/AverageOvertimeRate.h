#pragma once
// The timesheet form's Overtime Rate command: overtime at one and a half times the weighted
// average of the timesheet's regular rates.
namespace qal::timesheets {

// Asks, then sets the average as the overtime rate of every stored line and grid row with overtime
// hours of the timesheet in the PRTimHd buffer, and reports what it changed; the open form shows
// the new totals.
void AverageOvertimeRate();

}  // namespace qal::timesheets
