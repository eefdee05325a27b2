/*
 * Describes one DROPLIST row in memory and the handles through which callers reach the file. Each
 * thread has its own row buffer, DPL, and Access_DROPLIST returns the manager bound to that
 * buffer. The key constants pair the file definition with a position in its key table.
 */
#pragma once
// Data file DROPLIST (prefix DPL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct DROPLISTRecord {
    qal::FixedString<50> STRINGVAL;
    qal::FixedString<40> FIELDNAME;
    std::int32_t Color = 0;
    std::uint32_t RECORDID = 0;

    DROPLISTRecord();
    DROPLISTRecord(const DROPLISTRecord&);
    DROPLISTRecord(DROPLISTRecord&&) noexcept;
    DROPLISTRecord& operator=(const DROPLISTRecord&);
    DROPLISTRecord& operator=(DROPLISTRecord&&) noexcept;
    ~DROPLISTRecord();
};

extern const data::FieldDef DROPLIST_fields[4];
extern const data::FileDef DROPLIST_file;
extern const data::KeyDef DROPLIST_keys[3];
// The number is an index into DROPLIST_keys: 2 selects KEYFIELDVALUE, the key on FIELDNAME plus
// STRINGVAL.
inline constexpr data::Key DPL_KEYRECORDID{&DROPLIST_file, 0};
inline constexpr data::Key DPL_KEYFIELDNAME{&DROPLIST_file, 1};
inline constexpr data::Key DPL_KEYFIELDVALUE{&DROPLIST_file, 2};
extern thread_local DROPLISTRecord DPL;
data::FileManager& Access_DROPLIST();
data::RelationManager& Relate_DROPLIST();

}  // namespace qal
