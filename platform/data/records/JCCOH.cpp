// Data file JCCOH: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/JCCOH.h"

namespace qal {

JCCOHRecord::JCCOHRecord() = default;
JCCOHRecord::JCCOHRecord(const JCCOHRecord&) = default;
JCCOHRecord::JCCOHRecord(JCCOHRecord&&) noexcept = default;
JCCOHRecord& JCCOHRecord::operator=(const JCCOHRecord&) = default;
JCCOHRecord& JCCOHRecord::operator=(JCCOHRecord&&) noexcept = default;
JCCOHRecord::~JCCOHRecord() = default;

// COID is the only numeric field; ChangeOrder is text of up to 10 characters, so its values need
// not be numbers.
constinit const data::FieldDef JCCOH_fields[4] = {
    data::field<&JCCOHRecord::COID>("COID", data::FieldType::Long),
    data::field<&JCCOHRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&JCCOHRecord::ChangeOrder>("ChangeOrder", data::FieldType::Text, 10),
    data::field<&JCCOHRecord::Description>("Description", data::FieldType::Text, 60),
};

namespace {
constexpr data::KeyPart JCCOH_key0[] = {{0, false}};
// Field 1 is JobID, so this key gathers the rows of one job.
constexpr data::KeyPart JCCOH_key1[] = {{1, false}};
}  // namespace

// Both keys allow duplicates. For JobID this lets one job have several rows, each with its own
// ChangeOrder.
constinit const data::KeyDef JCCOH_keys[2] = {
    {"KEYCOID", JCCOH_key0, data::kDuplicates},
    {"KEYJOBID", JCCOH_key1, data::kDuplicates},
};

constinit const data::FileDef JCCOH_file{
    "JCCOH", "JCCOH", JCCOH_fields, JCCOH_keys, data::record_ops<JCCOHRecord>(), &Access_JCCOH};
// The manager receives the address of this object, so code should change the fields in place; a
// copy of the record would not be seen by the manager.
thread_local JCCOHRecord JCCOH;
data::FileManager& Access_JCCOH() {
    thread_local data::FileManager m(JCCOH_file, &JCCOH, "JCCOH", "JCCOH");
    return m;
}
data::RelationManager& Relate_JCCOH() {
    return data::relate(Access_JCCOH());
}

}  // namespace qal
