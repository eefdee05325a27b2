#pragma once
// Data file PRLiab (prefix PRL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRLiabRecord {
    qal::FixedString<30> Description;
    qal::FixedString<8> LBID;
    std::uint16_t RECORDID = 0;
};

data::FileManager& Access_PRLiab();
inline constexpr data::FieldDef PRLiab_fields[] = {
    data::field<&PRLiabRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRLiabRecord::LBID>("LBID", data::FieldType::Text, 8),
    data::field<&PRLiabRecord::RECORDID>("RECORDID", data::FieldType::UShort),
};
inline constexpr data::KeyPart PRLiab_key0[] = {{1, false}};
inline constexpr data::KeyDef PRLiab_keys[] = {
    {"KEYLBID", PRLiab_key0, data::kUnique},
};
inline constexpr data::FileDef PRLiab_file{
    "PRLiab", "PRL", PRLiab_fields, PRLiab_keys, data::record_ops<PRLiabRecord>(), &Access_PRLiab};
inline constexpr data::Key PRL_KEYLBID{&PRLiab_file, 0};
inline thread_local PRLiabRecord PRL;
inline data::FileManager& Access_PRLiab() {
    thread_local data::FileManager m(PRLiab_file, &PRL, "PRLiab", "PRL");
    return m;
}
inline data::RelationManager& Relate_PRLiab() {
    return data::relate(Access_PRLiab());
}

}  // namespace qal
