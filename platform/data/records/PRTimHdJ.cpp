// Data file PRTimHdJ: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTimHdJ.h"

namespace qal {

PRTimHdJRecord::PRTimHdJRecord() = default;
PRTimHdJRecord::PRTimHdJRecord(const PRTimHdJRecord&) = default;
PRTimHdJRecord::PRTimHdJRecord(PRTimHdJRecord&&) noexcept = default;
PRTimHdJRecord& PRTimHdJRecord::operator=(const PRTimHdJRecord&) = default;
PRTimHdJRecord& PRTimHdJRecord::operator=(PRTimHdJRecord&&) noexcept = default;
PRTimHdJRecord::~PRTimHdJRecord() = default;

// Positions are used as key part numbers: BATCHID is 0, JobID 2, JOBTIMESHEETID 3 and RECORDID 5.
// Appending a column at the end keeps those numbers valid.
constinit const data::FieldDef PRTimHdJ_fields[6] = {
    data::field<&PRTimHdJRecord::BATCHID>("BATCHID", data::FieldType::Text, 10),
    data::field<&PRTimHdJRecord::ENDDATE>("ENDDATE", data::FieldType::Date),
    data::field<&PRTimHdJRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&PRTimHdJRecord::JOBTIMESHEETID>("JOBTIMESHEETID", data::FieldType::ULong),
    data::field<&PRTimHdJRecord::LastTimesheetDate>("LastTimesheetDate", data::FieldType::Date),
    data::field<&PRTimHdJRecord::RECORDID>("RECORDID", data::FieldType::ULong),
};

namespace {
constexpr data::KeyPart PRTimHdJ_key0[] = {{5, false}};
constexpr data::KeyPart PRTimHdJ_key1[] = {{0, false}};
// BATCHID (0) leads and JobID (2) follows, so the rows of one batch lie together, ordered by job.
constexpr data::KeyPart PRTimHdJ_key2[] = {{0, false}, {2, false}};
constexpr data::KeyPart PRTimHdJ_key3[] = {{3, false}};
}  // namespace

// Two keys are unique and auto-numbered here, RECORDID and JOBTIMESHEETID, so neither column may
// repeat across rows. The batch keys allow duplicates, and a lookup by batch and job may therefore
// match more than one row.
constinit const data::KeyDef PRTimHdJ_keys[4] = {
    {"KEYRECORDID", PRTimHdJ_key0, data::kUnique | data::kAutoNumber},
    {"KEYBATCHID", PRTimHdJ_key1, data::kDuplicates},
    {"KEYBATCHJOB", PRTimHdJ_key2, data::kDuplicates},
    {"KEYJOBTIMESHEETID", PRTimHdJ_key3, data::kUnique | data::kAutoNumber},
};

constinit const data::FileDef PRTimHdJ_file{
    "PRTimHdJ",      "PRTHJ", PRTimHdJ_fields, PRTimHdJ_keys, data::record_ops<PRTimHdJRecord>(),
    &Access_PRTimHdJ};
thread_local PRTimHdJRecord PRTHJ;
data::FileManager& Access_PRTimHdJ() {
    // One manager per thread, created on first use and tied to that thread's PRTHJ; later calls on
    // the thread return the same object.
    thread_local data::FileManager m(PRTimHdJ_file, &PRTHJ, "PRTimHdJ", "PRTHJ");
    return m;
}
data::RelationManager& Relate_PRTimHdJ() {
    return data::relate(Access_PRTimHdJ());
}

}  // namespace qal
