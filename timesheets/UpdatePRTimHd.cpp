#include "timesheets/UpdatePRTimHd.h"

#include "platform/data/records/PRTimHd.h"

namespace qal::timesheets {

UpdatePRTimHd::UpdatePRTimHd() : UpdateForm("UpdatePRTimHd", Access_PRTimHd()) {
    for (auto make : {MakeTimesheetListsPart, MakeTimesheetCommandsPart})
        if (auto p = make(*this)) parts_.push_back(std::move(p));
}

UpdatePRTimHd::~UpdatePRTimHd() = default;

}  // namespace qal::timesheets
