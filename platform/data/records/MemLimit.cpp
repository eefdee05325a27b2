// Data file MemLimit: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/MemLimit.h"

namespace qal {

// Copying a record duplicates its RecordID along with the rest, since the default copy treats
// every member alike.
MemLimitRecord::MemLimitRecord() = default;
MemLimitRecord::MemLimitRecord(const MemLimitRecord&) = default;
MemLimitRecord::MemLimitRecord(MemLimitRecord&&) noexcept = default;
MemLimitRecord& MemLimitRecord::operator=(const MemLimitRecord&) = default;
MemLimitRecord& MemLimitRecord::operator=(MemLimitRecord&&) noexcept = default;
MemLimitRecord::~MemLimitRecord() = default;

// LimitID comes first and RecordID last, at 5, so the unique key does not use position 0.
constinit const data::FieldDef MemLimit_fields[6] = {
    data::field<&MemLimitRecord::LimitID>("LimitID", data::FieldType::ULong),
    data::field<&MemLimitRecord::UserID>("UserID", data::FieldType::Text, 10),
    data::field<&MemLimitRecord::LimitsFile>("LimitsFile", data::FieldType::Text, 12),
    data::field<&MemLimitRecord::ReportName>("ReportName", data::FieldType::Text, 30),
    data::field<&MemLimitRecord::ReportTitle>("ReportTitle", data::FieldType::Text, 40),
    data::field<&MemLimitRecord::RecordID>("RecordID", data::FieldType::ULong),
};

namespace {
constexpr data::KeyPart MemLimit_key0[] = {{5, false}};
// Part order differs from field order: LimitsFile (2), then LimitID (0), then UserID (1). Records
// are thus grouped by file first, and the user only separates records with the same file and
// limit.
constexpr data::KeyPart MemLimit_key1[] = {{2, false}, {0, false}, {1, false}};
}  // namespace

// KEYLIMIT allows duplicates, so a file, limit and user may match several records; RecordID tells
// them apart.
constinit const data::KeyDef MemLimit_keys[2] = {
    {"KEYRECORDID", MemLimit_key0, data::kUnique | data::kAutoNumber},
    {"KEYLIMIT", MemLimit_key1, data::kDuplicates},
};

constinit const data::FileDef MemLimit_file{
    "MemLimit", "ML", MemLimit_fields, MemLimit_keys, data::record_ops<MemLimitRecord>(), &Access_MemLimit};
thread_local MemLimitRecord ML;
// Construction waits until the first call, so a thread that does not use this file builds no
// manager for it.
data::FileManager& Access_MemLimit() {
    thread_local data::FileManager m(MemLimit_file, &ML, "MemLimit", "ML");
    return m;
}
data::RelationManager& Relate_MemLimit() {
    return data::relate(Access_MemLimit());
}

}  // namespace qal
