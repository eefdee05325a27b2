#pragma once
// Data file PRTaxItm (prefix PRTI). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTaxItmRecord {
    qal::DecimalField<7, 2> AMOUNT;
    qal::FixedString<5> LOCALID;
    qal::DecimalField<11, 2> Minimum;
    qal::FixedString<11> PayPeriod;
    double RATE = 0;
    std::uint32_t RECORDID = 0;
    std::uint8_t SecondaryTable = 0;
    std::uint16_t TableID = 0;
    std::uint8_t Type = 0;
    qal::DecimalField<11, 2> TentativeAmount;
};

data::FileManager& Access_PRTaxItm();
inline constexpr data::FieldDef PRTaxItm_fields[] = {
    data::field<&PRTaxItmRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 7, 2),
    data::field<&PRTaxItmRecord::LOCALID>("LOCALID", data::FieldType::Text, 5),
    data::field<&PRTaxItmRecord::Minimum>("Minimum", data::FieldType::Decimal, 11, 2),
    data::field<&PRTaxItmRecord::PayPeriod>("PayPeriod", data::FieldType::Text, 11),
    data::field<&PRTaxItmRecord::RATE>("RATE", data::FieldType::Real),
    data::field<&PRTaxItmRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRTaxItmRecord::SecondaryTable>("SecondaryTable", data::FieldType::Byte),
    data::field<&PRTaxItmRecord::TableID>("TableID", data::FieldType::UShort),
    data::field<&PRTaxItmRecord::Type>("Type", data::FieldType::Byte),
    data::field<&PRTaxItmRecord::TentativeAmount>("TentativeAmount", data::FieldType::Decimal, 11, 2),
};
inline constexpr data::KeyPart PRTaxItm_key0[] = {{5, false}};
inline constexpr data::KeyPart PRTaxItm_key1[] = {{1, false}, {2, false}};
inline constexpr data::KeyPart PRTaxItm_key2[] = {{7, false}, {2, false}};
inline constexpr data::KeyDef PRTaxItm_keys[] = {
    {"KEYRECORDID", PRTaxItm_key0, data::kAutoNumber | data::kUnique},
    {"KEYLOCALID", PRTaxItm_key1, data::kDuplicates},
    {"KEYTABLEID", PRTaxItm_key2, data::kDuplicates},
};
inline constexpr data::FileDef PRTaxItm_file{
    "PRTaxItm", "PRTI", PRTaxItm_fields, PRTaxItm_keys, data::record_ops<PRTaxItmRecord>(), &Access_PRTaxItm};
inline constexpr data::Key PRTI_KEYRECORDID{&PRTaxItm_file, 0};
inline constexpr data::Key PRTI_KEYLOCALID{&PRTaxItm_file, 1};
inline constexpr data::Key PRTI_KEYTABLEID{&PRTaxItm_file, 2};
inline thread_local PRTaxItmRecord PRTI;
inline data::FileManager& Access_PRTaxItm() {
    thread_local data::FileManager m(PRTaxItm_file, &PRTI, "PRTaxItm", "PRTI");
    return m;
}
inline data::RelationManager& Relate_PRTaxItm() {
    return data::relate(Access_PRTaxItm());
}

}  // namespace qal
