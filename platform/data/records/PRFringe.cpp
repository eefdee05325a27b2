// Data file PRFringe: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRFringe.h"

namespace qal {

PRFringeRecord::PRFringeRecord() = default;
PRFringeRecord::PRFringeRecord(const PRFringeRecord&) = default;
PRFringeRecord::PRFringeRecord(PRFringeRecord&&) noexcept = default;
PRFringeRecord& PRFringeRecord::operator=(const PRFringeRecord&) = default;
PRFringeRecord& PRFringeRecord::operator=(PRFringeRecord&&) noexcept = default;
PRFringeRecord::~PRFringeRecord() = default;

constinit const data::FieldDef PRFringe_fields[13] = {
    data::field<&PRFringeRecord::Abbreviation>("Abbreviation", data::FieldType::Text, 6),
    data::field<&PRFringeRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&PRFringeRecord::CERTCATEGORY>("CERTCATEGORY", data::FieldType::Byte),
    data::field<&PRFringeRecord::CHECKSTUB>("CHECKSTUB", data::FieldType::Byte),
    data::field<&PRFringeRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::UShort),
    data::field<&PRFringeRecord::Description>("Description", data::FieldType::Text, 20),
    data::field<&PRFringeRecord::FRINGEID>("FRINGEID", data::FieldType::ULong),
    data::field<&PRFringeRecord::PAIDBY>("PAIDBY", data::FieldType::Text, 8),
    data::field<&PRFringeRecord::PAIDTOEMPLOYEE>("PAIDTOEMPLOYEE", data::FieldType::Byte),
    data::field<&PRFringeRecord::TAXABLE>("TAXABLE", data::FieldType::Byte),
    data::field<&PRFringeRecord::WEEKLYDOLLARLIMIT>("WEEKLYDOLLARLIMIT", data::FieldType::Decimal, 7, 2),
    data::field<&PRFringeRecord::WEEKLYHOURLIMIT>("WEEKLYHOURLIMIT", data::FieldType::Decimal, 5, 2),
    data::field<&PRFringeRecord::WORKERSCOMP>("WORKERSCOMP", data::FieldType::Byte),
};

namespace {
constexpr data::KeyPart PRFringe_key0[] = {{6, false}};
}  // namespace

constinit const data::KeyDef PRFringe_keys[1] = {
    {"KEYFRINGEID", PRFringe_key0, data::kUnique},
};

constinit const data::FileDef PRFringe_file{
    "PRFringe", "PRF", PRFringe_fields, PRFringe_keys, data::record_ops<PRFringeRecord>(), &Access_PRFringe};
thread_local PRFringeRecord PRF;
data::FileManager& Access_PRFringe() {
    thread_local data::FileManager m(PRFringe_file, &PRF, "PRFringe", "PRF");
    return m;
}
data::RelationManager& Relate_PRFringe() {
    return data::relate(Access_PRFringe());
}

}  // namespace qal
