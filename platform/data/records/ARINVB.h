/*
 * Declares the in-memory row for ARINVB, the constant tables that describe it, and the per-thread
 * buffer and managers that work on it. Use ARIB and Access_ARINVB() on the same thread, because
 * the manager is bound to the calling thread's buffer.
 */
#pragma once
// Data file ARINVB (prefix ARIB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARINVBRecord {
    std::uint32_t INVOICEID = 0;
    qal::FixedString<10> JOBID;
    qal::FixedString<10> CustomerID;
    qal::FixedString<15> InvoiceNumber;
    qal::Day InvoiceDate = 0;
    qal::DecimalField<15, 2> InvoiceAmount;

    ARINVBRecord();
    ARINVBRecord(const ARINVBRecord&);
    ARINVBRecord(ARINVBRecord&&) noexcept;
    ARINVBRecord& operator=(const ARINVBRecord&);
    ARINVBRecord& operator=(ARINVBRecord&&) noexcept;
    ~ARINVBRecord();
};

extern const data::FieldDef ARINVB_fields[6];
extern const data::FileDef ARINVB_file;
extern const data::KeyDef ARINVB_keys[1];
// The 0 is a position in ARINVB_keys, so this selects KEYINVOICEID; reordering that array would
// change what the constant means.
inline constexpr data::Key ARIB_KEYINVOICEID{&ARINVB_file, 0};
extern thread_local ARINVBRecord ARIB;
data::FileManager& Access_ARINVB();
data::RelationManager& Relate_ARINVB();

}  // namespace qal
