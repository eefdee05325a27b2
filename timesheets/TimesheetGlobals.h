#pragma once
// Values the payroll processing window shares with the forms it opens. Each exists once per
// process and is set immediately before the procedure that reads it runs.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

// The batch window's and the timesheet form's own event: move the window onto the visible desktop
// once it is open.
inline constexpr int kVisibleOnDesktopEvent = 1450;

// A batch a command marked in use before opening a form; the window clears the mark at its next
// event.
inline std::uint16_t HeldBatchID = 0;
// Set after an entry was added or deleted: the window reloads its batch list at its next event.
inline std::uint8_t RefreshBatchList = 0;
// Copy of the company's "ignore default certified craft" option, made when the window opens.
inline std::uint8_t ForceCertifiedDefaults = 0;
// Height of the window that wrote it last: the standard-deductions window aligns itself by it.
inline std::uint16_t BatchWindowHeight = 0;
inline FixedString<10> LastJobID;
inline FixedString<24> LastJobCostCode;
// Pay period end proposed for new timesheets; 0 none yet.
inline Day PayPeriodEndDate = 0;
// Kind of void chosen ("V", "R", "S"; blank cancelled), and the answer of the handcheck
// conversion question (1 confirmed).
inline FixedString<1> VoidKind;
inline std::uint8_t ConvertConfirmed = 0;
// Which tab the payroll processing window opens on: 2 Handchecks, 3 Voids, else the first.
inline std::int32_t MENUPASS = 0;
// Ids of every batch but the one the batch form changes, for its check of a changed id.
inline std::vector<std::uint16_t> OtherBatchIDs;

struct EmployeeNameRow {
    FixedString<50> FullName;
    std::uint32_t EmployeeID = 0;
    FixedString<20> FirstName;
    FixedString<20> Middle;
    FixedString<20> LastName;
};
// The active employees and a blank row, by last, first and middle name: the timesheet form's
// employee drop list.
inline Queue<EmployeeNameRow> EmployeeNameList;

// The batch number as the headers hold it: decimal digits, left-aligned ("7", never "0007").
inline std::string BatchText(std::uint32_t batch) {
    return std::to_string(batch);
}

// A header's batch text read as a number; text that is not a number reads as 0.
std::uint32_t BatchNumber(std::string_view text);

// Every timesheet header of the batch (any type), in the order of its key, with its row; the
// PRTimHd buffer is left as it was.
struct BatchTimesheet {
    std::int64_t row;
    PRTimHdRecord header;
};
std::vector<BatchTimesheet> TimesheetsOfBatch(std::uint32_t batch);

// The employee into the PREmp buffer; false (a blank record with that id) when there is none.
bool FetchEmployee(std::uint32_t id);

// The employees of the ids (repeats and 0 allowed), read once each: a few by their key, many in one
// walk of the employee file over their range, with only the fields named (the others clear). Ids
// not on file are absent; none when a read failed (the error state says why). The PREmp buffer is
// left as it was.
using EmployeesRead = std::map<std::uint32_t, PREmpRecord>;
std::optional<EmployeesRead> ReadEmployees(std::vector<std::uint32_t> ids,
                                           std::initializer_list<std::string_view> fields);

// Employees of every timesheet of the batch and of the lines of its job timesheet headers.
std::vector<std::uint32_t> BatchEmployees(std::uint32_t batch);

}  // namespace qal::timesheets
