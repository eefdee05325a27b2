#pragma once
// Data file PRBCraft (prefix PRBC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRBCraftRecord {
    qal::DecimalField<15, 2> BILLRATE;
    qal::FixedString<5> Craft;
    qal::FixedString<40> Description;
    std::uint32_t RECORDID = 0;
};

data::FileManager& Access_PRBCraft();
inline constexpr data::FieldDef PRBCraft_fields[] = {
    data::field<&PRBCraftRecord::BILLRATE>("BILLRATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRBCraftRecord::Craft>("Craft", data::FieldType::Text, 5),
    data::field<&PRBCraftRecord::Description>("Description", data::FieldType::Text, 40),
    data::field<&PRBCraftRecord::RECORDID>("RECORDID", data::FieldType::ULong),
};
inline constexpr data::KeyPart PRBCraft_key0[] = {{1, false}};
inline constexpr data::KeyDef PRBCraft_keys[] = {
    {"KEYCRAFT", PRBCraft_key0, data::kUnique},
};
inline constexpr data::FileDef PRBCraft_file{
    "PRBCraft", "PRBC", PRBCraft_fields, PRBCraft_keys, data::record_ops<PRBCraftRecord>(), &Access_PRBCraft};
inline constexpr data::Key PRBC_KEYCRAFT{&PRBCraft_file, 0};
inline thread_local PRBCraftRecord PRBC;
inline data::FileManager& Access_PRBCraft() {
    thread_local data::FileManager m(PRBCraft_file, &PRBC, "PRBCraft", "PRBC");
    return m;
}
inline data::RelationManager& Relate_PRBCraft() {
    return data::relate(Access_PRBCraft());
}

}  // namespace qal
