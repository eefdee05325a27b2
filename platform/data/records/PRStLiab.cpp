// Data file PRStLiab: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRStLiab.h"

namespace qal {

PRStLiabRecord::PRStLiabRecord() = default;
PRStLiabRecord::PRStLiabRecord(const PRStLiabRecord&) = default;
PRStLiabRecord::PRStLiabRecord(PRStLiabRecord&&) noexcept = default;
PRStLiabRecord& PRStLiabRecord::operator=(const PRStLiabRecord&) = default;
PRStLiabRecord& PRStLiabRecord::operator=(PRStLiabRecord&&) noexcept = default;
PRStLiabRecord::~PRStLiabRecord() = default;

constinit const data::FieldDef PRStLiab_fields[6] = {
    data::field<&PRStLiabRecord::EMPLOYEERATE>("EMPLOYEERATE", data::FieldType::Real),
    data::field<&PRStLiabRecord::EMPLOYERRATE>("EMPLOYERRATE", data::FieldType::Real),
    data::field<&PRStLiabRecord::LBID>("LBID", data::FieldType::Text, 8),
    data::field<&PRStLiabRecord::RECORDID>("RECORDID", data::FieldType::UShort),
    data::field<&PRStLiabRecord::STATEID>("STATEID", data::FieldType::Text, 2),
    data::field<&PRStLiabRecord::StateLBCode>("StateLBCode", data::FieldType::Text, 20),
};

namespace {
constexpr data::KeyPart PRStLiab_key0[] = {{3, false}};
constexpr data::KeyPart PRStLiab_key1[] = {{4, false}};
constexpr data::KeyPart PRStLiab_key2[] = {{4, false}, {2, false}};
}  // namespace

constinit const data::KeyDef PRStLiab_keys[3] = {
    {"KEYRECORDID", PRStLiab_key0, data::kAutoNumber | data::kUnique},
    {"KEYSTATEID", PRStLiab_key1, data::kDuplicates},
    {"KEYSTATELBID", PRStLiab_key2, data::kUnique},
};

constinit const data::FileDef PRStLiab_file{
    "PRStLiab", "PRSL", PRStLiab_fields, PRStLiab_keys, data::record_ops<PRStLiabRecord>(), &Access_PRStLiab};
thread_local PRStLiabRecord PRSL;
data::FileManager& Access_PRStLiab() {
    thread_local data::FileManager m(PRStLiab_file, &PRSL, "PRStLiab", "PRSL");
    return m;
}
data::RelationManager& Relate_PRStLiab() {
    return data::relate(Access_PRStLiab());
}

}  // namespace qal
