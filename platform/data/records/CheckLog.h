/*
 * Declares the CheckLog row, its tables and its per-thread managers. A row records a module, date
 * and user with a flag and two numbers, and its unique CheckLogID is the one key.
 */
#pragma once
// Data file CheckLog (prefix CKL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct CheckLogRecord {
    std::uint32_t CheckLogID = 0;
    qal::FixedString<2> Module;
    qal::Day LogDate = 0;
    qal::FixedString<10> UserID;
    std::uint8_t Flag = 0;
    // Number1 and Number2 are unsigned, so a negative value assigned to either wraps to a large
    // positive one.
    std::uint32_t Number1 = 0;
    std::uint32_t Number2 = 0;

    CheckLogRecord();
    CheckLogRecord(const CheckLogRecord&);
    CheckLogRecord(CheckLogRecord&&) noexcept;
    CheckLogRecord& operator=(const CheckLogRecord&);
    CheckLogRecord& operator=(CheckLogRecord&&) noexcept;
    ~CheckLogRecord();
};

extern const data::FieldDef CheckLog_fields[7];
extern const data::FileDef CheckLog_file;
extern const data::KeyDef CheckLog_keys[1];
// Entry 0 of CheckLog_keys; its position must follow that array if keys are added ahead of it.
inline constexpr data::Key CKL_KEYCHECKLOGID{&CheckLog_file, 0};
extern thread_local CheckLogRecord CKL;
data::FileManager& Access_CheckLog();
data::RelationManager& Relate_CheckLog();

}  // namespace qal
