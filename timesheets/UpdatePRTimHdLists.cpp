#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {

std::unique_ptr<TimesheetFormPart> MakeTimesheetListsPart(UpdatePRTimHd&) {
    return nullptr;
}

}  // namespace qal::timesheets
