#pragma once
// What the import windows, their definition forms and their small windows share. Everything here
// belongs to the thread of the window that uses it, so two imports on two threads never mix
// their errors, layouts or over-budget lists.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::transfer {

// One rejected record of an import: the record number as the importer counts its records, and
// the reason.
struct ErrQueRow {
    std::uint32_t EQRECORD = 0;
    FixedString<200> EQDESCRIPTION;
};

// A row of a definition's layout list.
struct ImportFieldRow {
    std::uint8_t FieldNumber = 0;
    FixedString<2> Column;
    FixedString<30> Contents;
    std::uint8_t Length = 0;
    std::uint8_t StartPosition = 0;
    FixedString<1> Code;
};

// A job cost code the imported time pushes over its budget.
struct OverBudgetRow {
    FixedString<10> JOBID;
    FixedString<50> JOBNAME;
    FixedString<14> COSTCODE;
    FixedString<50> COSTCODEDESC;
    DecimalField<15, 2> CURRENTBUDGET;
    DecimalField<15, 2> COSTTODATE;
    DecimalField<15, 2> TOTALTHISBATCH;
    long Background = -1;  // every column's normal background
};

struct TransferModuleState {
    std::vector<ErrQueRow> ErrQue;
    std::uint8_t ErrQueFinish = 0;  // 1 Finish, 0 Undo
    std::vector<ImportFieldRow> ImportFieldQueue;
    std::vector<std::string> ImportFieldNameQueue;
    // The second layout of a handcheck definition (its detail lines) and its pick list.
    std::vector<ImportFieldRow> ImportDetailFieldQueue;
    std::vector<std::string> ImportDetailFieldNameQueue;
    // The layout item editor's task: 'I' add, 'C' change the row at ItemPosition (1-based).
    char ItemAction = 0;
    std::uint8_t NewFieldNumber = 0;
    std::size_t ItemPosition = 0;
    Day ImportPeriodEndDate = 0;
    std::vector<OverBudgetRow> OverBudgetQueue;
};

TransferModuleState& TransferModule();
void ResetTransferModule();

// Adds one entry to the thread's import error list.
void AddImportError(std::uint32_t record, std::string_view text);

}  // namespace qal::transfer
