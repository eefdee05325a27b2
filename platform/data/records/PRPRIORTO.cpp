// Data file PRPRIORTO: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRPRIORTO.h"

namespace qal {

PRPRIORTORecord::PRPRIORTORecord() = default;
PRPRIORTORecord::PRPRIORTORecord(const PRPRIORTORecord&) = default;
PRPRIORTORecord::PRPRIORTORecord(PRPRIORTORecord&&) noexcept = default;
PRPRIORTORecord& PRPRIORTORecord::operator=(const PRPRIORTORecord&) = default;
PRPRIORTORecord& PRPRIORTORecord::operator=(PRPRIORTORecord&&) noexcept = default;
PRPRIORTORecord::~PRPRIORTORecord() = default;

// The entries run year, employee, time-off id, but the key uses another order, so read the key
// parts by index and not by the sequence here.
constinit const data::FieldDef PRPRIORTO_fields[5] = {
    data::field<&PRPRIORTORecord::EARNINGSYEAR>("EARNINGSYEAR", data::FieldType::UShort),
    data::field<&PRPRIORTORecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PRPRIORTORecord::TIMEOFFID>("TIMEOFFID", data::FieldType::ULong),
    data::field<&PRPRIORTORecord::YTDDOLLARS>("YTDDOLLARS", data::FieldType::Decimal, 15, 2),
    data::field<&PRPRIORTORecord::YTDHOURS>("YTDHOURS", data::FieldType::Decimal, 15, 2),
};

namespace {
// Index 1 is EMPLOYEEID, 0 is EARNINGSYEAR and 2 is TIMEOFFID, which gives the order in the key's
// name: employee, then year, then time-off id.
constexpr data::KeyPart PRPRIORTO_key0[] = {{1, false}, {0, false}, {2, false}};
}  // namespace

// The sole key is flagged kDuplicates, so code must not count on one record per employee, year and
// time-off id.
constinit const data::KeyDef PRPRIORTO_keys[1] = {
    {"KEYEMPLOYEEYEARTIMEOFFID", PRPRIORTO_key0, data::kDuplicates},
};

constinit const data::FileDef PRPRIORTO_file{
    "PRPRIORTO",      "PRPTO", PRPRIORTO_fields, PRPRIORTO_keys, data::record_ops<PRPRIORTORecord>(),
    &Access_PRPRIORTO};
thread_local PRPRIORTORecord PRPTO;
data::FileManager& Access_PRPRIORTO() {
    // Takes the address of the current thread's PRPTO, so the manager and the buffer always belong
    // to the same thread.
    thread_local data::FileManager m(PRPRIORTO_file, &PRPTO, "PRPRIORTO", "PRPTO");
    return m;
}
data::RelationManager& Relate_PRPRIORTO() {
    return data::relate(Access_PRPRIORTO());
}

}  // namespace qal
