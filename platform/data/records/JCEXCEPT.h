/*
 * Declares the JCEXCEPT row, which records a craft and an explanation against a job, with its
 * keys, per-thread buffer JCE and accessors.
 */
#pragma once
// Data file JCEXCEPT (prefix JCE). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// RECORDID starts at 0 in a new record; the key on it is the one flagged for automatic numbering.
struct JCEXCEPTRecord {
    std::uint32_t RECORDID = 0;
    qal::FixedString<10> JOBID;
    qal::FixedString<30> Craft;
    qal::FixedString<30> Explanation;

    JCEXCEPTRecord();
    JCEXCEPTRecord(const JCEXCEPTRecord&);
    JCEXCEPTRecord(JCEXCEPTRecord&&) noexcept;
    JCEXCEPTRecord& operator=(const JCEXCEPTRecord&);
    JCEXCEPTRecord& operator=(JCEXCEPTRecord&&) noexcept;
    ~JCEXCEPTRecord();
};

// The bound of 4 is repeated in the source file, so adding a field means changing both along with
// the struct.
extern const data::FieldDef JCEXCEPT_fields[4];
extern const data::FileDef JCEXCEPT_file;
extern const data::KeyDef JCEXCEPT_keys[2];
inline constexpr data::Key JCE_KEYRECORDID{&JCEXCEPT_file, 0};
inline constexpr data::Key JCE_KEYJOBID{&JCEXCEPT_file, 1};
extern thread_local JCEXCEPTRecord JCE;
data::FileManager& Access_JCEXCEPT();
data::RelationManager& Relate_JCEXCEPT();

}  // namespace qal
