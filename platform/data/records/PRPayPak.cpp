// Data file PRPayPak: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRPayPak.h"

namespace qal {

PRPayPakRecord::PRPayPakRecord() = default;
PRPayPakRecord::PRPayPakRecord(const PRPayPakRecord&) = default;
PRPayPakRecord::PRPayPakRecord(PRPayPakRecord&&) noexcept = default;
PRPayPakRecord& PRPayPakRecord::operator=(const PRPayPakRecord&) = default;
PRPayPakRecord& PRPayPakRecord::operator=(PRPayPakRecord&&) noexcept = default;
PRPayPakRecord::~PRPayPakRecord() = default;

constinit const data::FieldDef PRPayPak_fields[2] = {
    data::field<&PRPayPakRecord::Description>("Description", data::FieldType::Text, 50),
    data::field<&PRPayPakRecord::RECORDID>("RECORDID", data::FieldType::ULong),
};

namespace {
constexpr data::KeyPart PRPayPak_key0[] = {{1, false}};
}  // namespace

constinit const data::KeyDef PRPayPak_keys[1] = {
    {"KEYRECORDID", PRPayPak_key0, data::kUnique | data::kAutoNumber},
};

constinit const data::FileDef PRPayPak_file{
    "PRPayPak", "PRPP", PRPayPak_fields, PRPayPak_keys, data::record_ops<PRPayPakRecord>(), &Access_PRPayPak};
thread_local PRPayPakRecord PRPP;
data::FileManager& Access_PRPayPak() {
    thread_local data::FileManager m(PRPayPak_file, &PRPP, "PRPayPak", "PRPP");
    return m;
}
data::RelationManager& Relate_PRPayPak() {
    return data::relate(Access_PRPayPak());
}

}  // namespace qal
