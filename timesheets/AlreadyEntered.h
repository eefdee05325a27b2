#pragma once
// "Warn of Timesheets Already Entered": the batch's notice that an employee has a timesheet in
// another batch, given by the timesheet form as an employee is entered and by the time import for
// each employee it brings in.
#include <cstdint>
#include <string_view>

#include "platform/runtime/datetime.h"

namespace qal::timesheets {

// Tells the person of the employee's timesheets in batches other than batch_id (its text as
// PRTimHd keeps it); with a period end, only of timesheets ending then. Information only.
void TellTimesheetsAlreadyEntered(std::uint32_t employee, std::string_view full_name,
                                  std::string_view batch_id, Day period_end = 0);

}  // namespace qal::timesheets
