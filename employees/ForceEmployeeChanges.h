#pragma once
// Unposted timesheet lines copy the employee's states, class codes, localities, fringe table and
// rates when they are entered. When the employee form saves new values for any of them it offers
// to push them into the employee's lines, so the next posting uses them.
//
// The employee form asks before its save begins and forces inside the save's transaction:
//   if (TimesheetValuesChanged(before) && HasTimesheetLines(id)) force = ConfirmForceIntoTimesheets();
//   ... transaction ... if (force && !ForceEmployeeChanges(before)) roll back;
//   ... after the commit ... if (force) ShowTimesheetsChanged();
#include <cstdint>

#include "employees/EmployeeSnapshot.h"

namespace qal::employees {

// Whether the employee in the PRE buffer differs from the snapshot in a value its lines copy.
bool TimesheetValuesChanged(const EmployeeSnapshot& before);
// Whether the employee has lines in unposted timesheets.
bool HasTimesheetLines(std::uint32_t employee);
// "Confirm Changes to Timesheets": true on Yes.
bool ConfirmForceIntoTimesheets();
// Writes the new values into every line of the employee in the PRE buffer, then spreads a
// changed yearly salary over the salary lines. A write that fails is reported (the file error +
// " Saving PRTimDet") and answers false at once: the caller's transaction undoes the rest.
bool ForceEmployeeChanges(const EmployeeSnapshot& before);
// "Changes Made": the reminder to print a proof before posting.
void ShowTimesheetsChanged();

}  // namespace qal::employees
