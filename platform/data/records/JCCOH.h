#pragma once
// Data file JCCOH (prefix JCCOH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCCOHRecord {
    std::int32_t COID = 0;
    qal::FixedString<10> JobID;
    qal::FixedString<10> ChangeOrder;
    qal::FixedString<60> Description;
};

data::FileManager& Access_JCCOH();
inline constexpr data::FieldDef JCCOH_fields[] = {
    data::field<&JCCOHRecord::COID>("COID", data::FieldType::Long),
    data::field<&JCCOHRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&JCCOHRecord::ChangeOrder>("ChangeOrder", data::FieldType::Text, 10),
    data::field<&JCCOHRecord::Description>("Description", data::FieldType::Text, 60),
};
inline constexpr data::KeyPart JCCOH_key0[] = {{0, false}};
inline constexpr data::KeyPart JCCOH_key1[] = {{1, false}};
inline constexpr data::KeyDef JCCOH_keys[] = {
    {"KEYCOID", JCCOH_key0, data::kDuplicates},
    {"KEYJOBID", JCCOH_key1, data::kDuplicates},
};
inline constexpr data::FileDef JCCOH_file{
    "JCCOH", "JCCOH", JCCOH_fields, JCCOH_keys, data::record_ops<JCCOHRecord>(), &Access_JCCOH};
inline constexpr data::Key JCCOH_KEYCOID{&JCCOH_file, 0};
inline constexpr data::Key JCCOH_KEYJOBID{&JCCOH_file, 1};
inline thread_local JCCOHRecord JCCOH;
inline data::FileManager& Access_JCCOH() {
    thread_local data::FileManager m(JCCOH_file, &JCCOH, "JCCOH", "JCCOH");
    return m;
}
inline data::RelationManager& Relate_JCCOH() {
    return data::relate(Access_JCCOH());
}

}  // namespace qal
