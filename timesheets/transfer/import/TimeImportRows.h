#pragma once
// The rows of a time file: each accepted line of the file read through its definition, with its
// employee identified, completed (hours from times, rates), translated and checked; earnings are
// worked out from rate and hours when the rows are written, once their hours are final.
// Rejected lines go to the thread's import error list with their line numbers in the file.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"
#include "timesheets/transfer/import/ImportEmployees.h"
#include "timesheets/transfer/import/ImportFileReader.h"
#include "timesheets/transfer/import/ImportLayout.h"
#include "timesheets/transfer/import/ImportTranslation.h"

namespace qal::transfer {

using Hours = DecimalField<7, 2>;
using Amount = DecimalField<9, 2>;
using Withheld = DecimalField<11, 2>;

struct ImportRow {
    std::uint32_t EmployeeID = 0;
    FixedString<50> EmployeeName;
    Day Date = 0;
    Hours RegHrs, OvtHrs, PremHrs;
    Amount RegEarn, OvtEarn, PremEarn;
    Amount RegRate, OvtRate, PremRate;
    Amount SalaryAmount;
    Hours PieceworkUnits;
    Time StartTime = 0, FinishTime = 0, StartTime2 = 0, FinishTime2 = 0;
    FixedString<60> CostDistribution;
    FixedString<10> GLAccount;
    FixedString<10> JobID;
    FixedString<14> CostCode;
    FixedString<10> Equipment;
    FixedString<10> Category;
    FixedString<30> Description;
    FixedString<1> TType;
    std::uint8_t DeductionNo = 0;
    FixedString<8> CertID;
    FixedString<10> WCID;
    FixedString<2> WCState;
    FixedString<10> LBID;
    FixedString<2> LBState;
    FixedString<2> State;
    FixedString<2> UnempState;
    FixedString<5> Local1, Local2;
    std::uint8_t FringeTable = 0;
    Withheld FedTax, StateTax;
    Amount OtherPay;             // the other-pay type's record id
    bool OtherPayGiven = false;  // the file has the other-pay id, 0 too
    FixedString<20> ExternalEmployeeID;
    Amount ReportedTips, RetainedTips;
    FixedString<2> RateType;
    Amount Hours_;  // hours of the rate type
    FixedString<10> EquipmentUsed;
    FixedString<20> FirstName, LastName;
    Amount OtherPayAmount;
    std::uint8_t DType = 0;  // 1 job, 2 G/L account, 3 equipment
    std::uint32_t RecNo = 0;
    bool EarningsGiven = false;  // the file gave an earnings value (r, o or p): kept, never worked out
    bool DeleteMe = false;
    // A value of the line that does not fit its field: the line is refused with it.
    std::string ValueError;
};

// What the reader needs of a definition.
struct TimeImportDefinition {
    std::uint32_t LimitID = 0;
    std::string Title;
    std::string File;
    char Format = 'C';
    std::string DateFormat;
    int Shift = 0;
    std::vector<LayoutEntry> Layout;
    bool HeaderRecord = false;
    bool RoundQuarterHours = false;
    bool DailyOvertime = false;
    bool WeeklyOvertime = false;
    bool WarnOverBudget = false;
    bool WarnTimeOff = false;
};
TimeImportDefinition ReadTimeImportDefinition(const PRLimitsRecord& d);

// Stores one value of a line by its field code.
void StoreImportValue(ImportRow& row, char code, std::string_view value, const TimeImportDefinition& d);
// Finds the line's employee; false with the message (or an empty one for a line naming nobody).
bool IdentifyImportEmployee(ImportRow& row, const EmployeeIndex& employees, std::string& message);

enum class RowCheck : std::uint8_t { Rejected = 0, Accepted = 1, Warned = 2 };
// Completes, translates and checks the row (what it is charged to as the line forms check it: a
// line the file charges to nothing takes the employee's default account, else default job, and a
// G/L line is refused without an account; a deduction line is charged to nothing); the message
// says why it was rejected or warned.
RowCheck CompleteImportRow(ImportRow& row, const TimeImportDefinition& d, const TranslationTable& table,
                           std::string& message, const EmployeeIndex::Entry* person = nullptr);

struct TimeImportPreview {
    bool failed = false;  // the file could not be read ("Preview Failed" was shown)
    std::vector<ImportRow> rows;
    std::uint32_t reported_tips_type = 0, retained_tips_type = 0;
    std::string digest;  // of the file's bytes, kept by Import
};
// Reads the definition's file into rows (sorted by employee and date); errors go to ErrQue.
TimeImportPreview LoadImportFile(const TimeImportDefinition& d, std::span<const PREmpRecord> planned = {});
// The same over lines already in memory (no messages); each refused line is listed with its line
// number in the file, each row keeps it (RecNo).
TimeImportPreview ReadImportLines(const TimeImportDefinition& d, const std::vector<ImportLine>& lines,
                                  std::span<const PREmpRecord> planned = {});
// Texts numbered from 1.
TimeImportPreview ReadImportLines(const TimeImportDefinition& d, const std::vector<std::string>& texts);

// A field of the row as the preview column of that field list name shows it.
Value ImportRowValue(const ImportRow& row, std::string_view list_name);

// Rows that agree on employee, date, rates, distribution and codes become one with their hours
// and amounts summed; the first row keeps its other values. Rows whose earnings the file gave
// merge only with rows that gave theirs.
void MergeImportRows(std::vector<ImportRow>& rows);

}  // namespace qal::transfer
