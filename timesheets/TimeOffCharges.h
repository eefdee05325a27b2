#pragma once
// The time-off questions of a line's OK: a line charged to vacation, sick or pension time (by
// its account or cost code) that takes more hours than the employee has accrued, or that pushes
// the employee over the category's annual maximum, is saved only when the person agrees.
#include <string>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::timesheets {

// What the questions need of a line, whichever editor holds it.
struct ChargedLine {
    std::string kind;       // "G/L Account", "Job" or "Equipment"
    std::string account;    // of a "G/L Account" line
    std::string cost_code;  // of a "Job" line
    Decimal hours;          // regular + overtime + premium
    Day date = 0;           // its calendar year picks the prior figures
};

// Accrued hours, compared through the timesheet form's copies of the time-off accounts.
// False when the person answered No.
bool AccruedHoursOk(const ChargedLine& line);
// Annual maximum of the line's category, through the company's accounts and the employee's
// prior figures for the year. False when the person answered No.
bool AnnualLimitOk(const ChargedLine& line);

}  // namespace qal::timesheets
