/*
 * Declares the APINV record with its field, key and file tables, its buffer API and the functions
 * that give its managers. The buffer and the access manager exist once per thread, while the
 * tables are constants shared by the whole process.
 */
#pragma once
// Data file APINV (prefix API). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APINVRecord {
    std::uint32_t InvoiceID = 0;
    // Same type as VendorID in APVENDORRecord, so the two compare without conversion.
    std::uint32_t VendorID = 0;
    qal::FixedString<30> InvoiceNumber;
    qal::Day InvoiceDate = 0;
    qal::FixedString<1> InvoiceType;
    std::uint8_t Excluded = 0;

    APINVRecord();
    APINVRecord(const APINVRecord&);
    APINVRecord(APINVRecord&&) noexcept;
    APINVRecord& operator=(const APINVRecord&);
    APINVRecord& operator=(APINVRecord&&) noexcept;
    ~APINVRecord();
};

extern const data::FieldDef APINV_fields[6];
extern const data::FileDef APINV_file;
extern const data::KeyDef APINV_keys[1];
// Names KEYINVOICEID by its position in APINV_keys; reordering that table means renumbering here.
inline constexpr data::Key API_KEYINVOICEID{&APINV_file, 0};
extern thread_local APINVRecord API;
data::FileManager& Access_APINV();
data::RelationManager& Relate_APINV();

}  // namespace qal
