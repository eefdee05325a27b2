#pragma once
// Data file PRTimeOff (prefix PRTO). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTimeOffRecord {
    qal::FixedString<14> CostCode;
    qal::FixedString<20> Description;
    qal::FixedString<12> GLAccount;
    qal::FixedString<12> GLAccount2;
    std::uint32_t RECORDID = 0;
    std::uint8_t SHOWONSTUB = 0;
    std::uint8_t SHOWONSTUBIFZERO = 0;
};

data::FileManager& Access_PRTimeOff();
inline constexpr data::FieldDef PRTimeOff_fields[] = {
    data::field<&PRTimeOffRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&PRTimeOffRecord::Description>("Description", data::FieldType::Text, 20),
    data::field<&PRTimeOffRecord::GLAccount>("GLAccount", data::FieldType::Text, 12),
    data::field<&PRTimeOffRecord::GLAccount2>("GLAccount2", data::FieldType::Text, 12),
    data::field<&PRTimeOffRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRTimeOffRecord::SHOWONSTUB>("SHOWONSTUB", data::FieldType::Byte),
    data::field<&PRTimeOffRecord::SHOWONSTUBIFZERO>("SHOWONSTUBIFZERO", data::FieldType::Byte),
};
inline constexpr data::KeyPart PRTimeOff_key0[] = {{4, false}};
inline constexpr data::KeyDef PRTimeOff_keys[] = {
    {"KEYRECORDID", PRTimeOff_key0, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef PRTimeOff_file{
    "PRTimeOff",      "PRTO", PRTimeOff_fields, PRTimeOff_keys, data::record_ops<PRTimeOffRecord>(),
    &Access_PRTimeOff};
inline constexpr data::Key PRTO_KEYRECORDID{&PRTimeOff_file, 0};
inline thread_local PRTimeOffRecord PRTO;
inline data::FileManager& Access_PRTimeOff() {
    thread_local data::FileManager m(PRTimeOff_file, &PRTO, "PRTimeOff", "PRTO");
    return m;
}
inline data::RelationManager& Relate_PRTimeOff() {
    return data::relate(Access_PRTimeOff());
}

}  // namespace qal
