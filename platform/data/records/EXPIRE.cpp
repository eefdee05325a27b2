// Data file EXPIRE: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/EXPIRE.h"

namespace qal {

EXPIRERecord::EXPIRERecord() = default;
EXPIRERecord::EXPIRERecord(const EXPIRERecord&) = default;
EXPIRERecord::EXPIRERecord(EXPIRERecord&&) noexcept = default;
EXPIRERecord& EXPIRERecord::operator=(const EXPIRERecord&) = default;
EXPIRERecord& EXPIRERecord::operator=(EXPIRERecord&&) noexcept = default;
EXPIRERecord::~EXPIRERecord() = default;

// The positions used by the keys are 4 for EMPLOYEEID and 8 for EXPIREID, the last row. A field
// placed before either one moves its index, and the key parts below must follow.
constinit const data::FieldDef EXPIRE_fields[9] = {
    data::field<&EXPIRERecord::Carrier>("Carrier", data::FieldType::Text, 30),
    data::field<&EXPIRERecord::CERTIFICATE>("CERTIFICATE", data::FieldType::Byte),
    data::field<&EXPIRERecord::Document>("Document", data::FieldType::Text, 20),
    data::field<&EXPIRERecord::EFFECTIVEDATE>("EFFECTIVEDATE", data::FieldType::Date),
    data::field<&EXPIRERecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&EXPIRERecord::EXPIREDATE>("EXPIREDATE", data::FieldType::Date),
    data::field<&EXPIRERecord::MEMO>("MEMO", data::FieldType::Text, 1000),
    data::field<&EXPIRERecord::PolicyNumber>("PolicyNumber", data::FieldType::Text, 20),
    data::field<&EXPIRERecord::EXPIREID>("EXPIREID", data::FieldType::ULong),
};

namespace {
// Counting from 0, the ninth row is EXPIREID, which identifies a row by itself.
constexpr data::KeyPart EXPIRE_key0[] = {{8, false}};
constexpr data::KeyPart EXPIRE_key1[] = {{4, false}};
}  // namespace

// The two flags on the first key are combined with a bitwise or: values are unique and numbered
// automatically. The second key allows duplicates, so one EMPLOYEEID may have many rows.
constinit const data::KeyDef EXPIRE_keys[2] = {
    {"KEYEXPIREID", EXPIRE_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", EXPIRE_key1, data::kDuplicates},
};

constinit const data::FileDef EXPIRE_file{
    "EXPIRE", "EXP", EXPIRE_fields, EXPIRE_keys, data::record_ops<EXPIRERecord>(), &Access_EXPIRE};
thread_local EXPIRERecord EXP;
// The first call in a thread creates the manager over that thread's EXP; later calls return the
// same object.
data::FileManager& Access_EXPIRE() {
    thread_local data::FileManager m(EXPIRE_file, &EXP, "EXPIRE", "EXP");
    return m;
}
data::RelationManager& Relate_EXPIRE() {
    return data::relate(Access_EXPIRE());
}

}  // namespace qal
