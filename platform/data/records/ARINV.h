/*
 * Declares the ARINV record, the constant tables of its fields and keys, its per-thread buffer ARI
 * and the functions that give its managers. The two Key constants number the entries of ARINV_keys
 * and must be kept in its order.
 */
#pragma once
// Data file ARINV (prefix ARI). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARINVRecord {
    std::uint32_t INVOICEID = 0;
    qal::FixedString<10> JOBID;
    // The same type as the key field of ARCUSTRecord, so an id copied from there fits.
    qal::FixedString<10> CustomerID;
    qal::FixedString<15> InvoiceNumber;
    qal::Day InvoiceDate = 0;
    // A decimal of 15 digits with 2 after the point, as the field table also states.
    qal::DecimalField<15, 2> InvoiceAmount;
    qal::FixedString<1> Status;

    ARINVRecord();
    ARINVRecord(const ARINVRecord&);
    ARINVRecord(ARINVRecord&&) noexcept;
    ARINVRecord& operator=(const ARINVRecord&);
    ARINVRecord& operator=(ARINVRecord&&) noexcept;
    ~ARINVRecord();
};

extern const data::FieldDef ARINV_fields[7];
extern const data::FileDef ARINV_file;
extern const data::KeyDef ARINV_keys[2];
inline constexpr data::Key ARI_KEYINVOICEID{&ARINV_file, 0};
// Key 1 is on JOBID, which is also field 1; the match is by chance, as the two numbers count
// different tables.
inline constexpr data::Key ARI_KEYJOBID{&ARINV_file, 1};
extern thread_local ARINVRecord ARI;
data::FileManager& Access_ARINV();
data::RelationManager& Relate_ARINV();

}  // namespace qal
