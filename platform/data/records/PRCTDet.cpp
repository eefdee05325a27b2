// Data file PRCTDet: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRCTDet.h"

namespace qal {

PRCTDetRecord::PRCTDetRecord() = default;
PRCTDetRecord::PRCTDetRecord(const PRCTDetRecord&) = default;
PRCTDetRecord::PRCTDetRecord(PRCTDetRecord&&) noexcept = default;
PRCTDetRecord& PRCTDetRecord::operator=(const PRCTDetRecord&) = default;
PRCTDetRecord& PRCTDetRecord::operator=(PRCTDetRecord&&) noexcept = default;
PRCTDetRecord::~PRCTDetRecord() = default;

// Rows follow the member order of the record, and the key parts below refer to a row by its
// position: BILLRATE is 0, Craft 1, RECORDID 3 and TableID 4. The 15 and 2 repeat the template
// arguments of the DecimalField member, so the two places have to change together.
constinit const data::FieldDef PRCTDet_fields[5] = {
    data::field<&PRCTDetRecord::BILLRATE>("BILLRATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRCTDetRecord::Craft>("Craft", data::FieldType::Text, 5),
    data::field<&PRCTDetRecord::Description>("Description", data::FieldType::Text, 40),
    data::field<&PRCTDetRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRCTDetRecord::TableID>("TableID", data::FieldType::Text, 5),
};

namespace {
constexpr data::KeyPart PRCTDet_key0[] = {{3, false}};
// Position 4 is TableID and 1 is Craft, so records are grouped by TableID first and ordered by
// Craft within a group.
constexpr data::KeyPart PRCTDet_key1[] = {{4, false}, {1, false}};
}  // namespace

constinit const data::KeyDef PRCTDet_keys[2] = {
    {"KEYRECORDID", PRCTDet_key0, data::kAutoNumber | data::kUnique},
    {"KEYTABLEID", PRCTDet_key1, data::kDuplicates},
};

constinit const data::FileDef PRCTDet_file{
    "PRCTDet", "PRCTD", PRCTDet_fields, PRCTDet_keys, data::record_ops<PRCTDetRecord>(), &Access_PRCTDet};
thread_local PRCTDetRecord PRCTD;
data::FileManager& Access_PRCTDet() {
    // Built on a thread's first call and tied to that thread's own PRCTD, so the reference belongs
    // to the calling thread and ends with it.
    thread_local data::FileManager m(PRCTDet_file, &PRCTD, "PRCTDet", "PRCTD");
    return m;
}
data::RelationManager& Relate_PRCTDet() {
    return data::relate(Access_PRCTDet());
}

}  // namespace qal
