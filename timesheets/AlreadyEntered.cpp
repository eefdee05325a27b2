#include "timesheets/AlreadyEntered.h"

#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

void TellTimesheetsAlreadyEntered(std::uint32_t employee, std::string_view full_name,
                                  std::string_view batch_id, Day period_end) {
    const PRBatchRecord current = PRB;
    std::vector<std::string> entries;
    {
        data::View view(Access_PRTIMHDALIAS());
        view.Order(PRTH1_KEYEMPLOYEEID);
        view.Range({Value(static_cast<long long>(employee))});
        if (view.Open() == data::Level::Benign) {
            std::vector<std::string> batches;
            while (view.Next() == data::Level::Benign)
                if (BatchNumber(PRTH1.BatchID.str()) != BatchNumber(batch_id) &&
                    (period_end == 0 || PRTH1.ENDDATE == period_end))
                    batches.push_back(PRTH1.BatchID.clip());
            view.Close();
            for (const auto& b : batches) {
                PRB = PRBatchRecord{};
                PRB.BatchID = static_cast<std::uint16_t>(BatchNumber(b));
                (void)Access_PRBatch().TryFetch(PRB_KEYBATCHID);
                FixedString<30> entry;
                entry = "(" + b + ") " + PRB.Description.str();
                entries.push_back(entry.str());
            }
        }
    }
    PRB = current;
    if (entries.empty()) return;
    const std::string who = "(" + std::to_string(employee) + ") " + clip(full_name);
    if (entries.size() == 1) {
        message(
            "A timesheet for Employee " + who + "|has already been entered in batch " + entries.front() + ".",
            "Timesheet Already Entered", Icon::Information);
        return;
    }
    std::string joined;
    for (const auto& e : entries) joined += "|" + e;
    ReportFilter = joined;
    message(
        "Timesheets for Employee " + who + "|have already been entered in the following batches:" + joined,
        "Timesheets Already Entered", Icon::Information);
}

}  // namespace qal::timesheets
