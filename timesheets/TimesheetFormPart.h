#pragma once
// One part of the timesheet form: its lists and grid, its commands or its save.
#include "platform/framework/form_part.h"

namespace qal::timesheets {

class UpdatePRTimHd;
using framework::PartSave;
using TimesheetFormPart = framework::FormPart<UpdatePRTimHd>;

}  // namespace qal::timesheets
