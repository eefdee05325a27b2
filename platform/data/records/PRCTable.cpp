// Data file PRCTable: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRCTable.h"

namespace qal {

PRCTableRecord::PRCTableRecord() = default;
PRCTableRecord::PRCTableRecord(const PRCTableRecord&) = default;
PRCTableRecord::PRCTableRecord(PRCTableRecord&&) noexcept = default;
PRCTableRecord& PRCTableRecord::operator=(const PRCTableRecord&) = default;
PRCTableRecord& PRCTableRecord::operator=(PRCTableRecord&&) noexcept = default;
PRCTableRecord::~PRCTableRecord() = default;

// Position, not name, links a row to the key parts: TableID is 1 and RECORDID is 2. A row put in
// ahead of them would leave the keys compiling but pointing at other fields.
constinit const data::FieldDef PRCTable_fields[3] = {
    data::field<&PRCTableRecord::Description>("Description", data::FieldType::Text, 40),
    data::field<&PRCTableRecord::TableID>("TableID", data::FieldType::Text, 5),
    data::field<&PRCTableRecord::RECORDID>("RECORDID", data::FieldType::ULong),
};

namespace {
constexpr data::KeyPart PRCTable_key0[] = {{2, false}};
constexpr data::KeyPart PRCTable_key1[] = {{1, false}};
}  // namespace

// TableID is unique here, while KEYTABLEID of PRCTDet allows duplicates, so one record of this
// file can match several there by TableID.
constinit const data::KeyDef PRCTable_keys[2] = {
    {"KEYRECORDID", PRCTable_key0, data::kAutoNumber | data::kUnique},
    {"KEYTABLEID", PRCTable_key1, data::kUnique},
};

// Holding the address of the access function, not of a manager, keeps this definition a
// compile-time constant, since managers and buffers differ from thread to thread.
constinit const data::FileDef PRCTable_file{
    "PRCTable", "PRCT", PRCTable_fields, PRCTable_keys, data::record_ops<PRCTableRecord>(), &Access_PRCTable};
thread_local PRCTableRecord PRCT;
data::FileManager& Access_PRCTable() {
    thread_local data::FileManager m(PRCTable_file, &PRCT, "PRCTable", "PRCT");
    return m;
}
data::RelationManager& Relate_PRCTable() {
    return data::relate(Access_PRCTable());
}

}  // namespace qal
