// Data file PRGLDist: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRGLDist.h"

namespace qal {

PRGLDistRecord::PRGLDistRecord() = default;
PRGLDistRecord::PRGLDistRecord(const PRGLDistRecord&) = default;
PRGLDistRecord::PRGLDistRecord(PRGLDistRecord&&) noexcept = default;
PRGLDistRecord& PRGLDistRecord::operator=(const PRGLDistRecord&) = default;
PRGLDistRecord& PRGLDistRecord::operator=(PRGLDistRecord&&) noexcept = default;
PRGLDistRecord::~PRGLDistRecord() = default;

constinit const data::FieldDef PRGLDist_fields[8] = {
    data::field<&PRGLDistRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&PRGLDistRecord::TransID>("TransID", data::FieldType::ULong),
    data::field<&PRGLDistRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&PRGLDistRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&PRGLDistRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&PRGLDistRecord::FiscalPeriod>("FiscalPeriod", data::FieldType::UShort),
    data::field<&PRGLDistRecord::Description>("Description", data::FieldType::Text, 60),
    data::field<&PRGLDistRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
};

namespace {
constexpr data::KeyPart PRGLDist_key0[] = {{0, false}};
constexpr data::KeyPart PRGLDist_key1[] = {{1, false}};
}  // namespace

constinit const data::KeyDef PRGLDist_keys[2] = {
    {"KEYRECORDID", PRGLDist_key0, data::kUnique | data::kAutoNumber},
    {"KEYTRANSID", PRGLDist_key1, data::kDuplicates},
};

constinit const data::FileDef PRGLDist_file{
    "PRGLDist",      "PRGLD", PRGLDist_fields, PRGLDist_keys, data::record_ops<PRGLDistRecord>(),
    &Access_PRGLDist};
thread_local PRGLDistRecord PRGLD;
data::FileManager& Access_PRGLDist() {
    thread_local data::FileManager m(PRGLDist_file, &PRGLD, "PRGLDist", "PRGLD");
    return m;
}
data::RelationManager& Relate_PRGLDist() {
    return data::relate(Access_PRGLDist());
}

}  // namespace qal
