#pragma once
// Data file EQCODE (prefix EQD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EQCODERecord {
    qal::FixedString<10> CategoryID;
    qal::FixedString<30> Description;
};

data::FileManager& Access_EQCODE();
inline constexpr data::FieldDef EQCODE_fields[] = {
    data::field<&EQCODERecord::CategoryID>("CategoryID", data::FieldType::Text, 10),
    data::field<&EQCODERecord::Description>("Description", data::FieldType::Text, 30),
};
inline constexpr data::KeyPart EQCODE_key0[] = {{0, false}};
inline constexpr data::KeyDef EQCODE_keys[] = {
    {"KEYCATEGORYID", EQCODE_key0, data::kDuplicates},
};
inline constexpr data::FileDef EQCODE_file{
    "EQCODE", "EQD", EQCODE_fields, EQCODE_keys, data::record_ops<EQCODERecord>(), &Access_EQCODE};
inline constexpr data::Key EQD_KEYCATEGORYID{&EQCODE_file, 0};
inline thread_local EQCODERecord EQD;
inline data::FileManager& Access_EQCODE() {
    thread_local data::FileManager m(EQCODE_file, &EQD, "EQCODE", "EQD");
    return m;
}
inline data::RelationManager& Relate_EQCODE() {
    return data::relate(Access_EQCODE());
}

}  // namespace qal
