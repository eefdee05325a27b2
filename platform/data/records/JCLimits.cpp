// Data file JCLimits: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/JCLimits.h"

namespace qal {

// The definitions sit here because the header only declares them, so files that use the record
// link against this one copy.
JCLimitsRecord::JCLimitsRecord() = default;
JCLimitsRecord::JCLimitsRecord(const JCLimitsRecord&) = default;
JCLimitsRecord::JCLimitsRecord(JCLimitsRecord&&) noexcept = default;
JCLimitsRecord& JCLimitsRecord::operator=(const JCLimitsRecord&) = default;
JCLimitsRecord& JCLimitsRecord::operator=(JCLimitsRecord&&) noexcept = default;
JCLimitsRecord::~JCLimitsRecord() = default;

// Positions follow this order and not the importance of a field: BillingType is 0, LIMITID is 1,
// Report is 6 and ReportTitle is 7. The key parts below depend on those numbers.
constinit const data::FieldDef JCLimits_fields[13] = {
    data::field<&JCLimitsRecord::BillingType>("BillingType", data::FieldType::Long),
    data::field<&JCLimitsRecord::LIMITID>("LIMITID", data::FieldType::ULong),
    data::field<&JCLimitsRecord::MANAGER>("MANAGER", data::FieldType::Text, 30),
    data::field<&JCLimitsRecord::MANAGERID>("MANAGERID", data::FieldType::ULong),
    data::field<&JCLimitsRecord::NameTo>("NameTo", data::FieldType::Text, 200),
    data::field<&JCLimitsRecord::PercentList>("PercentList", data::FieldType::Text, 500),
    data::field<&JCLimitsRecord::Report>("Report", data::FieldType::Text, 30),
    data::field<&JCLimitsRecord::ReportTitle>("ReportTitle", data::FieldType::Text, 40),
    data::field<&JCLimitsRecord::USERID>("USERID", data::FieldType::Text, 10),
    data::field<&JCLimitsRecord::Account>("Account", data::FieldType::Text, 200),
    data::field<&JCLimitsRecord::Enabled>("Enabled", data::FieldType::Byte),
    data::field<&JCLimitsRecord::ExportFile>("ExportFile", data::FieldType::Text, 200),
    data::field<&JCLimitsRecord::ExportFormat>("ExportFormat", data::FieldType::Text, 1),
};

namespace {
// Position 1 is LIMITID, since BillingType comes first in the table.
constexpr data::KeyPart JCLimits_key0[] = {{1, false}};
// Two parts, compared in the order given: Report (6), then ReportTitle (7).
constexpr data::KeyPart JCLimits_key1[] = {{6, false}, {7, false}};
}  // namespace

// KEYLIMITID is flagged both unique and auto-numbered, while KEYREPORT carries kNoCase alone.
// Reordering the entries would make the header's key constants point at the wrong key.
constinit const data::KeyDef JCLimits_keys[2] = {
    {"KEYLIMITID", JCLimits_key0, data::kUnique | data::kAutoNumber},
    {"KEYREPORT", JCLimits_key1, data::kNoCase},
};

// The header has already declared Access_JCLimits, so its address can be used here ahead of its
// definition below.
constinit const data::FileDef JCLimits_file{
    "JCLimits", "JCL", JCLimits_fields, JCLimits_keys, data::record_ops<JCLimitsRecord>(), &Access_JCLimits};
thread_local JCLimitsRecord JCL;
// The first call on a thread constructs the manager around that thread's JCL; later calls on the
// same thread return the same object.
data::FileManager& Access_JCLimits() {
    thread_local data::FileManager m(JCLimits_file, &JCL, "JCLimits", "JCL");
    return m;
}
data::RelationManager& Relate_JCLimits() {
    return data::relate(Access_JCLimits());
}

}  // namespace qal
