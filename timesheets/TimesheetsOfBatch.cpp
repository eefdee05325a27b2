// The one walk over a batch's timesheet headers (TimesheetGlobals.h).
#include "platform/data/file_manager.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

std::vector<BatchTimesheet> TimesheetsOfBatch(std::uint32_t batch) {
    std::vector<BatchTimesheet> out;
    auto& hd = Access_PRTimHd();
    const PRTimHdRecord kept = PRTH;
    PRTH = PRTimHdRecord{};
    PRTH.BatchID = BatchText(batch);
    hd.Set(PRTH_KEYBATCHID, PRTH_KEYBATCHID);
    while (hd.Next() == data::Level::Benign && BatchNumber(PRTH.BatchID.view()) == batch)
        out.push_back({hd.Position(), PRTH});
    PRTH = kept;
    return out;
}

}  // namespace qal::timesheets
