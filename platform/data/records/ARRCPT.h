/*
 * Declares the ARRCPT receipt row, its tables and its per-thread managers. The receipt number is
 * the sole key, so finding receipts by customer or date has no key constant to use.
 */
#pragma once
// Data file ARRCPT (prefix ARR). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARRCPTRecord {
    qal::FixedString<15> ReceiptNumber;
    // Starts at 0 explicitly, while the text and decimal members rely on their own default
    // constructors.
    qal::Day ReceiptDate = 0;
    qal::FixedString<10> CustomerID;
    qal::DecimalField<15, 2> Amount;

    ARRCPTRecord();
    ARRCPTRecord(const ARRCPTRecord&);
    ARRCPTRecord(ARRCPTRecord&&) noexcept;
    ARRCPTRecord& operator=(const ARRCPTRecord&);
    ARRCPTRecord& operator=(ARRCPTRecord&&) noexcept;
    ~ARRCPTRecord();
};

extern const data::FieldDef ARRCPT_fields[4];
extern const data::FileDef ARRCPT_file;
extern const data::KeyDef ARRCPT_keys[1];
// Selects entry 0 of ARRCPT_keys, the unique key on ReceiptNumber.
inline constexpr data::Key ARR_KEYRECEIPTNUMBER{&ARRCPT_file, 0};
extern thread_local ARRCPTRecord ARR;
data::FileManager& Access_ARRCPT();
data::RelationManager& Relate_ARRCPT();

}  // namespace qal
