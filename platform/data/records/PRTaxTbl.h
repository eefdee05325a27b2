#pragma once
// Data file PRTaxTbl (prefix PRTT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTaxTblRecord {
    qal::DecimalField<15, 2> ADDITIVEAMOUNT;
    qal::DecimalField<5, 2> ADDPERCENTOVERMAX;
    qal::DecimalField<15, 2> ADDTABLEMAXIMUM;
    qal::FixedString<1> CTFILINGSTATUS;
    qal::DecimalField<15, 2> EXEMPTION1;
    qal::FixedString<1> FEDERALMARITALSTATUS;
    qal::DecimalField<7, 4> GAADD1;
    qal::DecimalField<15, 2> GAMINIMUM1;
    qal::DecimalField<5, 2> GAPERCENT1;
    qal::FixedString<2> StateID;
    qal::DecimalField<15, 2> STDEDAMT;
    qal::DecimalField<15, 2> STDEDMAX;
    qal::DecimalField<15, 2> STDEDMIN;
    qal::DecimalField<15, 2> STDEDRATE;
    qal::DecimalField<15, 2> STDTAXCREDIT;
    std::uint16_t TABLEID = 0;
    qal::FixedString<30> TableName;
    qal::DecimalField<15, 2> TSMINIMUM1;
    qal::DecimalField<5, 2> TSSURCHARGE1;
    std::int32_t Year = 0;
    qal::DecimalField<15, 2> EXEMPTION2;
    qal::DecimalField<15, 2> EXEMPTION3;
    qal::DecimalField<15, 2> GAMINIMUM2;
    qal::DecimalField<15, 2> GAMINIMUM3;
    qal::DecimalField<5, 2> GAPERCENT2;
    qal::DecimalField<5, 2> GAPERCENT3;
    qal::DecimalField<7, 4> GAADD2;
    qal::DecimalField<7, 4> GAADD3;
    qal::DecimalField<15, 2> TSMINIMUM2;
    qal::DecimalField<15, 2> TSMINIMUM3;
    qal::DecimalField<5, 2> TSSURCHARGE2;
    qal::DecimalField<5, 2> TSSURCHARGE3;
};

data::FileManager& Access_PRTaxTbl();
inline constexpr data::FieldDef PRTaxTbl_fields[] = {
    data::field<&PRTaxTblRecord::ADDITIVEAMOUNT>("ADDITIVEAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::ADDPERCENTOVERMAX>("ADDPERCENTOVERMAX", data::FieldType::Decimal, 5, 2),
    data::field<&PRTaxTblRecord::ADDTABLEMAXIMUM>("ADDTABLEMAXIMUM", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::CTFILINGSTATUS>("CTFILINGSTATUS", data::FieldType::Text, 1),
    data::field<&PRTaxTblRecord::EXEMPTION1>("EXEMPTION1", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::FEDERALMARITALSTATUS>("FEDERALMARITALSTATUS", data::FieldType::Text, 1),
    data::field<&PRTaxTblRecord::GAADD1>("GAADD1", data::FieldType::Decimal, 7, 4),
    data::field<&PRTaxTblRecord::GAMINIMUM1>("GAMINIMUM1", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::GAPERCENT1>("GAPERCENT1", data::FieldType::Decimal, 5, 2),
    data::field<&PRTaxTblRecord::StateID>("StateID", data::FieldType::Text, 2),
    data::field<&PRTaxTblRecord::STDEDAMT>("STDEDAMT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::STDEDMAX>("STDEDMAX", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::STDEDMIN>("STDEDMIN", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::STDEDRATE>("STDEDRATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::STDTAXCREDIT>("STDTAXCREDIT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::TABLEID>("TABLEID", data::FieldType::UShort),
    data::field<&PRTaxTblRecord::TableName>("TableName", data::FieldType::Text, 30),
    data::field<&PRTaxTblRecord::TSMINIMUM1>("TSMINIMUM1", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::TSSURCHARGE1>("TSSURCHARGE1", data::FieldType::Decimal, 5, 2),
    data::field<&PRTaxTblRecord::Year>("Year", data::FieldType::Long),
    data::field<&PRTaxTblRecord::EXEMPTION2>("EXEMPTION2", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::EXEMPTION3>("EXEMPTION3", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::GAMINIMUM2>("GAMINIMUM2", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::GAMINIMUM3>("GAMINIMUM3", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::GAPERCENT2>("GAPERCENT2", data::FieldType::Decimal, 5, 2),
    data::field<&PRTaxTblRecord::GAPERCENT3>("GAPERCENT3", data::FieldType::Decimal, 5, 2),
    data::field<&PRTaxTblRecord::GAADD2>("GAADD2", data::FieldType::Decimal, 7, 4),
    data::field<&PRTaxTblRecord::GAADD3>("GAADD3", data::FieldType::Decimal, 7, 4),
    data::field<&PRTaxTblRecord::TSMINIMUM2>("TSMINIMUM2", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::TSMINIMUM3>("TSMINIMUM3", data::FieldType::Decimal, 15, 2),
    data::field<&PRTaxTblRecord::TSSURCHARGE2>("TSSURCHARGE2", data::FieldType::Decimal, 5, 2),
    data::field<&PRTaxTblRecord::TSSURCHARGE3>("TSSURCHARGE3", data::FieldType::Decimal, 5, 2),
};
inline constexpr data::KeyPart PRTaxTbl_key0[] = {{15, false}};
inline constexpr data::KeyPart PRTaxTbl_key1[] = {{9, false}};
inline constexpr data::KeyPart PRTaxTbl_key2[] = {{9, false}, {19, false}, {16, false}};
inline constexpr data::KeyDef PRTaxTbl_keys[] = {
    {"KEYTABLEID", PRTaxTbl_key0, data::kAutoNumber | data::kUnique},
    {"KEYSTATEID", PRTaxTbl_key1, data::kDuplicates},
    {"KEYSTATEYEARNAME", PRTaxTbl_key2, data::kDuplicates},
};
inline constexpr data::FileDef PRTaxTbl_file{
    "PRTaxTbl", "PRTT", PRTaxTbl_fields, PRTaxTbl_keys, data::record_ops<PRTaxTblRecord>(), &Access_PRTaxTbl};
inline constexpr data::Key PRTT_KEYTABLEID{&PRTaxTbl_file, 0};
inline constexpr data::Key PRTT_KEYSTATEID{&PRTaxTbl_file, 1};
inline constexpr data::Key PRTT_KEYSTATEYEARNAME{&PRTaxTbl_file, 2};
inline thread_local PRTaxTblRecord PRTT;
inline data::FileManager& Access_PRTaxTbl() {
    thread_local data::FileManager m(PRTaxTbl_file, &PRTT, "PRTaxTbl", "PRTT");
    return m;
}
inline data::RelationManager& Relate_PRTaxTbl() {
    return data::relate(Access_PRTaxTbl());
}

}  // namespace qal
