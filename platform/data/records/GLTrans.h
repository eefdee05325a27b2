/*
 * Defines the GLTrans row and declares the tables that describe it, with five keys for reaching
 * rows by record, journal, check, employee or PRTransID. Access_GLTrans returns a manager tied to
 * the calling thread's GLT, and Relate_GLTrans passes that same manager on to the relation layer.
 * Values in GLT therefore belong to one thread.
 */
#pragma once
// Data file GLTrans (prefix GLT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The links to other data (EmployeeID, PRTransID, SourceInvoiceID, VendorID) are plain numbers
// starting at 0; nothing in the struct checks that they refer to an existing row.
struct GLTransRecord {
    std::uint32_t RecordID = 0;
    qal::DecimalField<7, 0> JournalNo;
    std::uint16_t FiscalPeriod = 0;
    qal::Day Date = 0;
    qal::FixedString<12> Account;
    qal::DecimalField<15, 2> Amount;
    qal::FixedString<60> Description;
    std::uint32_t EmployeeID = 0;
    qal::FixedString<15> CheckNo;
    std::uint32_t PRTransID = 0;
    qal::FixedString<10> JobID;
    qal::FixedString<14> CostCode;
    std::uint8_t SourceKind = 0;
    std::uint32_t SourceInvoiceID = 0;
    std::uint32_t VendorID = 0;
    // Stored as a signed 32-bit value, matching FieldType::Long in the field table, unlike the
    // one-byte SourceKind.
    std::int32_t Excluded = 0;

    GLTransRecord();
    GLTransRecord(const GLTransRecord&);
    GLTransRecord(GLTransRecord&&) noexcept;
    GLTransRecord& operator=(const GLTransRecord&);
    GLTransRecord& operator=(GLTransRecord&&) noexcept;
    ~GLTransRecord();
};

extern const data::FieldDef GLTrans_fields[16];
extern const data::FileDef GLTrans_file;
extern const data::KeyDef GLTrans_keys[5];
// These hold key positions, which differ from field indexes: GLT_KEYCHECKNO is key 2, whose single
// part is field 8.
inline constexpr data::Key GLT_KEYRECORDID{&GLTrans_file, 0};
inline constexpr data::Key GLT_KEYJOURNALNO{&GLTrans_file, 1};
inline constexpr data::Key GLT_KEYCHECKNO{&GLTrans_file, 2};
inline constexpr data::Key GLT_KEYEMPLOYEEID{&GLTrans_file, 3};
inline constexpr data::Key GLT_KEYPRTRANSID{&GLTrans_file, 4};
extern thread_local GLTransRecord GLT;
data::FileManager& Access_GLTrans();
data::RelationManager& Relate_GLTrans();

}  // namespace qal
