#pragma once
// The hours the employee already has on a timesheet line's dates: the line itself, the other
// lines of the timesheet, unposted timesheet lines of any batch and posted paychecks that are
// not voided; one row per source with the hours per day, and the day totals (red above 8).
#include <array>
#include <cstddef>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"
#include "timesheets/WageRates.h"

namespace qal::timesheets {

struct DupeQRow {
    FixedString<70> DQDESCRIPTION;    // where the hours come from; the list's look-up key
    std::array<Decimal, 14> DQHOURS;  // DQHOURS1 ... DQHOURS14: regular + overtime + premium
    FixedString<10> DQBLANK;          // an empty trailing column of the weekly and bi-weekly lists
};

// The hours view's list, shown as ?DUPELIST by every line editor. One per thread: it belongs to
// the timesheet form's thread and its line windows.
Queue<DupeQRow>& DupeQ();
// The single-day editors' total (?TOTALDUPEHOURS), one per thread.
Decimal& TOTALDUPEHOURS();

// Fills DupeQ and the day totals and colours the totals.
void BuildEnteredHours(LineEditorContext& line);
// Rebuilds DupeQ's first row from the line being edited and adjusts the day totals.
void RefreshCurrentHours(LineEditorContext& line);
// Text colour of each day total: red above 8 hours, else the default.
void ColourDayTotals(LineEditorContext& line);

// The date of day column `day` (1-based) of the line's window.
Day EnteredHoursColumnDate(LineEditor editor, std::size_t day);

}  // namespace qal::timesheets
