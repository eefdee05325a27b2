#pragma once
// Data file PRUnTran (prefix PRUNTR). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRUnTranRecord {
    qal::DecimalField<15, 2> AMOUNT;
    qal::FixedString<8> CertifiedCraft;
    std::uint32_t EMPLOYEEID = 0;
    std::uint16_t FringeID = 0;
    qal::DecimalField<5, 2> OVERTIMEHOURS;
    qal::DecimalField<15, 2> OVERTIMERATE;
    qal::Day POSTINGDATE = 0;
    qal::DecimalField<5, 2> PREMIUMHOURS;
    qal::DecimalField<15, 2> PREMIUMRATE;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<5, 2> REGULARHOURS;
    qal::DecimalField<15, 2> REGULARRATE;
    std::uint32_t TRANSID = 0;
    std::uint16_t UnionID = 0;
    qal::FixedString<8> PAIDBY;
    std::uint8_t TAXABLE = 0;
    std::uint8_t CASH = 0;
    std::uint8_t PAIDTOEMPLOYEE = 0;
};

data::FileManager& Access_PRUnTran();
inline constexpr data::FieldDef PRUnTran_fields[] = {
    data::field<&PRUnTranRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRUnTranRecord::CertifiedCraft>("CertifiedCraft", data::FieldType::Text, 8),
    data::field<&PRUnTranRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PRUnTranRecord::FringeID>("FringeID", data::FieldType::UShort),
    data::field<&PRUnTranRecord::OVERTIMEHOURS>("OVERTIMEHOURS", data::FieldType::Decimal, 5, 2),
    data::field<&PRUnTranRecord::OVERTIMERATE>("OVERTIMERATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRUnTranRecord::POSTINGDATE>("POSTINGDATE", data::FieldType::Date),
    data::field<&PRUnTranRecord::PREMIUMHOURS>("PREMIUMHOURS", data::FieldType::Decimal, 5, 2),
    data::field<&PRUnTranRecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRUnTranRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRUnTranRecord::REGULARHOURS>("REGULARHOURS", data::FieldType::Decimal, 5, 2),
    data::field<&PRUnTranRecord::REGULARRATE>("REGULARRATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRUnTranRecord::TRANSID>("TRANSID", data::FieldType::ULong),
    data::field<&PRUnTranRecord::UnionID>("UnionID", data::FieldType::UShort),
    data::field<&PRUnTranRecord::PAIDBY>("PAIDBY", data::FieldType::Text, 8),
    data::field<&PRUnTranRecord::TAXABLE>("TAXABLE", data::FieldType::Byte),
    data::field<&PRUnTranRecord::CASH>("CASH", data::FieldType::Byte),
    data::field<&PRUnTranRecord::PAIDTOEMPLOYEE>("PAIDTOEMPLOYEE", data::FieldType::Byte),
};
inline constexpr data::KeyPart PRUnTran_key0[] = {{9, false}};
inline constexpr data::KeyPart PRUnTran_key1[] = {{12, false}};
inline constexpr data::KeyPart PRUnTran_key2[] = {{12, false}, {13, false}, {3, false}};
inline constexpr data::KeyPart PRUnTran_key3[] = {{2, false}};
inline constexpr data::KeyPart PRUnTran_key4[] = {{6, false}};
inline constexpr data::KeyDef PRUnTran_keys[] = {
    {"KEYRECORDID", PRUnTran_key0, data::kUnique | data::kAutoNumber},
    {"KEYTRANSID", PRUnTran_key1, data::kDuplicates},
    {"KEYTRANSUNIONFRINGE", PRUnTran_key2, data::kDuplicates},
    {"KEYEMPLOYEEID", PRUnTran_key3, data::kDuplicates},
    {"KEYDATE", PRUnTran_key4, data::kDuplicates},
};
inline constexpr data::FileDef PRUnTran_file{
    "PRUnTran",      "PRUNTR", PRUnTran_fields, PRUnTran_keys, data::record_ops<PRUnTranRecord>(),
    &Access_PRUnTran};
inline constexpr data::Key PRUNTR_KEYRECORDID{&PRUnTran_file, 0};
inline constexpr data::Key PRUNTR_KEYTRANSID{&PRUnTran_file, 1};
inline constexpr data::Key PRUNTR_KEYTRANSUNIONFRINGE{&PRUnTran_file, 2};
inline constexpr data::Key PRUNTR_KEYEMPLOYEEID{&PRUnTran_file, 3};
inline constexpr data::Key PRUNTR_KEYDATE{&PRUnTran_file, 4};
inline thread_local PRUnTranRecord PRUNTR;
inline data::FileManager& Access_PRUnTran() {
    thread_local data::FileManager m(PRUnTran_file, &PRUNTR, "PRUnTran", "PRUNTR");
    return m;
}
inline data::RelationManager& Relate_PRUnTran() {
    return data::relate(Access_PRUnTran());
}

}  // namespace qal
