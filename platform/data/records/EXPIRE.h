#pragma once
// Data file EXPIRE (prefix EXP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EXPIRERecord {
    qal::FixedString<30> Carrier;
    std::uint8_t CERTIFICATE = 0;
    qal::FixedString<20> Document;
    qal::Day EFFECTIVEDATE = 0;
    std::uint32_t EMPLOYEEID = 0;
    qal::Day EXPIREDATE = 0;
    qal::FixedString<1000> MEMO;
    qal::FixedString<20> PolicyNumber;
    std::uint32_t EXPIREID = 0;
};

data::FileManager& Access_EXPIRE();
inline constexpr data::FieldDef EXPIRE_fields[] = {
    data::field<&EXPIRERecord::Carrier>("Carrier", data::FieldType::Text, 30),
    data::field<&EXPIRERecord::CERTIFICATE>("CERTIFICATE", data::FieldType::Byte),
    data::field<&EXPIRERecord::Document>("Document", data::FieldType::Text, 20),
    data::field<&EXPIRERecord::EFFECTIVEDATE>("EFFECTIVEDATE", data::FieldType::Date),
    data::field<&EXPIRERecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&EXPIRERecord::EXPIREDATE>("EXPIREDATE", data::FieldType::Date),
    data::field<&EXPIRERecord::MEMO>("MEMO", data::FieldType::Text, 1000),
    data::field<&EXPIRERecord::PolicyNumber>("PolicyNumber", data::FieldType::Text, 20),
    data::field<&EXPIRERecord::EXPIREID>("EXPIREID", data::FieldType::ULong),
};
inline constexpr data::KeyPart EXPIRE_key0[] = {{8, false}};
inline constexpr data::KeyPart EXPIRE_key1[] = {{4, false}};
inline constexpr data::KeyDef EXPIRE_keys[] = {
    {"KEYEXPIREID", EXPIRE_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", EXPIRE_key1, data::kDuplicates},
};
inline constexpr data::FileDef EXPIRE_file{
    "EXPIRE", "EXP", EXPIRE_fields, EXPIRE_keys, data::record_ops<EXPIRERecord>(), &Access_EXPIRE};
inline constexpr data::Key EXP_KEYEXPIREID{&EXPIRE_file, 0};
inline constexpr data::Key EXP_KEYEMPLOYEEID{&EXPIRE_file, 1};
inline thread_local EXPIRERecord EXP;
inline data::FileManager& Access_EXPIRE() {
    thread_local data::FileManager m(EXPIRE_file, &EXP, "EXPIRE", "EXP");
    return m;
}
inline data::RelationManager& Relate_EXPIRE() {
    return data::relate(Access_EXPIRE());
}

}  // namespace qal
