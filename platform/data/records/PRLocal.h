#pragma once
// Data file PRLocal (prefix PRLO). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRLocalRecord {
    std::uint8_t Cumulative = 0;
    qal::FixedString<5> LocalID;
    qal::FixedString<20> LocalName;
    std::uint8_t NoStateTax = 0;
    qal::FixedString<2> StateID;
    qal::FixedString<1> TaxBase;
    std::uint16_t TAXBATCH = 0;
    std::uint8_t TAXCREATENEW = 0;
    qal::FixedString<15> TaxID;
    std::uint8_t TAXTYPE = 0;
    std::uint32_t TAXVENDORID = 0;
    std::uint8_t W2BOX14 = 0;
    qal::FixedString<12> WithholdingAccount;
    qal::DecimalField<15, 2> WTDTax;
};

data::FileManager& Access_PRLocal();
inline constexpr data::FieldDef PRLocal_fields[] = {
    data::field<&PRLocalRecord::Cumulative>("Cumulative", data::FieldType::Byte),
    data::field<&PRLocalRecord::LocalID>("LocalID", data::FieldType::Text, 5),
    data::field<&PRLocalRecord::LocalName>("LocalName", data::FieldType::Text, 20),
    data::field<&PRLocalRecord::NoStateTax>("NoStateTax", data::FieldType::Byte),
    data::field<&PRLocalRecord::StateID>("StateID", data::FieldType::Text, 2),
    data::field<&PRLocalRecord::TaxBase>("TaxBase", data::FieldType::Text, 1),
    data::field<&PRLocalRecord::TAXBATCH>("TAXBATCH", data::FieldType::UShort),
    data::field<&PRLocalRecord::TAXCREATENEW>("TAXCREATENEW", data::FieldType::Byte),
    data::field<&PRLocalRecord::TaxID>("TaxID", data::FieldType::Text, 15),
    data::field<&PRLocalRecord::TAXTYPE>("TAXTYPE", data::FieldType::Byte),
    data::field<&PRLocalRecord::TAXVENDORID>("TAXVENDORID", data::FieldType::ULong),
    data::field<&PRLocalRecord::W2BOX14>("W2BOX14", data::FieldType::Byte),
    data::field<&PRLocalRecord::WithholdingAccount>("WithholdingAccount", data::FieldType::Text, 12),
    data::field<&PRLocalRecord::WTDTax>("WTDTax", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRLocal_key0[] = {{1, false}};
inline constexpr data::KeyPart PRLocal_key1[] = {{4, false}};
inline constexpr data::KeyDef PRLocal_keys[] = {
    {"KEYLOCALID", PRLocal_key0, data::kUnique},
    {"KEYSTATEID", PRLocal_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRLocal_file{
    "PRLocal", "PRLO", PRLocal_fields, PRLocal_keys, data::record_ops<PRLocalRecord>(), &Access_PRLocal};
inline constexpr data::Key PRLO_KEYLOCALID{&PRLocal_file, 0};
inline constexpr data::Key PRLO_KEYSTATEID{&PRLocal_file, 1};
inline thread_local PRLocalRecord PRLO;
inline data::FileManager& Access_PRLocal() {
    thread_local data::FileManager m(PRLocal_file, &PRLO, "PRLocal", "PRLO");
    return m;
}
inline data::RelationManager& Relate_PRLocal() {
    return data::relate(Access_PRLocal());
}

}  // namespace qal
