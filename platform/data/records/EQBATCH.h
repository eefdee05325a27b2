/*
 * Declares the EQBATCH row layout, its lookup tables and the per-thread access points. A caller
 * works with the EQB buffer of its own thread and the manager that Access_EQBATCH binds to it.
 * EQB_KEYBATCHID names the only key.
 */
#pragma once
// Data file EQBATCH (prefix EQB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EQBATCHRecord {
    qal::FixedString<25> DESCRIPTION;
    // Unsigned 16-bit, so values run from 0 to 65535, and a new record starts at 0.
    std::uint16_t BATCHID = 0;

    EQBATCHRecord();
    EQBATCHRecord(const EQBATCHRecord&);
    EQBATCHRecord(EQBATCHRecord&&) noexcept;
    EQBATCHRecord& operator=(const EQBATCHRecord&);
    EQBATCHRecord& operator=(EQBATCHRecord&&) noexcept;
    ~EQBATCHRecord();
};

extern const data::FieldDef EQBATCH_fields[2];
extern const data::FileDef EQBATCH_file;
extern const data::KeyDef EQBATCH_keys[1];
inline constexpr data::Key EQB_KEYBATCHID{&EQBATCH_file, 0};
extern thread_local EQBATCHRecord EQB;
data::FileManager& Access_EQBATCH();
data::RelationManager& Relate_EQBATCH();

}  // namespace qal
