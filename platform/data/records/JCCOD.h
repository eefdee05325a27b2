/*
 * Declares the JCCOD row, which ties a COID to a cost code, with its two keys, per-thread buffer
 * and accessors.
 */
#pragma once
// Data file JCCOD (prefix JCCOD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// COID has the same type as COID in JCCOHRecord, and both files have a key on it, so rows of the
// two can be matched by that number.
struct JCCODRecord {
    std::int32_t CODID = 0;
    std::int32_t COID = 0;
    qal::FixedString<14> CostCode;

    JCCODRecord();
    JCCODRecord(const JCCODRecord&);
    JCCODRecord(JCCODRecord&&) noexcept;
    JCCODRecord& operator=(const JCCODRecord&);
    JCCODRecord& operator=(JCCODRecord&&) noexcept;
    ~JCCODRecord();
};

extern const data::FieldDef JCCOD_fields[3];
extern const data::FileDef JCCOD_file;
extern const data::KeyDef JCCOD_keys[2];
// Key 0 is CODID and key 1 is COID, in step with the rows of JCCOD_keys.
inline constexpr data::Key JCCOD_KEYCODID{&JCCOD_file, 0};
inline constexpr data::Key JCCOD_KEYCOID{&JCCOD_file, 1};
extern thread_local JCCODRecord JCCOD;
data::FileManager& Access_JCCOD();
data::RelationManager& Relate_JCCOD();

}  // namespace qal
