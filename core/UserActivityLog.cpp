#include "core/UserActivityLog.h"

#include "core/SystemPassword.h"
#include "platform/data/globals.h"
#include "platform/data/records/USERLOG.h"
#include "platform/runtime/datetime.h"

namespace qal::core {

bool UserLoggingOn() {
    return GLO.LOGUSERACTIVITY == 2;
}

namespace {
void write_line(const std::string& area, const std::string& action, Day date, Time time) {
    auto& log = Access_USERLOG();
    log.Clear();
    if (log.TryPrimeAutoInc() != data::Level::Benign) return;
    USL.UserID = UserID.str();
    USL.Date = date;
    USL.Time = time;
    USL.Area = area;
    USL.Action = action;
    (void)log.TryInsert();
}
}  // namespace

void WriteUserLog(const std::string& area, const std::string& action) {
    if (!UserLoggingOn()) return;
    write_line(area, action, today(), clock_now());
}

void WriteSecurityLog(const std::string& area, const std::string& action) {
    write_line(area, action, today(), clock_now());
}

void PendingUserLog::Flush() {
    if (UserLoggingOn()) {
        const Day date = today();
        const Time time = clock_now();
        for (const auto& action : actions_) write_line(area_, action, date, time);
    }
    actions_.clear();
}

}  // namespace qal::core
