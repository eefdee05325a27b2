/*
 * Declares the row that ties an INVOICEID to a ReceiptNumber with an Amount, along with its
 * tables, keys and per-thread managers. A row can be reached by its own RECORDID or through its
 * invoice; no key covers ReceiptNumber.
 */
#pragma once
// Data file ARINVREC (prefix ARIR). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARINVRECRecord {
    std::uint32_t RECORDID = 0;
    std::uint32_t INVOICEID = 0;
    qal::FixedString<15> ReceiptNumber;
    qal::DecimalField<15, 2> Amount;

    ARINVRECRecord();
    ARINVRECRecord(const ARINVRECRecord&);
    ARINVRECRecord(ARINVRECRecord&&) noexcept;
    ARINVRECRecord& operator=(const ARINVRECRecord&);
    ARINVRECRecord& operator=(ARINVRECRecord&&) noexcept;
    ~ARINVRECRecord();
};

extern const data::FieldDef ARINVREC_fields[4];
extern const data::FileDef ARINVREC_file;
extern const data::KeyDef ARINVREC_keys[2];
inline constexpr data::Key ARIR_KEYRECORDID{&ARINVREC_file, 0};
// The 1 picks the second entry of ARINVREC_keys and is not a field index, although INVOICEID also
// happens to be field 1.
inline constexpr data::Key ARIR_KEYINVOICEID{&ARINVREC_file, 1};
extern thread_local ARINVRECRecord ARIR;
data::FileManager& Access_ARINVREC();
data::RelationManager& Relate_ARINVREC();

}  // namespace qal
