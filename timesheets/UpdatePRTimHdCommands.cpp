#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {

std::unique_ptr<TimesheetFormPart> MakeTimesheetCommandsPart(UpdatePRTimHd&) {
    return nullptr;
}

}  // namespace qal::timesheets
