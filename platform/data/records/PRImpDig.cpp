// Data file PRImpDig: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRImpDig.h"

namespace qal {

PRImpDigRecord::PRImpDigRecord() = default;
PRImpDigRecord::PRImpDigRecord(const PRImpDigRecord&) = default;
PRImpDigRecord::PRImpDigRecord(PRImpDigRecord&&) noexcept = default;
PRImpDigRecord& PRImpDigRecord::operator=(const PRImpDigRecord&) = default;
PRImpDigRecord& PRImpDigRecord::operator=(PRImpDigRecord&&) noexcept = default;
PRImpDigRecord::~PRImpDigRecord() = default;

constinit const data::FieldDef PRImpDig_fields[5] = {
    data::field<&PRImpDigRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRImpDigRecord::DIGEST>("DIGEST", data::FieldType::Text, 64),
    data::field<&PRImpDigRecord::LIMITID>("LIMITID", data::FieldType::ULong),
    data::field<&PRImpDigRecord::BATCHID>("BATCHID", data::FieldType::UShort),
    data::field<&PRImpDigRecord::IMPORTDATE>("IMPORTDATE", data::FieldType::Date),
};

namespace {
constexpr data::KeyPart PRImpDig_key0[] = {{0, false}};
constexpr data::KeyPart PRImpDig_key1[] = {{1, false}};
}  // namespace

constinit const data::KeyDef PRImpDig_keys[2] = {
    {"KEYRECORDID", PRImpDig_key0, data::kUnique | data::kAutoNumber},
    {"KEYDIGEST", PRImpDig_key1, data::kDuplicates},
};

constinit const data::FileDef PRImpDig_file{
    "PRImpDig", "PRID", PRImpDig_fields, PRImpDig_keys, data::record_ops<PRImpDigRecord>(), &Access_PRImpDig};
thread_local PRImpDigRecord PRID;
data::FileManager& Access_PRImpDig() {
    thread_local data::FileManager m(PRImpDig_file, &PRID, "PRImpDig", "PRID");
    return m;
}
data::RelationManager& Relate_PRImpDig() {
    return data::relate(Access_PRImpDig());
}

}  // namespace qal
