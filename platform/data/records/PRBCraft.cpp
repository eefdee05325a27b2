// Data file PRBCraft: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRBCraft.h"

namespace qal {

PRBCraftRecord::PRBCraftRecord() = default;
PRBCraftRecord::PRBCraftRecord(const PRBCraftRecord&) = default;
PRBCraftRecord::PRBCraftRecord(PRBCraftRecord&&) noexcept = default;
PRBCraftRecord& PRBCraftRecord::operator=(const PRBCraftRecord&) = default;
PRBCraftRecord& PRBCraftRecord::operator=(PRBCraftRecord&&) noexcept = default;
PRBCraftRecord::~PRBCraftRecord() = default;

// BILLRATE takes position 0 and so pushes Craft to 1 and RECORDID to 3. The key below relies on
// these positions.
constinit const data::FieldDef PRBCraft_fields[4] = {
    data::field<&PRBCraftRecord::BILLRATE>("BILLRATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRBCraftRecord::Craft>("Craft", data::FieldType::Text, 5),
    data::field<&PRBCraftRecord::Description>("Description", data::FieldType::Text, 40),
    data::field<&PRBCraftRecord::RECORDID>("RECORDID", data::FieldType::ULong),
};

namespace {
// Position 1 is Craft, not the record number.
constexpr data::KeyPart PRBCraft_key0[] = {{1, false}};
}  // namespace

// Craft must be unique, and nothing is flagged kAutoNumber, so the caller supplies the code.
// RECORDID belongs to no key in this table.
constinit const data::KeyDef PRBCraft_keys[1] = {
    {"KEYCRAFT", PRBCraft_key0, data::kUnique},
};

constinit const data::FileDef PRBCraft_file{
    "PRBCraft", "PRBC", PRBCraft_fields, PRBCraft_keys, data::record_ops<PRBCraftRecord>(), &Access_PRBCraft};
// One row per thread: loading another craft into it replaces the values the thread had there, so
// copy the row first if they are still needed.
thread_local PRBCraftRecord PRBC;
data::FileManager& Access_PRBCraft() {
    thread_local data::FileManager m(PRBCraft_file, &PRBC, "PRBCraft", "PRBC");
    return m;
}
data::RelationManager& Relate_PRBCraft() {
    return data::relate(Access_PRBCraft());
}

}  // namespace qal
