#pragma once
// Posting previewed time rows into a batch: duplicates merged, the daily and weekly overtime
// rules (SettleImportedHours), then one timesheet header per employee, one line per row filled as timesheet
// entry fills it, and one job header per job, all in one unit of work: a failed write takes the whole import
// back, so a batch is never left half imported.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/EmployeeInfoImport.h"
#include "timesheets/transfer/import/TimeImportRows.h"

namespace qal::transfer {

// Time off of one employee taken by the import, against what the employee has.
struct TimeOffCheckRow {
    std::uint32_t EmployeeID = 0;
    std::string EmployeeName;
    Decimal Hours[3], Available[3], AnnualMax[3], Prior[3];  // vacation, sick, pension
};

struct PostedTime {
    int headers = 0;
    int lines = 0;
    std::vector<TimeOffCheckRow> time_off;
};

// The overtime rules on their own (R4, R5): regular hours over 8 a day, then over 40 a week.
void ApplyDailyOvertime(std::vector<ImportRow>& rows);
void ApplyWeeklyOvertime(std::vector<ImportRow>& rows, Day period_end);

// The rows' hours as Import writes them: equal rows merged, then the definition's daily and
// weekly rules. A row whose earnings the file gave cannot have its hours moved: it is taken out
// and listed with its line, and the rules run again without it.
std::vector<ErrQueRow> SettleImportedHours(std::vector<ImportRow>& rows, const TimeImportDefinition& d,
                                           Day period_end);

// The settled rows as Import will write them, nothing written: each row's rates and earnings are
// those its line takes (the employee's, as the companion file leaves the employee, the job's, the
// certified or union table's). A row with hours that would pay nothing is taken out and listed
// with its line. The rows to write stay as they are; `shown` receives them priced.
std::vector<ErrQueRow> PriceImportedRows(std::vector<ImportRow>& rows, std::uint16_t batch, Day period_end,
                                         const TimeImportPreview& tips, const EmployeeInfoPlan* employees,
                                         std::vector<ImportRow>& shown);

// Writes the settled rows into the batch, earnings worked out from rate and hours where the file
// gave none; false when nothing was written (the user has been told).
// The thread's OverBudgetQueue is filled when the definition asks for budget warnings.
// The employees of the companion file's plan are written first, in the same unit.
bool PostImportedTime(std::vector<ImportRow>& rows, const TimeImportDefinition& d, std::uint16_t batch,
                      Day period_end, const TimeImportPreview& tips, PostedTime& posted,
                      const EmployeeInfoPlan* employees = nullptr);

// The time-off notices of a posted import (information only).
void WarnTimeOff(const std::vector<TimeOffCheckRow>& rows);

}  // namespace qal::transfer
