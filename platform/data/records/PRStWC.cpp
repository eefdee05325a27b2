// Data file PRStWC: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRStWC.h"

namespace qal {

PRStWCRecord::PRStWCRecord() = default;
PRStWCRecord::PRStWCRecord(const PRStWCRecord&) = default;
PRStWCRecord::PRStWCRecord(PRStWCRecord&&) noexcept = default;
PRStWCRecord& PRStWCRecord::operator=(const PRStWCRecord&) = default;
PRStWCRecord& PRStWCRecord::operator=(PRStWCRecord&&) noexcept = default;
PRStWCRecord::~PRStWCRecord() = default;

constinit const data::FieldDef PRStWC_fields[7] = {
    data::field<&PRStWCRecord::EMPLOYEERATE>("EMPLOYEERATE", data::FieldType::Real),
    data::field<&PRStWCRecord::EMPLOYERRATE>("EMPLOYERRATE", data::FieldType::Real),
    data::field<&PRStWCRecord::RECORDID>("RECORDID", data::FieldType::UShort),
    data::field<&PRStWCRecord::STATEID>("STATEID", data::FieldType::Text, 2),
    data::field<&PRStWCRecord::StateWCCode>("StateWCCode", data::FieldType::Text, 20),
    data::field<&PRStWCRecord::WAGELIMIT>("WAGELIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PRStWCRecord::WCID>("WCID", data::FieldType::Text, 8),
};

namespace {
constexpr data::KeyPart PRStWC_key0[] = {{2, false}};
constexpr data::KeyPart PRStWC_key1[] = {{3, false}};
constexpr data::KeyPart PRStWC_key2[] = {{3, false}, {6, false}};
constexpr data::KeyPart PRStWC_key3[] = {{6, false}};
}  // namespace

constinit const data::KeyDef PRStWC_keys[4] = {
    {"KEYRECORDID", PRStWC_key0, data::kAutoNumber | data::kUnique},
    {"KEYSTATEID", PRStWC_key1, data::kDuplicates},
    {"KEYSTATEWCID", PRStWC_key2, data::kUnique},
    {"KEYWCID", PRStWC_key3, data::kDuplicates},
};

constinit const data::FileDef PRStWC_file{
    "PRStWC", "PRSW", PRStWC_fields, PRStWC_keys, data::record_ops<PRStWCRecord>(), &Access_PRStWC};
thread_local PRStWCRecord PRSW;
data::FileManager& Access_PRStWC() {
    thread_local data::FileManager m(PRStWC_file, &PRSW, "PRStWC", "PRSW");
    return m;
}
data::RelationManager& Relate_PRStWC() {
    return data::relate(Access_PRStWC());
}

}  // namespace qal
