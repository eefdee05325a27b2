#pragma once
// Data file PRTimHdJ (prefix PRTHJ). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTimHdJRecord {
    qal::FixedString<10> BATCHID;
    qal::Day ENDDATE = 0;
    qal::FixedString<10> JobID;
    std::uint32_t JOBTIMESHEETID = 0;
    qal::Day LastTimesheetDate = 0;
    std::uint32_t RECORDID = 0;
};

data::FileManager& Access_PRTimHdJ();
inline constexpr data::FieldDef PRTimHdJ_fields[] = {
    data::field<&PRTimHdJRecord::BATCHID>("BATCHID", data::FieldType::Text, 10),
    data::field<&PRTimHdJRecord::ENDDATE>("ENDDATE", data::FieldType::Date),
    data::field<&PRTimHdJRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&PRTimHdJRecord::JOBTIMESHEETID>("JOBTIMESHEETID", data::FieldType::ULong),
    data::field<&PRTimHdJRecord::LastTimesheetDate>("LastTimesheetDate", data::FieldType::Date),
    data::field<&PRTimHdJRecord::RECORDID>("RECORDID", data::FieldType::ULong),
};
inline constexpr data::KeyPart PRTimHdJ_key0[] = {{5, false}};
inline constexpr data::KeyPart PRTimHdJ_key1[] = {{0, false}};
inline constexpr data::KeyPart PRTimHdJ_key2[] = {{0, false}, {2, false}};
inline constexpr data::KeyPart PRTimHdJ_key3[] = {{3, false}};
inline constexpr data::KeyDef PRTimHdJ_keys[] = {
    {"KEYRECORDID", PRTimHdJ_key0, data::kUnique | data::kAutoNumber},
    {"KEYBATCHID", PRTimHdJ_key1, data::kDuplicates},
    {"KEYBATCHJOB", PRTimHdJ_key2, data::kDuplicates},
    {"KEYJOBTIMESHEETID", PRTimHdJ_key3, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef PRTimHdJ_file{
    "PRTimHdJ",      "PRTHJ", PRTimHdJ_fields, PRTimHdJ_keys, data::record_ops<PRTimHdJRecord>(),
    &Access_PRTimHdJ};
inline constexpr data::Key PRTHJ_KEYRECORDID{&PRTimHdJ_file, 0};
inline constexpr data::Key PRTHJ_KEYBATCHID{&PRTimHdJ_file, 1};
inline constexpr data::Key PRTHJ_KEYBATCHJOB{&PRTimHdJ_file, 2};
inline constexpr data::Key PRTHJ_KEYJOBTIMESHEETID{&PRTimHdJ_file, 3};
inline thread_local PRTimHdJRecord PRTHJ;
inline data::FileManager& Access_PRTimHdJ() {
    thread_local data::FileManager m(PRTimHdJ_file, &PRTHJ, "PRTimHdJ", "PRTHJ");
    return m;
}
inline data::RelationManager& Relate_PRTimHdJ() {
    return data::relate(Access_PRTimHdJ());
}

}  // namespace qal
