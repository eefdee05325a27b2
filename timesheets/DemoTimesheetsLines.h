#pragma once
// The demo batch's lines beyond the weekly and bi-weekly grids: a job timesheet whose lines carry
// equipment use, an other-pay line paying a commission and a one-time deduction, each typed
// through its window. Used by DemoTimesheets only.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"

namespace qal::timesheets::demo {

// What the other modules would have on file for these lines: the job with its cost codes, the
// equipment and a commission on a paid invoice. Nothing of this module writes them; rows already
// there are kept. False with a line in report on failure.
bool AddJobCostRows(std::string& report);

using Fail = std::function<void(const std::string&)>;

// The timesheet form of employee `id` is open with its grid line saved: adds the employee's other
// pay and deduction lines, if the demo gives any.
void TypeOtherLines(framework::ScriptedSession& s, framework::WindowDriver& form, std::uint32_t id,
                    const Fail& fail);

// The payroll processing window shows the demo batch: adds the job timesheet with its lines.
void TypeJobTimesheet(framework::ScriptedSession& s, framework::WindowDriver& batch, const Fail& fail);

// What the batch holds of these lines, read back from the files: a line per kind for the report.
bool ReportLines(std::uint16_t batch, std::string& report);

}  // namespace qal::timesheets::demo
