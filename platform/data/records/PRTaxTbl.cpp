// Data file PRTaxTbl: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTaxTbl.h"

namespace qal {

PRTaxTblRecord::PRTaxTblRecord() = default;
PRTaxTblRecord::PRTaxTblRecord(const PRTaxTblRecord&) = default;
PRTaxTblRecord::PRTaxTblRecord(PRTaxTblRecord&&) noexcept = default;
PRTaxTblRecord& PRTaxTblRecord::operator=(const PRTaxTblRecord&) = default;
PRTaxTblRecord& PRTaxTblRecord::operator=(PRTaxTblRecord&&) noexcept = default;
PRTaxTblRecord::~PRTaxTblRecord() = default;

constinit const data::FieldDef PRTaxTbl_fields[32] = {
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

namespace {
constexpr data::KeyPart PRTaxTbl_key0[] = {{15, false}};
constexpr data::KeyPart PRTaxTbl_key1[] = {{9, false}};
constexpr data::KeyPart PRTaxTbl_key2[] = {{9, false}, {19, false}, {16, false}};
}  // namespace

constinit const data::KeyDef PRTaxTbl_keys[3] = {
    {"KEYTABLEID", PRTaxTbl_key0, data::kAutoNumber | data::kUnique},
    {"KEYSTATEID", PRTaxTbl_key1, data::kDuplicates},
    {"KEYSTATEYEARNAME", PRTaxTbl_key2, data::kDuplicates},
};

constinit const data::FileDef PRTaxTbl_file{
    "PRTaxTbl", "PRTT", PRTaxTbl_fields, PRTaxTbl_keys, data::record_ops<PRTaxTblRecord>(), &Access_PRTaxTbl};
thread_local PRTaxTblRecord PRTT;
data::FileManager& Access_PRTaxTbl() {
    thread_local data::FileManager m(PRTaxTbl_file, &PRTT, "PRTaxTbl", "PRTT");
    return m;
}
data::RelationManager& Relate_PRTaxTbl() {
    return data::relate(Access_PRTaxTbl());
}

}  // namespace qal
