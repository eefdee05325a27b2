/*
 * Describes a record of dollars and hours per employee, year and time-off id, and declares its
 * per-thread buffer, tables and managers.
 */
#pragma once
// Data file PRPRIORTO (prefix PRPTO). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPRIORTORecord {
    std::uint16_t EARNINGSYEAR = 0;
    std::uint32_t EMPLOYEEID = 0;
    std::uint32_t TIMEOFFID = 0;
    // Both totals are decimal fields with the same 15 and 2 as their table entries, not binary
    // doubles.
    qal::DecimalField<15, 2> YTDDOLLARS;
    qal::DecimalField<15, 2> YTDHOURS;

    PRPRIORTORecord();
    PRPRIORTORecord(const PRPRIORTORecord&);
    PRPRIORTORecord(PRPRIORTORecord&&) noexcept;
    PRPRIORTORecord& operator=(const PRPRIORTORecord&);
    PRPRIORTORecord& operator=(PRPRIORTORecord&&) noexcept;
    ~PRPRIORTORecord();
};

extern const data::FieldDef PRPRIORTO_fields[5];
extern const data::FileDef PRPRIORTO_file;
extern const data::KeyDef PRPRIORTO_keys[1];
// The one key of this file, at position 0; it has no unique key by which to address a single
// record.
inline constexpr data::Key PRPTO_KEYEMPLOYEEYEARTIMEOFFID{&PRPRIORTO_file, 0};
extern thread_local PRPRIORTORecord PRPTO;
data::FileManager& Access_PRPRIORTO();
data::RelationManager& Relate_PRPRIORTO();

}  // namespace qal
