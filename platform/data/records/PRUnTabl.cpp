// Data file PRUnTabl: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRUnTabl.h"

namespace qal {

PRUnTablRecord::PRUnTablRecord() = default;
PRUnTablRecord::PRUnTablRecord(const PRUnTablRecord&) = default;
PRUnTablRecord::PRUnTablRecord(PRUnTablRecord&&) noexcept = default;
PRUnTablRecord& PRUnTablRecord::operator=(const PRUnTablRecord&) = default;
PRUnTablRecord& PRUnTablRecord::operator=(PRUnTablRecord&&) noexcept = default;
PRUnTablRecord::~PRUnTablRecord() = default;

constinit const data::FieldDef PRUnTabl_fields[8] = {
    data::field<&PRUnTablRecord::CERTID>("CERTID", data::FieldType::Text, 8),
    data::field<&PRUnTablRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRUnTablRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&PRUnTablRecord::OVERTIMERATE>("OVERTIMERATE", data::FieldType::Real),
    data::field<&PRUnTablRecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Real),
    data::field<&PRUnTablRecord::REGULARRATE>("REGULARRATE", data::FieldType::Real),
    data::field<&PRUnTablRecord::TABLEID>("TABLEID", data::FieldType::UShort),
    data::field<&PRUnTablRecord::UNIONID>("UNIONID", data::FieldType::Text, 10),
};

namespace {
// Two parts in order: position 2, JobID, then position 0, CERTID. The sequence comes from this
// array and not from the field table, where CERTID stands first, so swapping the parts would
// define a different key.
constexpr data::KeyPart PRUnTabl_key0[] = {{2, false}, {0, false}};
constexpr data::KeyPart PRUnTabl_key1[] = {{6, false}};
constexpr data::KeyPart PRUnTabl_key2[] = {{7, false}};
}  // namespace

// Of the three keys, TABLEID alone is unique. Several rows may share a JobID and CERTID pair or a
// UNIONID, so finding one row through those keys does not show that it is the only match.
constinit const data::KeyDef PRUnTabl_keys[3] = {
    {"KEYJOBCERT", PRUnTabl_key0, data::kDuplicates},
    {"KEYTABLEID", PRUnTabl_key1, data::kUnique},
    {"KEYUNIONID", PRUnTabl_key2, data::kDuplicates},
};

constinit const data::FileDef PRUnTabl_file{
    "PRUnTabl", "PRUT", PRUnTabl_fields, PRUnTabl_keys, data::record_ops<PRUnTablRecord>(), &Access_PRUnTabl};
thread_local PRUnTablRecord PRUT;
data::FileManager& Access_PRUnTabl() {
    thread_local data::FileManager m(PRUnTabl_file, &PRUT, "PRUnTabl", "PRUT");
    return m;
}
// Goes through Access_PRUnTabl, so the first call on a thread also creates that thread's file
// manager, and the result relates to the same PRUT buffer.
data::RelationManager& Relate_PRUnTabl() {
    return data::relate(Access_PRUnTabl());
}

}  // namespace qal
