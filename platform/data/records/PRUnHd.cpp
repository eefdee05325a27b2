// Data file PRUnHd: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRUnHd.h"

namespace qal {

PRUnHdRecord::PRUnHdRecord() = default;
PRUnHdRecord::PRUnHdRecord(const PRUnHdRecord&) = default;
PRUnHdRecord::PRUnHdRecord(PRUnHdRecord&&) noexcept = default;
PRUnHdRecord& PRUnHdRecord::operator=(const PRUnHdRecord&) = default;
PRUnHdRecord& PRUnHdRecord::operator=(PRUnHdRecord&&) noexcept = default;
PRUnHdRecord::~PRUnHdRecord() = default;

// Each text length repeats the FixedString width in the header, for example 40 for ADDRESS1 and 2
// for STATE, so a width has to change in both places.
constinit const data::FieldDef PRUnHd_fields[11] = {
    data::field<&PRUnHdRecord::ADDRESS1>("ADDRESS1", data::FieldType::Text, 40),
    data::field<&PRUnHdRecord::ADDRESS2>("ADDRESS2", data::FieldType::Text, 40),
    data::field<&PRUnHdRecord::CITY>("CITY", data::FieldType::Text, 20),
    data::field<&PRUnHdRecord::CONTACT>("CONTACT", data::FieldType::Text, 30),
    data::field<&PRUnHdRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRUnHdRecord::FAX>("FAX", data::FieldType::Text, 20),
    data::field<&PRUnHdRecord::PHONE>("PHONE", data::FieldType::Text, 20),
    data::field<&PRUnHdRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRUnHdRecord::STATE>("STATE", data::FieldType::Text, 2),
    data::field<&PRUnHdRecord::UNIONID>("UNIONID", data::FieldType::UShort),
    data::field<&PRUnHdRecord::ZIP>("ZIP", data::FieldType::Text, 10),
};

namespace {
// Position 9 is UNIONID. RECORDID sits at 7 and belongs to no key of this file.
constexpr data::KeyPart PRUnHd_key0[] = {{9, false}};
}  // namespace

// Unique but without data::kAutoNumber, which PRUnDet's KEYRECORDID does carry, so nothing in this
// table asks for UNIONID to be numbered automatically.
constinit const data::KeyDef PRUnHd_keys[1] = {
    {"KEYUNIONID", PRUnHd_key0, data::kUnique},
};

// constinit requires constant initialisation, so the definition is ready before any dynamic
// initialiser runs. Storing the address of Access_PRUnHd does not call it, which is why the two
// can refer to each other.
constinit const data::FileDef PRUnHd_file{
    "PRUnHd", "PRUH", PRUnHd_fields, PRUnHd_keys, data::record_ops<PRUnHdRecord>(), &Access_PRUnHd};
thread_local PRUnHdRecord PRUH;
data::FileManager& Access_PRUnHd() {
    thread_local data::FileManager m(PRUnHd_file, &PRUH, "PRUnHd", "PRUH");
    return m;
}
data::RelationManager& Relate_PRUnHd() {
    return data::relate(Access_PRUnHd());
}

}  // namespace qal
