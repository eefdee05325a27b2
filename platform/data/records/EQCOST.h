/*
 * Declares the EQCOST row, its field and key tables, and the thread's way in to the file.
 * Access_EQCOST binds its manager to the calling thread's EQC, and Relate_EQCOST builds on that
 * same manager, so both work over one buffer.
 */
#pragma once
// Data file EQCOST (prefix EQC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EQCOSTRecord {
    qal::FixedString<20> RecordID;
    // A single-character code held as fixed text, matching the width of 1 in EQCOST_fields.
    qal::FixedString<1> ChargeType;

    EQCOSTRecord();
    EQCOSTRecord(const EQCOSTRecord&);
    EQCOSTRecord(EQCOSTRecord&&) noexcept;
    EQCOSTRecord& operator=(const EQCOSTRecord&);
    EQCOSTRecord& operator=(EQCOSTRecord&&) noexcept;
    ~EQCOSTRecord();
};

extern const data::FieldDef EQCOST_fields[2];
extern const data::FileDef EQCOST_file;
extern const data::KeyDef EQCOST_keys[1];
inline constexpr data::Key EQC_KEYRECORDID{&EQCOST_file, 0};
extern thread_local EQCOSTRecord EQC;
data::FileManager& Access_EQCOST();
data::RelationManager& Relate_EQCOST();

}  // namespace qal
