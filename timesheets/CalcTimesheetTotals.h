#pragma once
// The running totals of the timesheet form: hours, non-taxable pay, deductions and gross pay of
// the whole timesheet, and the hours of each day under a loaded grid.
#include <array>

#include "platform/runtime/decimal.h"

namespace qal::framework {
class Window;
}

namespace qal::timesheets {

struct TimesheetTotals {
    Decimal GTNONTAX, GTDEDUCTIONS;
    Decimal GrossPay;  // exact; the module's GTGROSSPAY shows it
    // DAY1REGHOURS ... DAY14PREMIUMHOURS
    std::array<Decimal, 14> DayRegHours{}, DayOvtHours{}, DayPremiumHours{};
};

// This thread's form totals (the hour totals and gross pay also go to TimesheetModule()).
TimesheetTotals& FormTotals();

// Recomputes every total from the timesheet in the PRTimHd buffer: its stored lines, and the
// grid's rows while a grid is loaded (the stored lines the grid stands for are then skipped, so
// no hour counts twice). Redisplays `form` when given.
void CalcTimesheetTotals(framework::Window* form = nullptr);

}  // namespace qal::timesheets
