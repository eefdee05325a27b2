// Data file PRTimeOff: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTimeOff.h"

namespace qal {

PRTimeOffRecord::PRTimeOffRecord() = default;
PRTimeOffRecord::PRTimeOffRecord(const PRTimeOffRecord&) = default;
PRTimeOffRecord::PRTimeOffRecord(PRTimeOffRecord&&) noexcept = default;
PRTimeOffRecord& PRTimeOffRecord::operator=(const PRTimeOffRecord&) = default;
PRTimeOffRecord& PRTimeOffRecord::operator=(PRTimeOffRecord&&) noexcept = default;
PRTimeOffRecord::~PRTimeOffRecord() = default;

// The sizes given for text columns repeat the FixedString widths in the record, such as 14 for
// CostCode and 20 for Description. A change to one side alone would leave the table describing a
// different width from the one in memory.
constinit const data::FieldDef PRTimeOff_fields[7] = {
    data::field<&PRTimeOffRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&PRTimeOffRecord::Description>("Description", data::FieldType::Text, 20),
    data::field<&PRTimeOffRecord::GLAccount>("GLAccount", data::FieldType::Text, 12),
    data::field<&PRTimeOffRecord::GLAccount2>("GLAccount2", data::FieldType::Text, 12),
    data::field<&PRTimeOffRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRTimeOffRecord::SHOWONSTUB>("SHOWONSTUB", data::FieldType::Byte),
    data::field<&PRTimeOffRecord::SHOWONSTUBIFZERO>("SHOWONSTUBIFZERO", data::FieldType::Byte),
};

namespace {
// Entry 4 of the field table, counted from 0, is RECORDID. Inserting a column before it would make
// this key point at GLAccount2 unless the number is raised to 5.
constexpr data::KeyPart PRTimeOff_key0[] = {{4, false}};
}  // namespace

constinit const data::KeyDef PRTimeOff_keys[1] = {
    {"KEYRECORDID", PRTimeOff_key0, data::kUnique | data::kAutoNumber},
};

constinit const data::FileDef PRTimeOff_file{
    "PRTimeOff",      "PRTO", PRTimeOff_fields, PRTimeOff_keys, data::record_ops<PRTimeOffRecord>(),
    &Access_PRTimeOff};
thread_local PRTimeOffRecord PRTO;
data::FileManager& Access_PRTimeOff() {
    // Holds a pointer to the calling thread's PRTO, so the manager must stay on the thread that
    // obtained it.
    thread_local data::FileManager m(PRTimeOff_file, &PRTO, "PRTimeOff", "PRTO");
    return m;
}
data::RelationManager& Relate_PRTimeOff() {
    // Calls the accessor first, so asking for relations also creates the file manager if this
    // thread has not used it yet.
    return data::relate(Access_PRTimeOff());
}

}  // namespace qal
