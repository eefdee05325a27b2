// Data file CRHeader: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/CRHeader.h"

namespace qal {

CRHeaderRecord::CRHeaderRecord() = default;
CRHeaderRecord::CRHeaderRecord(const CRHeaderRecord&) = default;
CRHeaderRecord::CRHeaderRecord(CRHeaderRecord&&) noexcept = default;
CRHeaderRecord& CRHeaderRecord::operator=(const CRHeaderRecord&) = default;
CRHeaderRecord& CRHeaderRecord::operator=(CRHeaderRecord&&) noexcept = default;
CRHeaderRecord::~CRHeaderRecord() = default;

// ReportText takes up to 2000 characters, the same figure as its FixedString<2000> member.
constinit const data::FieldDef CRHeader_fields[3] = {
    data::field<&CRHeaderRecord::ReportID>("ReportID", data::FieldType::ULong),
    data::field<&CRHeaderRecord::ReportName>("ReportName", data::FieldType::Text, 30),
    data::field<&CRHeaderRecord::ReportText>("ReportText", data::FieldType::Text, 2000),
};

namespace {
constexpr data::KeyPart CRHeader_key0[] = {{0, false}};
}  // namespace

// Unique but without the auto-number flag that several other files set on their id key, so this
// definition does not ask for ReportID to be numbered automatically.
constinit const data::KeyDef CRHeader_keys[1] = {
    {"KEYREPORTID", CRHeader_key0, data::kUnique},
};

constinit const data::FileDef CRHeader_file{
    "CRHeader", "CRH", CRHeader_fields, CRHeader_keys, data::record_ops<CRHeaderRecord>(), &Access_CRHeader};
thread_local CRHeaderRecord CRH;
data::FileManager& Access_CRHeader() {
    // The first call on a thread constructs the manager around that thread's CRH; later calls skip
    // construction.
    thread_local data::FileManager m(CRHeader_file, &CRH, "CRHeader", "CRH");
    return m;
}
data::RelationManager& Relate_CRHeader() {
    // Calling this alone is enough to set up the file manager too, because it is obtained through
    // Access_CRHeader().
    return data::relate(Access_CRHeader());
}

}  // namespace qal
