#pragma once
// Data file JCCODE (prefix JCD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCCODERecord {
    qal::FixedString<14> CostCode;
    qal::FixedString<60> Description;
};

data::FileManager& Access_JCCODE();
inline constexpr data::FieldDef JCCODE_fields[] = {
    data::field<&JCCODERecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&JCCODERecord::Description>("Description", data::FieldType::Text, 60),
};
inline constexpr data::KeyPart JCCODE_key0[] = {{0, false}};
inline constexpr data::KeyDef JCCODE_keys[] = {
    {"KEYCOSTCODE", JCCODE_key0, data::kDuplicates},
};
inline constexpr data::FileDef JCCODE_file{
    "JCCODE", "JCD", JCCODE_fields, JCCODE_keys, data::record_ops<JCCODERecord>(), &Access_JCCODE};
inline constexpr data::Key JCD_KEYCOSTCODE{&JCCODE_file, 0};
inline thread_local JCCODERecord JCD;
inline data::FileManager& Access_JCCODE() {
    thread_local data::FileManager m(JCCODE_file, &JCD, "JCCODE", "JCD");
    return m;
}
inline data::RelationManager& Relate_JCCODE() {
    return data::relate(Access_JCCODE());
}

}  // namespace qal
