#pragma once
// The running totals of the timesheet form: hours, non-taxable pay, deductions and gross pay of
// the whole timesheet, and the hours of each day under a loaded grid.
#include <array>

#include "platform/runtime/decimal.h"

namespace qal::timesheets {

class UpdatePRTimHd;

struct TimesheetTotals {
    Decimal GrossPay;  // exact; the module's GTGROSSPAY shows it
    // DAY1REGHOURS ... DAY14PREMIUMHOURS
    std::array<Decimal, 14> DayRegHours{}, DayOvtHours{}, DayPremiumHours{};
};

// This thread's totals (the hour, pay and deduction totals also go to TimesheetModule()).
TimesheetTotals& FormTotals();

// The open timesheet form whose day totals and display the totals keep up to date (nullptr: none).
void SetTotalsForm(UpdatePRTimHd* form);
UpdatePRTimHd* TotalsForm();

// Recomputes every total from the timesheet in the PRTimHd buffer: its stored lines, and the
// grid's rows while a grid is loaded (the stored lines the grid stands for are then skipped, so
// no hour counts twice); then redisplays the open form. Also callable by name.
void CalcTimesheetTotals();

}  // namespace qal::timesheets
