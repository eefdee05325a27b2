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

struct JCEXCEPTRecord {
    std::uint32_t RECORDID = 0;
    qal::FixedString<10> JOBID;
    qal::FixedString<30> Craft;
    qal::FixedString<30> Explanation;
};

data::FileManager& Access_JCEXCEPT();
inline constexpr data::FieldDef JCEXCEPT_fields[] = {
    data::field<&JCEXCEPTRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&JCEXCEPTRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&JCEXCEPTRecord::Craft>("Craft", data::FieldType::Text, 30),
    data::field<&JCEXCEPTRecord::Explanation>("Explanation", data::FieldType::Text, 30),
};
inline constexpr data::KeyPart JCEXCEPT_key0[] = {{0, false}};
inline constexpr data::KeyPart JCEXCEPT_key1[] = {{1, false}};
inline constexpr data::KeyDef JCEXCEPT_keys[] = {
    {"KEYRECORDID", JCEXCEPT_key0, data::kUnique | data::kAutoNumber},
    {"KEYJOBID", JCEXCEPT_key1, data::kDuplicates},
};
inline constexpr data::FileDef JCEXCEPT_file{
    "JCEXCEPT", "JCE", JCEXCEPT_fields, JCEXCEPT_keys, data::record_ops<JCEXCEPTRecord>(), &Access_JCEXCEPT};
inline constexpr data::Key JCE_KEYRECORDID{&JCEXCEPT_file, 0};
inline constexpr data::Key JCE_KEYJOBID{&JCEXCEPT_file, 1};
inline thread_local JCEXCEPTRecord JCE;
inline data::FileManager& Access_JCEXCEPT() {
    thread_local data::FileManager m(JCEXCEPT_file, &JCE, "JCEXCEPT", "JCE");
    return m;
}
inline data::RelationManager& Relate_JCEXCEPT() {
    return data::relate(Access_JCEXCEPT());
}

}  // namespace qal
