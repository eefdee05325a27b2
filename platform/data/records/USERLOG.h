#pragma once
// Data file USERLOG (prefix USL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct USERLOGRecord {
    qal::Day Date = 0;
    qal::Time Time = 0;
    std::uint32_t LogID = 0;
    qal::FixedString<3> UserID;
    qal::FixedString<40> Area;
    qal::FixedString<100> Action;

    USERLOGRecord();
    USERLOGRecord(const USERLOGRecord&);
    USERLOGRecord(USERLOGRecord&&) noexcept;
    USERLOGRecord& operator=(const USERLOGRecord&);
    USERLOGRecord& operator=(USERLOGRecord&&) noexcept;
    ~USERLOGRecord();
};

extern const data::FieldDef USERLOG_fields[6];
extern const data::FileDef USERLOG_file;
extern const data::KeyDef USERLOG_keys[1];
inline constexpr data::Key USL_KEYLOGID{&USERLOG_file, 0};
extern thread_local USERLOGRecord USL;
data::FileManager& Access_USERLOG();
data::RelationManager& Relate_USERLOG();

}  // namespace qal
