#pragma once
// What the timesheet form shares with its line windows. All of it belongs to the thread of the
// form that uses it: a second timesheet form on another thread has its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/data/records/PRTmpQ.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

struct TimesheetModuleState {
    std::uint8_t LineAction = 0;      // 'I' add a line, 'C' change the current line
    std::uint8_t AddAnotherLine = 0;  // one-shot: the form reopens the line window for another line
    std::uint8_t ALLOWOVERTIME = 0;   // 0 regular only, 1 overtime, 2 premium time too
    FixedString<10> RememberedJobID;
    FixedString<24> RememberedJobCostCode;  // job in 1-10, cost code in 11-24
    std::uint8_t SkipRememberedJob = 0;     // one-shot
    std::uint8_t TRACKDAYS = 0;
    std::uint8_t HoursViewExpanded = 0;
    std::uint8_t SkipEmployeeCertified = 0;
    std::array<FixedString<10>, 14> DAYNAME;  // DAY1NAME ... DAY14NAME
    std::array<FixedString<5>, 14> DAYDATE;   // DAY1DATE ... DAY14DATE
    FixedString<1> WageRateSource;
    Day PERIODENDDATE = 0;
    FixedString<12> VACATIONPAY, VACATIONPAY2, SICKPAY, SICKPAY2, PENSIONPAY, PENSIONPAY2;
    FixedString<14> VACATIONPAYCOSTCODE, SICKPAYCOSTCODE, PENSIONPAYCOSTCODE;
    Decimal GTREGHOURS, GTOVTHOURS, GTPREMIUMHOURS;
    double GTGROSSPAY = 0;
    Decimal GTDEDUCTIONS, GTNONTAX;  // the totals box's deductions and non-taxable pay
    Decimal ValueOnEntry;
    std::uint8_t ValueOnEntryHeld = 0;
    std::uint8_t TotalsStale = 0;        // one-shot
    std::uint8_t RefreshBatchLists = 0;  // one-shot
    FixedString<50> LONGTIMESHEETDATE;
    // The form's grid: 0 none loaded, 1 the weekly grid, 2 the bi-weekly grid.
    std::uint8_t GridMode = 0;
    std::uint8_t WeekOffset = 0;       // 7 for the weekly grid, 0 for the bi-weekly one
    std::uint16_t InputOrderWork = 0;  // working copy of the batch's input order counter
    FixedString<20> RECORDCOUNTDISPLAYWEEKLY, RECORDCOUNTDISPLAYBIWEEKLY;
    // Detail ids of the PRTimDet lines the loaded grid stands for: the lines stay in the file
    // until the grid is written back, so readers of the file skip these while a grid shows.
    std::vector<std::uint32_t> GridLoadedLines;
};

TimesheetModuleState& TimesheetModule();
// Back to the state a freshly loaded module has (tests, and the host between companies).
void ResetTimesheetModule();
bool GridHoldsLine(std::uint32_t detail_id);

// The form's line list: rows of the work table PRTmpQ that belong to this thread's form, so a
// crash, a second form or a posting never loses a line the way a memory-only list would. The
// current row is the record buffer TMPQ; positions count from 1 in list order.
class TimesheetLineQueue {
  public:
    std::uint32_t FormID();  // this form's rows; claimed on first use, stale rows purged then
    std::size_t Records();
    bool Get(std::size_t position);  // into TMPQ; false when there is no such row
    std::size_t Pointer() const { return pointer_; }
    void Add();     // TMPQ as a new last row; becomes the current row
    void Put();     // TMPQ over the current row
    void Delete();  // the current row; later rows move up one place
    void Free();    // every row of this form
    void SortByDistribution();
    // Blank TMPQ with this form's id, ready to fill for Add().
    void ClearBuffer();

  private:
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::uint32_t form_id_ = 0;
    std::uint64_t epoch_ = 0;
    std::size_t pointer_ = 0;
    std::size_t count_ = kUnknown;
};

TimesheetLineQueue& PRTempQ();

}  // namespace qal::timesheets
