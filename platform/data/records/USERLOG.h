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
};

data::FileManager& Access_USERLOG();
inline constexpr data::FieldDef USERLOG_fields[] = {
    data::field<&USERLOGRecord::Date>("Date", data::FieldType::Date),
    data::field<&USERLOGRecord::Time>("Time", data::FieldType::Time),
    data::field<&USERLOGRecord::LogID>("LogID", data::FieldType::ULong),
    data::field<&USERLOGRecord::UserID>("UserID", data::FieldType::Text, 3),
    data::field<&USERLOGRecord::Area>("Area", data::FieldType::Text, 40),
    data::field<&USERLOGRecord::Action>("Action", data::FieldType::Text, 100),
};
inline constexpr data::KeyPart USERLOG_key0[] = {{2, false}};
inline constexpr data::KeyDef USERLOG_keys[] = {
    {"KEYLOGID", USERLOG_key0, data::kAutoNumber | data::kUnique},
};
inline constexpr data::FileDef USERLOG_file{
    "USERLOG", "USL", USERLOG_fields, USERLOG_keys, data::record_ops<USERLOGRecord>(), &Access_USERLOG};
inline constexpr data::Key USL_KEYLOGID{&USERLOG_file, 0};
inline thread_local USERLOGRecord USL;
inline data::FileManager& Access_USERLOG() {
    thread_local data::FileManager m(USERLOG_file, &USL, "USERLOG", "USL");
    return m;
}
inline data::RelationManager& Relate_USERLOG() {
    return data::relate(Access_USERLOG());
}

}  // namespace qal
