// Data file PRTaxItm: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTaxItm.h"

namespace qal {

PRTaxItmRecord::PRTaxItmRecord() = default;
PRTaxItmRecord::PRTaxItmRecord(const PRTaxItmRecord&) = default;
PRTaxItmRecord::PRTaxItmRecord(PRTaxItmRecord&&) noexcept = default;
PRTaxItmRecord& PRTaxItmRecord::operator=(const PRTaxItmRecord&) = default;
PRTaxItmRecord& PRTaxItmRecord::operator=(PRTaxItmRecord&&) noexcept = default;
PRTaxItmRecord::~PRTaxItmRecord() = default;

constinit const data::FieldDef PRTaxItm_fields[10] = {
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

namespace {
constexpr data::KeyPart PRTaxItm_key0[] = {{5, false}};
constexpr data::KeyPart PRTaxItm_key1[] = {{1, false}, {2, false}};
constexpr data::KeyPart PRTaxItm_key2[] = {{7, false}, {2, false}};
}  // namespace

constinit const data::KeyDef PRTaxItm_keys[3] = {
    {"KEYRECORDID", PRTaxItm_key0, data::kAutoNumber | data::kUnique},
    {"KEYLOCALID", PRTaxItm_key1, data::kDuplicates},
    {"KEYTABLEID", PRTaxItm_key2, data::kDuplicates},
};

constinit const data::FileDef PRTaxItm_file{
    "PRTaxItm", "PRTI", PRTaxItm_fields, PRTaxItm_keys, data::record_ops<PRTaxItmRecord>(), &Access_PRTaxItm};
thread_local PRTaxItmRecord PRTI;
data::FileManager& Access_PRTaxItm() {
    thread_local data::FileManager m(PRTaxItm_file, &PRTI, "PRTaxItm", "PRTI");
    return m;
}
data::RelationManager& Relate_PRTaxItm() {
    return data::relate(Access_PRTaxItm());
}

}  // namespace qal
