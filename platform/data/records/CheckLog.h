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
    std::uint32_t Number1 = 0;
    std::uint32_t Number2 = 0;
};

data::FileManager& Access_CheckLog();
inline constexpr data::FieldDef CheckLog_fields[] = {
    data::field<&CheckLogRecord::CheckLogID>("CheckLogID", data::FieldType::ULong),
    data::field<&CheckLogRecord::Module>("Module", data::FieldType::Text, 2),
    data::field<&CheckLogRecord::LogDate>("LogDate", data::FieldType::Date),
    data::field<&CheckLogRecord::UserID>("UserID", data::FieldType::Text, 10),
    data::field<&CheckLogRecord::Flag>("Flag", data::FieldType::Byte),
    data::field<&CheckLogRecord::Number1>("Number1", data::FieldType::ULong),
    data::field<&CheckLogRecord::Number2>("Number2", data::FieldType::ULong),
};
inline constexpr data::KeyPart CheckLog_key0[] = {{0, false}};
inline constexpr data::KeyDef CheckLog_keys[] = {
    {"KEYCHECKLOGID", CheckLog_key0, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef CheckLog_file{
    "CheckLog", "CKL", CheckLog_fields, CheckLog_keys, data::record_ops<CheckLogRecord>(), &Access_CheckLog};
inline constexpr data::Key CKL_KEYCHECKLOGID{&CheckLog_file, 0};
inline thread_local CheckLogRecord CKL;
inline data::FileManager& Access_CheckLog() {
    thread_local data::FileManager m(CheckLog_file, &CKL, "CheckLog", "CKL");
    return m;
}
inline data::RelationManager& Relate_CheckLog() {
    return data::relate(Access_CheckLog());
}

}  // namespace qal
