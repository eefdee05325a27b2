/*
 * Declares the JCCOH row, a change order belonging to a job, with keys on COID and JobID, the
 * per-thread buffer JCCOH and the accessors.
 */
#pragma once
// Data file JCCOH (prefix JCCOH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The struct holds no list of cost codes; JCCODRecord carries a COID and a CostCode, one pair per
// row.
struct JCCOHRecord {
    std::int32_t COID = 0;
    qal::FixedString<10> JobID;
    qal::FixedString<10> ChangeOrder;
    qal::FixedString<60> Description;

    JCCOHRecord();
    JCCOHRecord(const JCCOHRecord&);
    JCCOHRecord(JCCOHRecord&&) noexcept;
    JCCOHRecord& operator=(const JCCOHRecord&);
    JCCOHRecord& operator=(JCCOHRecord&&) noexcept;
    ~JCCOHRecord();
};

extern const data::FieldDef JCCOH_fields[4];
extern const data::FileDef JCCOH_file;
extern const data::KeyDef JCCOH_keys[2];
// The file's address and the key position travel together, so a Key value also tells which file it
// belongs to.
inline constexpr data::Key JCCOH_KEYCOID{&JCCOH_file, 0};
inline constexpr data::Key JCCOH_KEYJOBID{&JCCOH_file, 1};
extern thread_local JCCOHRecord JCCOH;
data::FileManager& Access_JCCOH();
data::RelationManager& Relate_JCCOH();

}  // namespace qal
