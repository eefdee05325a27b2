/*
 * Declares the APBATCH record, the tables that describe it, and the way to its buffer and
 * managers. APB and the manager from Access_APBATCH belong to the calling thread, so a record
 * loaded on one thread is not seen in another's APB.
 */
#pragma once
// Data file APBATCH (prefix APB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APBATCHRecord {
    std::uint16_t BATCHID = 0;
    qal::FixedString<25> DESCRIPTION;
    qal::FixedString<3> INUSE;

    APBATCHRecord();
    APBATCHRecord(const APBATCHRecord&);
    APBATCHRecord(APBATCHRecord&&) noexcept;
    APBATCHRecord& operator=(const APBATCHRecord&);
    APBATCHRecord& operator=(APBATCHRecord&&) noexcept;
    ~APBATCHRecord();
};

// Without extern a const table would be private to each unit; the size given here must equal the
// one in the definition.
extern const data::FieldDef APBATCH_fields[3];
extern const data::FileDef APBATCH_file;
extern const data::KeyDef APBATCH_keys[1];
// The 0 is a position in APBATCH_keys, not a field number.
inline constexpr data::Key APB_KEYBATCHID{&APBATCH_file, 0};
extern thread_local APBATCHRecord APB;
data::FileManager& Access_APBATCH();
data::RelationManager& Relate_APBATCH();

}  // namespace qal
