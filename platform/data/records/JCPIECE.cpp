// Data file JCPIECE: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/JCPIECE.h"

namespace qal {

// The default constructor applies the initialisers written in the struct, which set EmployeeID and
// Rate to 0.
JCPIECERecord::JCPIECERecord() = default;
JCPIECERecord::JCPIECERecord(const JCPIECERecord&) = default;
JCPIECERecord::JCPIECERecord(JCPIECERecord&&) noexcept = default;
JCPIECERecord& JCPIECERecord::operator=(const JCPIECERecord&) = default;
JCPIECERecord& JCPIECERecord::operator=(JCPIECERecord&&) noexcept = default;
JCPIECERecord::~JCPIECERecord() = default;

// The first three entries are the key fields, at positions 0 to 2, and Rate at 3 is the value they
// lead to.
constinit const data::FieldDef JCPIECE_fields[4] = {
    data::field<&JCPIECERecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&JCPIECERecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&JCPIECERecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&JCPIECERecord::Rate>("Rate", data::FieldType::Real),
};

namespace {
// The parts are JobID, CostCode and EmployeeID in that order. The key's name leaves out the cost
// code, but it stands between the job and the employee, so records for one employee on a job are
// split up by cost code.
constexpr data::KeyPart JCPIECE_key0[] = {{0, false}, {1, false}, {2, false}};
}  // namespace

constinit const data::KeyDef JCPIECE_keys[1] = {
    {"KEYJOBEMPLOYEE", JCPIECE_key0, data::kDuplicates},
};

constinit const data::FileDef JCPIECE_file{
    "JCPIECE", "JCPW", JCPIECE_fields, JCPIECE_keys, data::record_ops<JCPIECERecord>(), &Access_JCPIECE};
thread_local JCPIECERecord JCPW;
// The local static is thread_local, so its one-time construction happens once in each thread that
// calls this and not once for the program.
data::FileManager& Access_JCPIECE() {
    thread_local data::FileManager m(JCPIECE_file, &JCPW, "JCPIECE", "JCPW");
    return m;
}
data::RelationManager& Relate_JCPIECE() {
    return data::relate(Access_JCPIECE());
}

}  // namespace qal
