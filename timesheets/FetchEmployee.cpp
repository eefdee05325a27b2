// The employee of an entry into the PREmp buffer (TimesheetGlobals.h).
#include "platform/data/file_manager.h"
#include "platform/data/records/PREmp.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

bool FetchEmployee(std::uint32_t id) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = id;
    return id != 0 && Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
}

}  // namespace qal::timesheets
