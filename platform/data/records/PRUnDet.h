#pragma once
// Data file PRUnDet (prefix PRUD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRUnDetRecord {
    std::int16_t APBATCHID = 0;
    std::uint8_t CERTCATEGORY = 0;
    std::uint16_t DEDNUMBER = 0;
    std::uint16_t FRINGEID = 0;
    double OVERTIMERATE = 0;
    qal::FixedString<8> PAIDBY;
    std::uint8_t PAIDTOEMPLOYEE = 0;
    double PREMIUMRATE = 0;
    double RATE = 0;
    std::uint32_t RECORDID = 0;
    std::uint16_t TABLEID = 0;
    std::uint8_t TAXABLE = 0;
    qal::FixedString<1> TYPE;
    std::int32_t VENDORID = 0;
    qal::DecimalField<7, 2> WEEKLYDOLLARLIMIT;
    qal::DecimalField<5, 2> WEEKLYHOURLIMIT;
    std::uint8_t WORKERSCOMP = 0;
};

data::FileManager& Access_PRUnDet();
inline constexpr data::FieldDef PRUnDet_fields[] = {
    data::field<&PRUnDetRecord::APBATCHID>("APBATCHID", data::FieldType::Short),
    data::field<&PRUnDetRecord::CERTCATEGORY>("CERTCATEGORY", data::FieldType::Byte),
    data::field<&PRUnDetRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::UShort),
    data::field<&PRUnDetRecord::FRINGEID>("FRINGEID", data::FieldType::UShort),
    data::field<&PRUnDetRecord::OVERTIMERATE>("OVERTIMERATE", data::FieldType::Real),
    data::field<&PRUnDetRecord::PAIDBY>("PAIDBY", data::FieldType::Text, 8),
    data::field<&PRUnDetRecord::PAIDTOEMPLOYEE>("PAIDTOEMPLOYEE", data::FieldType::Byte),
    data::field<&PRUnDetRecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Real),
    data::field<&PRUnDetRecord::RATE>("RATE", data::FieldType::Real),
    data::field<&PRUnDetRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRUnDetRecord::TABLEID>("TABLEID", data::FieldType::UShort),
    data::field<&PRUnDetRecord::TAXABLE>("TAXABLE", data::FieldType::Byte),
    data::field<&PRUnDetRecord::TYPE>("TYPE", data::FieldType::Text, 1),
    data::field<&PRUnDetRecord::VENDORID>("VENDORID", data::FieldType::Long),
    data::field<&PRUnDetRecord::WEEKLYDOLLARLIMIT>("WEEKLYDOLLARLIMIT", data::FieldType::Decimal, 7, 2),
    data::field<&PRUnDetRecord::WEEKLYHOURLIMIT>("WEEKLYHOURLIMIT", data::FieldType::Decimal, 5, 2),
    data::field<&PRUnDetRecord::WORKERSCOMP>("WORKERSCOMP", data::FieldType::Byte),
};
inline constexpr data::KeyPart PRUnDet_key0[] = {{9, false}};
inline constexpr data::KeyPart PRUnDet_key1[] = {{10, false}};
inline constexpr data::KeyDef PRUnDet_keys[] = {
    {"KEYRECORDID", PRUnDet_key0, data::kAutoNumber | data::kUnique},
    {"KEYTABLEID", PRUnDet_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRUnDet_file{
    "PRUnDet", "PRUD", PRUnDet_fields, PRUnDet_keys, data::record_ops<PRUnDetRecord>(), &Access_PRUnDet};
inline constexpr data::Key PRUD_KEYRECORDID{&PRUnDet_file, 0};
inline constexpr data::Key PRUD_KEYTABLEID{&PRUnDet_file, 1};
inline thread_local PRUnDetRecord PRUD;
inline data::FileManager& Access_PRUnDet() {
    thread_local data::FileManager m(PRUnDet_file, &PRUD, "PRUnDet", "PRUD");
    return m;
}
inline data::RelationManager& Relate_PRUnDet() {
    return data::relate(Access_PRUnDet());
}

}  // namespace qal
