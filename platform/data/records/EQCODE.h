/*
 * Gives the shape of an EQCODE row, two text fields, along with the tables that describe it. EQD
 * is a separate buffer in each thread, and the manager and relation manager returned by the two
 * functions belong to the calling thread's copy of the file.
 */
#pragma once
// Data file EQCODE (prefix EQD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EQCODERecord {
    qal::FixedString<10> CategoryID;
    qal::FixedString<30> Description;

    EQCODERecord();
    EQCODERecord(const EQCODERecord&);
    EQCODERecord(EQCODERecord&&) noexcept;
    EQCODERecord& operator=(const EQCODERecord&);
    EQCODERecord& operator=(EQCODERecord&&) noexcept;
    ~EQCODERecord();
};

extern const data::FieldDef EQCODE_fields[2];
extern const data::FileDef EQCODE_file;
extern const data::KeyDef EQCODE_keys[1];
// Position 0 in EQCODE_keys. Reordering that table would silently change which key this constant
// selects.
inline constexpr data::Key EQD_KEYCATEGORYID{&EQCODE_file, 0};
extern thread_local EQCODERecord EQD;
data::FileManager& Access_EQCODE();
data::RelationManager& Relate_EQCODE();

}  // namespace qal
