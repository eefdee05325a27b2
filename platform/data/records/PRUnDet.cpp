// Data file PRUnDet: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRUnDet.h"

namespace qal {

// Defaulting outside the class still copies and moves member by member, so a new field needs no
// edit here. It does make these functions user-provided, which means the record is not trivially
// copyable and must not be duplicated with memcpy.
PRUnDetRecord::PRUnDetRecord() = default;
PRUnDetRecord::PRUnDetRecord(const PRUnDetRecord&) = default;
PRUnDetRecord::PRUnDetRecord(PRUnDetRecord&&) noexcept = default;
PRUnDetRecord& PRUnDetRecord::operator=(const PRUnDetRecord&) = default;
PRUnDetRecord& PRUnDetRecord::operator=(PRUnDetRecord&&) noexcept = default;
PRUnDetRecord::~PRUnDetRecord() = default;

// Order matters, because the key parts below refer to fields by zero-based position. Inserting a
// field ahead of RECORDID would move it from 9 to 10 and leave PRUnDet_key0 on whatever then sits
// at 9.
constinit const data::FieldDef PRUnDet_fields[17] = {
    data::field<&PRUnDetRecord::APBATCHID>("APBATCHID", data::FieldType::Short),
    data::field<&PRUnDetRecord::CERTCATEGORY>("CERTCATEGORY", data::FieldType::Byte),
    data::field<&PRUnDetRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::UShort),
    data::field<&PRUnDetRecord::FRINGEID>("FRINGEID", data::FieldType::UShort),
    data::field<&PRUnDetRecord::OVERTIMERATE>("OVERTIMERATE", data::FieldType::Real),
    data::field<&PRUnDetRecord::PAIDBY>("PAIDBY", data::FieldType::Text, 8),
    data::field<&PRUnDetRecord::PAIDTOEMPLOYEE>("PAIDTOEMPLOYEE", data::FieldType::Byte),
    data::field<&PRUnDetRecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Real),
    data::field<&PRUnDetRecord::RATE>("RATE", data::FieldType::Real),
    data::field<&PRUnDetRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRUnDetRecord::TABLEID>("TABLEID", data::FieldType::UShort),
    data::field<&PRUnDetRecord::TAXABLE>("TAXABLE", data::FieldType::Byte),
    data::field<&PRUnDetRecord::TYPE>("TYPE", data::FieldType::Text, 1),
    data::field<&PRUnDetRecord::VENDORID>("VENDORID", data::FieldType::Long),
    data::field<&PRUnDetRecord::WEEKLYDOLLARLIMIT>("WEEKLYDOLLARLIMIT", data::FieldType::Decimal, 7, 2),
    data::field<&PRUnDetRecord::WEEKLYHOURLIMIT>("WEEKLYHOURLIMIT", data::FieldType::Decimal, 5, 2),
    data::field<&PRUnDetRecord::WORKERSCOMP>("WORKERSCOMP", data::FieldType::Byte),
};

namespace {
// Counting from APBATCHID at 0, position 9 is RECORDID and position 10 in the next key is TABLEID.
constexpr data::KeyPart PRUnDet_key0[] = {{9, false}};
constexpr data::KeyPart PRUnDet_key1[] = {{10, false}};
}  // namespace

constinit const data::KeyDef PRUnDet_keys[2] = {
    {"KEYRECORDID", PRUnDet_key0, data::kAutoNumber | data::kUnique},
    {"KEYTABLEID", PRUnDet_key1, data::kDuplicates},
};

constinit const data::FileDef PRUnDet_file{
    "PRUnDet", "PRUD", PRUnDet_fields, PRUnDet_keys, data::record_ops<PRUnDetRecord>(), &Access_PRUnDet};
thread_local PRUnDetRecord PRUD;
// The manager is built on a thread's first call and lives until that thread ends. Using &PRUD
// makes this thread's buffer come into existence first, so the buffer is also destroyed after the
// manager that was given its address.
data::FileManager& Access_PRUnDet() {
    thread_local data::FileManager m(PRUnDet_file, &PRUD, "PRUnDet", "PRUD");
    return m;
}
data::RelationManager& Relate_PRUnDet() {
    return data::relate(Access_PRUnDet());
}

}  // namespace qal
