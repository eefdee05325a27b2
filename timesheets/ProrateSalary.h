#pragma once
// A salaried employee's pay of one period spread over the hours of the timesheet: proposed from
// the yearly salary, confirmed in the Distribute Salary window, then turned into one rate per hour
// for every hour line of the tab shown, the last hours taking whatever rounding left over.
#include <cstdint>
#include <string>

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

// What the salary routines hand to the Distribute Salary window and back (one set per thread,
// like the rest of the timesheet module's values).
struct SalaryHandOff {
    FixedString<20> SALARYPROMPT;
    DecimalField<7, 2> ENTEREDHOURS;
    std::uint8_t Distribute = 0;      // 1 when the user chose Distribute
    DecimalField<15, 2> SalaryTotal;  // the salary amount being spread
};
SalaryHandOff& SalaryValues();

// "Weekly Salary:", "Bi-Weekly Salary:" ... by the number of pay periods a year.
std::string SalaryPromptFor(const Decimal& pay_periods);
// The employee in the PREmp buffer's yearly salary over its pay periods, to the cent; 0 when the
// employee has no pay periods.
Decimal SalaryPerPeriod();

// The Distribute Salary buttons: proposes the period's salary, opens DistributeSalary, stores the
// header's target salary and, when the user chose Distribute, spreads it over the hour lines of
// the tab. Answers true when lines or grid rows were changed (the totals were recomputed).
bool ProrateSalary(int tab);  // tab: the TimesheetTab shown

// OK of the timesheet form for a user who does not see pay rates: a salaried employee's period
// salary is spread over the timesheet's stored salary lines. Answers true when lines changed.
bool SpreadSalaryAtSave();

}  // namespace qal::timesheets
