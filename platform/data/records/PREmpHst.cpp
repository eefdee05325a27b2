// Data file PREmpHst: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PREmpHst.h"

namespace qal {

PREmpHstRecord::PREmpHstRecord() = default;
PREmpHstRecord::PREmpHstRecord(const PREmpHstRecord&) = default;
// The noexcept matters to containers: std::vector moves records when it grows only if the move
// cannot throw, and otherwise copies them, which is costly for a record this wide.
PREmpHstRecord::PREmpHstRecord(PREmpHstRecord&&) noexcept = default;
PREmpHstRecord& PREmpHstRecord::operator=(const PREmpHstRecord&) = default;
PREmpHstRecord& PREmpHstRecord::operator=(PREmpHstRecord&&) noexcept = default;
PREmpHstRecord::~PREmpHstRecord() = default;

// Only positions 2 (EMPLOYEEID) and 5 (RECORDID) are used by the keys below, so rows added after
// RECORDID leave the key parts valid, while one placed before it does not. The bound of 34 must
// agree with the row count: an extra row fails to compile, but a missing one would leave an empty
// entry at the end.
constinit const data::FieldDef PREmpHst_fields[34] = {
    data::field<&PREmpHstRecord::Date>("Date", data::FieldType::Date),
    data::field<&PREmpHstRecord::Description>("Description", data::FieldType::Text, 100),
    data::field<&PREmpHstRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PREmpHstRecord::MEMO>("MEMO", data::FieldType::Text, 1000),
    data::field<&PREmpHstRecord::NEWWAGE>("NEWWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpHstRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PREmpHstRecord::Type>("Type", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::USERID>("USERID", data::FieldType::Text, 3),
    data::field<&PREmpHstRecord::CaseNo>("CaseNo", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::Classification>("Classification", data::FieldType::Byte),
    data::field<&PREmpHstRecord::CompletedBy>("CompletedBy", data::FieldType::Text, 30),
    data::field<&PREmpHstRecord::COMPLETIONDATE>("COMPLETIONDATE", data::FieldType::Date),
    data::field<&PREmpHstRecord::DAYSAWAY>("DAYSAWAY", data::FieldType::UShort),
    data::field<&PREmpHstRecord::DAYSRESTRICTED>("DAYSRESTRICTED", data::FieldType::UShort),
    data::field<&PREmpHstRecord::DEATHDATE>("DEATHDATE", data::FieldType::Date),
    data::field<&PREmpHstRecord::EMERGENCYROOM>("EMERGENCYROOM", data::FieldType::Byte),
    data::field<&PREmpHstRecord::EVENTTIME>("EVENTTIME", data::FieldType::Time),
    data::field<&PREmpHstRecord::Facility>("Facility", data::FieldType::Text, 30),
    data::field<&PREmpHstRecord::FacilityAddress>("FacilityAddress", data::FieldType::Text, 30),
    data::field<&PREmpHstRecord::FacilityCity>("FacilityCity", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::FacilityState>("FacilityState", data::FieldType::Text, 2),
    data::field<&PREmpHstRecord::FacilityZip>("FacilityZip", data::FieldType::Text, 10),
    data::field<&PREmpHstRecord::INJURYDESCRIPTION>("INJURYDESCRIPTION", data::FieldType::Text, 300),
    data::field<&PREmpHstRecord::InjuryType>("InjuryType", data::FieldType::Text, 1),
    data::field<&PREmpHstRecord::INPATIENT>("INPATIENT", data::FieldType::Byte),
    data::field<&PREmpHstRecord::JobTitle>("JobTitle", data::FieldType::Text, 30),
    data::field<&PREmpHstRecord::Location>("Location", data::FieldType::Text, 40),
    data::field<&PREmpHstRecord::OBJECTSUBSTANCE>("OBJECTSUBSTANCE", data::FieldType::Text, 100),
    data::field<&PREmpHstRecord::Phone>("Phone", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::Physician>("Physician", data::FieldType::Text, 30),
    data::field<&PREmpHstRecord::PREINCIDENT>("PREINCIDENT", data::FieldType::Text, 300),
    data::field<&PREmpHstRecord::STARTTIME>("STARTTIME", data::FieldType::Time),
    data::field<&PREmpHstRecord::Title>("Title", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::WHATHAPPENED>("WHATHAPPENED", data::FieldType::Text, 300),
};

namespace {
// Position 5 is RECORDID.
constexpr data::KeyPart PREmpHst_key0[] = {{5, false}};
// Position 2 is EMPLOYEEID. With no second part, this key does not set an order among the entries
// of one employee, by Date or otherwise.
constexpr data::KeyPart PREmpHst_key1[] = {{2, false}};
}  // namespace

// RECORDID identifies one entry, while KEYEMPLOYEEID allows duplicates so that an employee can
// have many history rows.
constinit const data::KeyDef PREmpHst_keys[2] = {
    {"KEYRECORDID", PREmpHst_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PREmpHst_key1, data::kDuplicates},
};

// Ties the tables, the record operations and the access function together. The operations are made
// for PREmpHstRecord, so the buffer given to the manager must be of that same type.
constinit const data::FileDef PREmpHst_file{
    "PREmpHst", "PREH", PREmpHst_fields, PREmpHst_keys, data::record_ops<PREmpHstRecord>(), &Access_PREmpHst};
// Each thread that uses this has its own copy, and the declared text widths alone add up to 2406
// characters, 1000 of them in MEMO. Code that needs two history records at once must copy one out,
// since a thread has a single PREH.
thread_local PREmpHstRecord PREH;
data::FileManager& Access_PREmpHst() {
    // Runs once per thread; later calls on that thread return the same manager, so any state it
    // keeps is shared by all callers there.
    thread_local data::FileManager m(PREmpHst_file, &PREH, "PREmpHst", "PREH");
    return m;
}
data::RelationManager& Relate_PREmpHst() {
    // Going through Access_PREmpHst means the file manager is created if needed, so callers may
    // use either function first.
    return data::relate(Access_PREmpHst());
}

}  // namespace qal
