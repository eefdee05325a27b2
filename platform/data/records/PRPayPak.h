#pragma once
// Data file PRPayPak (prefix PRPP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPayPakRecord {
    qal::FixedString<50> Description;
    std::uint32_t RECORDID = 0;
};

data::FileManager& Access_PRPayPak();
inline constexpr data::FieldDef PRPayPak_fields[] = {
    data::field<&PRPayPakRecord::Description>("Description", data::FieldType::Text, 50),
    data::field<&PRPayPakRecord::RECORDID>("RECORDID", data::FieldType::ULong),
};
inline constexpr data::KeyPart PRPayPak_key0[] = {{1, false}};
inline constexpr data::KeyDef PRPayPak_keys[] = {
    {"KEYRECORDID", PRPayPak_key0, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef PRPayPak_file{
    "PRPayPak", "PRPP", PRPayPak_fields, PRPayPak_keys, data::record_ops<PRPayPakRecord>(), &Access_PRPayPak};
inline constexpr data::Key PRPP_KEYRECORDID{&PRPayPak_file, 0};
inline thread_local PRPayPakRecord PRPP;
inline data::FileManager& Access_PRPayPak() {
    thread_local data::FileManager m(PRPayPak_file, &PRPP, "PRPayPak", "PRPP");
    return m;
}
inline data::RelationManager& Relate_PRPayPak() {
    return data::relate(Access_PRPayPak());
}

}  // namespace qal
