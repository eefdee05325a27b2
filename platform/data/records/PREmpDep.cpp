// Data file PREmpDep: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PREmpDep.h"

namespace qal {

PREmpDepRecord::PREmpDepRecord() = default;
PREmpDepRecord::PREmpDepRecord(const PREmpDepRecord&) = default;
PREmpDepRecord::PREmpDepRecord(PREmpDepRecord&&) noexcept = default;
PREmpDepRecord& PREmpDepRecord::operator=(const PREmpDepRecord&) = default;
PREmpDepRecord& PREmpDepRecord::operator=(PREmpDepRecord&&) noexcept = default;
PREmpDepRecord::~PREmpDepRecord() = default;

// The key parts refer to these rows by position from 0, so EMPLOYEEID is 4, FirstName 5, LastName
// 6 and RECORDID 8. A row added before any of them changes those numbers.
constinit const data::FieldDef PREmpDep_fields[11] = {
    data::field<&PREmpDepRecord::BIRTHDATE>("BIRTHDATE", data::FieldType::Date),
    data::field<&PREmpDepRecord::COMMENTS>("COMMENTS", data::FieldType::Text, 1000),
    data::field<&PREmpDepRecord::Coverage>("Coverage", data::FieldType::Text, 13),
    data::field<&PREmpDepRecord::CoverageMonths>("CoverageMonths", data::FieldType::Text, 13),
    data::field<&PREmpDepRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PREmpDepRecord::FirstName>("FirstName", data::FieldType::Text, 20),
    data::field<&PREmpDepRecord::LastName>("LastName", data::FieldType::Text, 20),
    data::field<&PREmpDepRecord::MiddleInitial>("MiddleInitial", data::FieldType::Text, 1),
    data::field<&PREmpDepRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PREmpDepRecord::Relationship>("Relationship", data::FieldType::Text, 20),
    data::field<&PREmpDepRecord::SSN>("SSN", data::FieldType::Text, 11),
};

namespace {
constexpr data::KeyPart PREmpDep_key0[] = {{8, false}};
// Reads as EMPLOYEEID, LastName, FirstName: 6 comes before 5 because the last name leads, although
// the first name stands earlier in the table.
constexpr data::KeyPart PREmpDep_key1[] = {{4, false}, {6, false}, {5, false}};
}  // namespace

// Row 0 is unique and auto-numbered on RECORDID. Row 1 allows duplicates, so two dependents of one
// employee may share the same full name.
constinit const data::KeyDef PREmpDep_keys[2] = {
    {"KEYRECORDID", PREmpDep_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PREmpDep_key1, data::kDuplicates},
};

// Can name Access_PREmpDep before its definition below because the header has already declared it.
constinit const data::FileDef PREmpDep_file{
    "PREmpDep", "PREP", PREmpDep_fields, PREmpDep_keys, data::record_ops<PREmpDepRecord>(), &Access_PREmpDep};
thread_local PREmpDepRecord PREP;
data::FileManager& Access_PREmpDep() {
    // Naming PREP here makes the thread's buffer exist before the manager, so at thread exit the
    // manager is destroyed first and never outlives the buffer it points to.
    thread_local data::FileManager m(PREmpDep_file, &PREP, "PREmpDep", "PREP");
    return m;
}
data::RelationManager& Relate_PREmpDep() {
    return data::relate(Access_PREmpDep());
}

}  // namespace qal
