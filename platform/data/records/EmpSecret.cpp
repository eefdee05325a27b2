// Data file EmpSecret: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/EmpSecret.h"

namespace qal {

EmpSecretRecord::EmpSecretRecord() = default;
EmpSecretRecord::EmpSecretRecord(const EmpSecretRecord&) = default;
EmpSecretRecord::EmpSecretRecord(EmpSecretRecord&&) noexcept = default;
EmpSecretRecord& EmpSecretRecord::operator=(const EmpSecretRecord&) = default;
EmpSecretRecord& EmpSecretRecord::operator=(EmpSecretRecord&&) noexcept = default;
EmpSecretRecord::~EmpSecretRecord() = default;

// Both text fields are 128 wide, as in the struct. Longer values need the width raised in both
// places.
constinit const data::FieldDef EmpSecret_fields[3] = {
    data::field<&EmpSecretRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&EmpSecretRecord::OVHash>("OVHash", data::FieldType::Text, 128),
    data::field<&EmpSecretRecord::VoucherSealed>("VoucherSealed", data::FieldType::Text, 128),
};

namespace {
// Index 0 is EmployeeID; neither text field can be searched by key.
constexpr data::KeyPart EmpSecret_key0[] = {{0, false}};
}  // namespace

// Unique but without kAutoNumber, so EmployeeID has to be supplied by the code that adds a row,
// and an employee has at most one row.
constinit const data::KeyDef EmpSecret_keys[1] = {
    {"KEYEMPLOYEEID", EmpSecret_key0, data::kUnique},
};

constinit const data::FileDef EmpSecret_file{
    "EmpSecret",      "ESEC", EmpSecret_fields, EmpSecret_keys, data::record_ops<EmpSecretRecord>(),
    &Access_EmpSecret};
thread_local EmpSecretRecord ESEC;
// Ties the manager to the calling thread's ESEC. Another thread calling this gets a different
// manager and a different buffer.
data::FileManager& Access_EmpSecret() {
    thread_local data::FileManager m(EmpSecret_file, &ESEC, "EmpSecret", "ESEC");
    return m;
}
data::RelationManager& Relate_EmpSecret() {
    return data::relate(Access_EmpSecret());
}

}  // namespace qal
