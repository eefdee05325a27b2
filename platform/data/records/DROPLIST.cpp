// Data file DROPLIST: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/DROPLIST.h"

namespace qal {

// Defaulted here rather than in the class, so the bodies are compiled once in this file. Copy and
// move work member by member, so a field added to the struct is carried along with no edit to
// these six lines.
DROPLISTRecord::DROPLISTRecord() = default;
DROPLISTRecord::DROPLISTRecord(const DROPLISTRecord&) = default;
DROPLISTRecord::DROPLISTRecord(DROPLISTRecord&&) noexcept = default;
DROPLISTRecord& DROPLISTRecord::operator=(const DROPLISTRecord&) = default;
DROPLISTRecord& DROPLISTRecord::operator=(DROPLISTRecord&&) noexcept = default;
DROPLISTRecord::~DROPLISTRecord() = default;

// Row order matters: key parts refer to fields by their index in this table, so a row inserted in
// the middle shifts every later index.
constinit const data::FieldDef DROPLIST_fields[4] = {
    data::field<&DROPLISTRecord::STRINGVAL>("STRINGVAL", data::FieldType::Text, 50),
    data::field<&DROPLISTRecord::FIELDNAME>("FIELDNAME", data::FieldType::Text, 40),
    data::field<&DROPLISTRecord::Color>("Color", data::FieldType::Long),
    data::field<&DROPLISTRecord::RECORDID>("RECORDID", data::FieldType::ULong),
};

namespace {
// Index 3 is RECORDID, counting the table rows from 0.
constexpr data::KeyPart DROPLIST_key0[] = {{3, false}};
constexpr data::KeyPart DROPLIST_key1[] = {{1, false}};
// Two parts, in order of significance: FIELDNAME (1) first, then STRINGVAL (0) within the same
// FIELDNAME.
constexpr data::KeyPart DROPLIST_key2[] = {{1, false}, {0, false}};
}  // namespace

constinit const data::KeyDef DROPLIST_keys[3] = {
    {"KEYRECORDID", DROPLIST_key0, data::kUnique | data::kAutoNumber},
    {"KEYFIELDNAME", DROPLIST_key1, data::kDuplicates},
    {"KEYFIELDVALUE", DROPLIST_key2, data::kDuplicates},
};

constinit const data::FileDef DROPLIST_file{
    "DROPLIST", "DPL", DROPLIST_fields, DROPLIST_keys, data::record_ops<DROPLISTRecord>(), &Access_DROPLIST};
thread_local DROPLISTRecord DPL;
// The manager is created on a thread's first call and is tied to that thread's DPL, so neither
// should be handed to another thread.
data::FileManager& Access_DROPLIST() {
    thread_local data::FileManager m(DROPLIST_file, &DPL, "DROPLIST", "DPL");
    return m;
}
data::RelationManager& Relate_DROPLIST() {
    return data::relate(Access_DROPLIST());
}

}  // namespace qal
