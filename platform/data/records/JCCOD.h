#pragma once
// Data file JCCOD (prefix JCCOD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCCODRecord {
    std::int32_t CODID = 0;
    std::int32_t COID = 0;
    qal::FixedString<14> CostCode;
};

data::FileManager& Access_JCCOD();
inline constexpr data::FieldDef JCCOD_fields[] = {
    data::field<&JCCODRecord::CODID>("CODID", data::FieldType::Long),
    data::field<&JCCODRecord::COID>("COID", data::FieldType::Long),
    data::field<&JCCODRecord::CostCode>("CostCode", data::FieldType::Text, 14),
};
inline constexpr data::KeyPart JCCOD_key0[] = {{0, false}};
inline constexpr data::KeyPart JCCOD_key1[] = {{1, false}};
inline constexpr data::KeyDef JCCOD_keys[] = {
    {"KEYCODID", JCCOD_key0, data::kDuplicates},
    {"KEYCOID", JCCOD_key1, data::kDuplicates},
};
inline constexpr data::FileDef JCCOD_file{
    "JCCOD", "JCCOD", JCCOD_fields, JCCOD_keys, data::record_ops<JCCODRecord>(), &Access_JCCOD};
inline constexpr data::Key JCCOD_KEYCODID{&JCCOD_file, 0};
inline constexpr data::Key JCCOD_KEYCOID{&JCCOD_file, 1};
inline thread_local JCCODRecord JCCOD;
inline data::FileManager& Access_JCCOD() {
    thread_local data::FileManager m(JCCOD_file, &JCCOD, "JCCOD", "JCCOD");
    return m;
}
inline data::RelationManager& Relate_JCCOD() {
    return data::relate(Access_JCCOD());
}

}  // namespace qal
