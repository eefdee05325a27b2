/*
 * Gives a small record its in-memory form, its constant file description and its per-thread access
 * points. A caller works with the fields in PRCT, while the manager from Access_PRCTable holds the
 * address of that same buffer.
 */
#pragma once
// Data file PRCTable (prefix PRCT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRCTableRecord {
    qal::FixedString<40> Description;
    qal::FixedString<5> TableID;
    // The defaulted constructor is defined in the .cpp and so counts as user-provided:
    // PRCTableRecord{} does not zero the object first, and without this initializer the number
    // would be indeterminate.
    std::uint32_t RECORDID = 0;

    PRCTableRecord();
    PRCTableRecord(const PRCTableRecord&);
    PRCTableRecord(PRCTableRecord&&) noexcept;
    PRCTableRecord& operator=(const PRCTableRecord&);
    PRCTableRecord& operator=(PRCTableRecord&&) noexcept;
    ~PRCTableRecord();
};

extern const data::FieldDef PRCTable_fields[3];
extern const data::FileDef PRCTable_file;
extern const data::KeyDef PRCTable_keys[2];
inline constexpr data::Key PRCT_KEYRECORDID{&PRCTable_file, 0};
inline constexpr data::Key PRCT_KEYTABLEID{&PRCTable_file, 1};
extern thread_local PRCTableRecord PRCT;
data::FileManager& Access_PRCTable();
data::RelationManager& Relate_PRCTable();

}  // namespace qal
