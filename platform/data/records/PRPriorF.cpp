// Data file PRPriorF: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRPriorF.h"

namespace qal {

PRPriorFRecord::PRPriorFRecord() = default;
PRPriorFRecord::PRPriorFRecord(const PRPriorFRecord&) = default;
PRPriorFRecord::PRPriorFRecord(PRPriorFRecord&&) noexcept = default;
PRPriorFRecord& PRPriorFRecord::operator=(const PRPriorFRecord&) = default;
PRPriorFRecord& PRPriorFRecord::operator=(PRPriorFRecord&&) noexcept = default;
PRPriorFRecord::~PRPriorFRecord() = default;

constinit const data::FieldDef PRPriorF_fields[14] = {
    data::field<&PRPriorFRecord::EARNINGSYEAR>("EARNINGSYEAR", data::FieldType::UShort),
    data::field<&PRPriorFRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PRPriorFRecord::FringeID>("FringeID", data::FieldType::UShort),
    data::field<&PRPriorFRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRPriorFRecord::YEARUSER>("YEARUSER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER1USER>("QUARTER1USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER2USER>("QUARTER2USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER3USER>("QUARTER3USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER4USER>("QUARTER4USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER1>("QUARTER1", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER2>("QUARTER2", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER3>("QUARTER3", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER4>("QUARTER4", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::YEAR>("YEAR", data::FieldType::Decimal, 15, 2),
};

namespace {
constexpr data::KeyPart PRPriorF_key0[] = {{3, false}};
constexpr data::KeyPart PRPriorF_key1[] = {{1, false}, {0, false}};
constexpr data::KeyPart PRPriorF_key2[] = {{1, false}, {0, false}, {2, false}};
}  // namespace

constinit const data::KeyDef PRPriorF_keys[3] = {
    {"KEYRECORDID", PRPriorF_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PRPriorF_key1, data::kDuplicates},
    {"KEYEMPLOYEEYEAR", PRPriorF_key2, data::kDuplicates},
};

constinit const data::FileDef PRPriorF_file{
    "PRPriorF", "PRPF", PRPriorF_fields, PRPriorF_keys, data::record_ops<PRPriorFRecord>(), &Access_PRPriorF};
thread_local PRPriorFRecord PRPF;
data::FileManager& Access_PRPriorF() {
    thread_local data::FileManager m(PRPriorF_file, &PRPF, "PRPriorF", "PRPF");
    return m;
}
data::RelationManager& Relate_PRPriorF() {
    return data::relate(Access_PRPriorF());
}

}  // namespace qal
