/*
 * Associates a limit ID with a user, a limits file and a report name and title, and offers lookup
 * by record number or by file, limit and user.
 */
#pragma once
// Data file MemLimit (prefix ML). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Both ID numbers start at 0 in a new record.
struct MemLimitRecord {
    std::uint32_t LimitID = 0;
    qal::FixedString<10> UserID;
    qal::FixedString<12> LimitsFile;
    qal::FixedString<30> ReportName;
    qal::FixedString<40> ReportTitle;
    std::uint32_t RecordID = 0;

    MemLimitRecord();
    MemLimitRecord(const MemLimitRecord&);
    MemLimitRecord(MemLimitRecord&&) noexcept;
    MemLimitRecord& operator=(const MemLimitRecord&);
    MemLimitRecord& operator=(MemLimitRecord&&) noexcept;
    ~MemLimitRecord();
};

extern const data::FieldDef MemLimit_fields[6];
extern const data::FileDef MemLimit_file;
extern const data::KeyDef MemLimit_keys[2];
inline constexpr data::Key ML_KEYRECORDID{&MemLimit_file, 0};
// Position 1 is the three-part key. It begins with LimitsFile, although LimitID is the first
// member of the struct.
inline constexpr data::Key ML_KEYLIMIT{&MemLimit_file, 1};
// Only the declaration is here; each thread's object is created from the definition in the source
// file.
extern thread_local MemLimitRecord ML;
data::FileManager& Access_MemLimit();
data::RelationManager& Relate_MemLimit();

}  // namespace qal
