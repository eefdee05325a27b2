// Data file JCMANAGER: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/JCMANAGER.h"

namespace qal {

// With these bodies outside the struct, a change to how records are copied or destroyed needs no
// change to the header.
JCMANAGERRecord::JCMANAGERRecord() = default;
JCMANAGERRecord::JCMANAGERRecord(const JCMANAGERRecord&) = default;
JCMANAGERRecord::JCMANAGERRecord(JCMANAGERRecord&&) noexcept = default;
JCMANAGERRecord& JCMANAGERRecord::operator=(const JCMANAGERRecord&) = default;
JCMANAGERRecord& JCMANAGERRecord::operator=(JCMANAGERRecord&&) noexcept = default;
JCMANAGERRecord::~JCMANAGERRecord() = default;

// The text length 10 for JOBID equals its FixedString size, and the number fields carry no length.
constinit const data::FieldDef JCMANAGER_fields[3] = {
    data::field<&JCMANAGERRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&JCMANAGERRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&JCMANAGERRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
};

namespace {
constexpr data::KeyPart JCMANAGER_key0[] = {{0, false}};
// The key runs over JOBID (1) and then EmployeeID (2), which is more than its name KEYJOBID says.
// Entries for one job therefore stand together, ordered by employee.
constexpr data::KeyPart JCMANAGER_key1[] = {{1, false}, {2, false}};
}  // namespace

// RECORDID is the unique key. The job and employee pair is flagged kDuplicates, so the same pair
// may occur in more than one record.
constinit const data::KeyDef JCMANAGER_keys[2] = {
    {"KEYRECORDID", JCMANAGER_key0, data::kUnique | data::kAutoNumber},
    {"KEYJOBID", JCMANAGER_key1, data::kDuplicates},
};

constinit const data::FileDef JCMANAGER_file{
    "JCMANAGER",      "JCM", JCMANAGER_fields, JCMANAGER_keys, data::record_ops<JCMANAGERRecord>(),
    &Access_JCMANAGER};
thread_local JCMANAGERRecord JCM;
// Manager and buffer are both per thread, so two threads calling this get different objects.
data::FileManager& Access_JCMANAGER() {
    thread_local data::FileManager m(JCMANAGER_file, &JCM, "JCMANAGER", "JCM");
    return m;
}
data::RelationManager& Relate_JCMANAGER() {
    return data::relate(Access_JCMANAGER());
}

}  // namespace qal
