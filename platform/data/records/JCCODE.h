/*
 * Declares the JCCODE row, a cost code with its description, plus one key, the per-thread buffer
 * JCD and the accessors.
 */
#pragma once
// Data file JCCODE (prefix JCD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The 14-character CostCode has the same size as the cost code members in GLTransRecord,
// JCCODRecord and JCCOSTRecord; changing it here alone would make them differ.
struct JCCODERecord {
    qal::FixedString<14> CostCode;
    qal::FixedString<60> Description;

    JCCODERecord();
    JCCODERecord(const JCCODERecord&);
    JCCODERecord(JCCODERecord&&) noexcept;
    JCCODERecord& operator=(const JCCODERecord&);
    JCCODERecord& operator=(JCCODERecord&&) noexcept;
    ~JCCODERecord();
};

extern const data::FieldDef JCCODE_fields[2];
extern const data::FileDef JCCODE_file;
extern const data::KeyDef JCCODE_keys[1];
inline constexpr data::Key JCD_KEYCOSTCODE{&JCCODE_file, 0};
extern thread_local JCCODERecord JCD;
// Returns the calling thread's manager, so the reference should be fetched again in each thread
// and not passed between threads.
data::FileManager& Access_JCCODE();
data::RelationManager& Relate_JCCODE();

}  // namespace qal
