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

struct MemLimitRecord {
    std::uint32_t LimitID = 0;
    qal::FixedString<10> UserID;
    qal::FixedString<12> LimitsFile;
    qal::FixedString<30> ReportName;
    qal::FixedString<40> ReportTitle;
    std::uint32_t RecordID = 0;
};

data::FileManager& Access_MemLimit();
inline constexpr data::FieldDef MemLimit_fields[] = {
    data::field<&MemLimitRecord::LimitID>("LimitID", data::FieldType::ULong),
    data::field<&MemLimitRecord::UserID>("UserID", data::FieldType::Text, 10),
    data::field<&MemLimitRecord::LimitsFile>("LimitsFile", data::FieldType::Text, 12),
    data::field<&MemLimitRecord::ReportName>("ReportName", data::FieldType::Text, 30),
    data::field<&MemLimitRecord::ReportTitle>("ReportTitle", data::FieldType::Text, 40),
    data::field<&MemLimitRecord::RecordID>("RecordID", data::FieldType::ULong),
};
inline constexpr data::KeyPart MemLimit_key0[] = {{5, false}};
inline constexpr data::KeyPart MemLimit_key1[] = {{2, false}, {0, false}, {1, false}};
inline constexpr data::KeyDef MemLimit_keys[] = {
    {"KEYRECORDID", MemLimit_key0, data::kUnique | data::kAutoNumber},
    {"KEYLIMIT", MemLimit_key1, data::kDuplicates},
};
inline constexpr data::FileDef MemLimit_file{
    "MemLimit", "ML", MemLimit_fields, MemLimit_keys, data::record_ops<MemLimitRecord>(), &Access_MemLimit};
inline constexpr data::Key ML_KEYRECORDID{&MemLimit_file, 0};
inline constexpr data::Key ML_KEYLIMIT{&MemLimit_file, 1};
inline thread_local MemLimitRecord ML;
inline data::FileManager& Access_MemLimit() {
    thread_local data::FileManager m(MemLimit_file, &ML, "MemLimit", "ML");
    return m;
}
inline data::RelationManager& Relate_MemLimit() {
    return data::relate(Access_MemLimit());
}

}  // namespace qal
