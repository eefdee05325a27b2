#pragma once
// Data file JCMANAGER (prefix JCM). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCMANAGERRecord {
    std::uint32_t RECORDID = 0;
    qal::FixedString<10> JOBID;
    std::uint32_t EmployeeID = 0;
};

data::FileManager& Access_JCMANAGER();
inline constexpr data::FieldDef JCMANAGER_fields[] = {
    data::field<&JCMANAGERRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&JCMANAGERRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&JCMANAGERRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
};
inline constexpr data::KeyPart JCMANAGER_key0[] = {{0, false}};
inline constexpr data::KeyPart JCMANAGER_key1[] = {{1, false}, {2, false}};
inline constexpr data::KeyDef JCMANAGER_keys[] = {
    {"KEYRECORDID", JCMANAGER_key0, data::kUnique | data::kAutoNumber},
    {"KEYJOBID", JCMANAGER_key1, data::kDuplicates},
};
inline constexpr data::FileDef JCMANAGER_file{
    "JCMANAGER",      "JCM", JCMANAGER_fields, JCMANAGER_keys, data::record_ops<JCMANAGERRecord>(),
    &Access_JCMANAGER};
inline constexpr data::Key JCM_KEYRECORDID{&JCMANAGER_file, 0};
inline constexpr data::Key JCM_KEYJOBID{&JCMANAGER_file, 1};
inline thread_local JCMANAGERRecord JCM;
inline data::FileManager& Access_JCMANAGER() {
    thread_local data::FileManager m(JCMANAGER_file, &JCM, "JCMANAGER", "JCM");
    return m;
}
inline data::RelationManager& Relate_JCMANAGER() {
    return data::relate(Access_JCMANAGER());
}

}  // namespace qal
