// Data file PostLog: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PostLog.h"

namespace qal {

PostLogRecord::PostLogRecord() = default;
PostLogRecord::PostLogRecord(const PostLogRecord&) = default;
PostLogRecord::PostLogRecord(PostLogRecord&&) noexcept = default;
PostLogRecord& PostLogRecord::operator=(const PostLogRecord&) = default;
PostLogRecord& PostLogRecord::operator=(PostLogRecord&&) noexcept = default;
PostLogRecord::~PostLogRecord() = default;

// JournalNo is a Decimal with 7, 0 and not a Long, matching DecimalField<7, 0> in the header. Date
// and Time are separate fields, so a moment is described by the pair.
constinit const data::FieldDef PostLog_fields[9] = {
    data::field<&PostLogRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&PostLogRecord::JournalNo>("JournalNo", data::FieldType::Decimal, 7, 0),
    data::field<&PostLogRecord::UserID>("UserID", data::FieldType::Text, 3),
    data::field<&PostLogRecord::Date>("Date", data::FieldType::Date),
    data::field<&PostLogRecord::Time>("Time", data::FieldType::Time),
    data::field<&PostLogRecord::Type>("Type", data::FieldType::Text, 1),
    data::field<&PostLogRecord::Description>("Description", data::FieldType::Text, 100),
    data::field<&PostLogRecord::Count>("Count", data::FieldType::ULong),
    data::field<&PostLogRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
};

namespace {
// Position 0 is RecordID and position 1 in the next key is JournalNo, the first two fields of the
// table.
constexpr data::KeyPart PostLog_key0[] = {{0, false}};
constexpr data::KeyPart PostLog_key1[] = {{1, false}};
}  // namespace

// KEYJOURNALNO admits duplicates, so one journal number can have several log rows; RecordID is
// what identifies a single row. The flags are combined with |, so their order makes no difference.
constinit const data::KeyDef PostLog_keys[2] = {
    {"KEYRECORDID", PostLog_key0, data::kUnique | data::kAutoNumber},
    {"KEYJOURNALNO", PostLog_key1, data::kDuplicates},
};

constinit const data::FileDef PostLog_file{
    "PostLog", "PLOG", PostLog_fields, PostLog_keys, data::record_ops<PostLogRecord>(), &Access_PostLog};
thread_local PostLogRecord PLOG;
// Because the manager is a function-local thread_local, a thread that never calls this never
// builds one.
data::FileManager& Access_PostLog() {
    thread_local data::FileManager m(PostLog_file, &PLOG, "PostLog", "PLOG");
    return m;
}
data::RelationManager& Relate_PostLog() {
    return data::relate(Access_PostLog());
}

}  // namespace qal
