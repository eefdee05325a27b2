// Data file EmailLog: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/EmailLog.h"

namespace qal {

// These run member by member over all ten fields, including the long texts, so copying a record is
// costly next to passing a reference.
EmailLogRecord::EmailLogRecord() = default;
EmailLogRecord::EmailLogRecord(const EmailLogRecord&) = default;
EmailLogRecord::EmailLogRecord(EmailLogRecord&&) noexcept = default;
EmailLogRecord& EmailLogRecord::operator=(const EmailLogRecord&) = default;
EmailLogRecord& EmailLogRecord::operator=(EmailLogRecord&&) noexcept = default;
EmailLogRecord::~EmailLogRecord() = default;

// Widths repeat the FixedString sizes in the struct. Together the text fields declare 3 + 256 +
// 256 + 1024 + 256 + 1024 + 10000 = 12819 characters.
constinit const data::FieldDef EmailLog_fields[10] = {
    data::field<&EmailLogRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&EmailLogRecord::UserID>("UserID", data::FieldType::Text, 3),
    data::field<&EmailLogRecord::EmailFrom>("EmailFrom", data::FieldType::Text, 256),
    data::field<&EmailLogRecord::EmailTo>("EmailTo", data::FieldType::Text, 256),
    data::field<&EmailLogRecord::EmailCC>("EmailCC", data::FieldType::Text, 1024),
    data::field<&EmailLogRecord::Subject>("Subject", data::FieldType::Text, 256),
    data::field<&EmailLogRecord::Date>("Date", data::FieldType::Date),
    data::field<&EmailLogRecord::Time>("Time", data::FieldType::Time),
    data::field<&EmailLogRecord::Attachments>("Attachments", data::FieldType::Text, 1024),
    data::field<&EmailLogRecord::Body>("Body", data::FieldType::Text, 10000),
};

namespace {
// RecordID is the first row here, so its index is 0, unlike EXPIRE, where the numbered id comes
// last.
constexpr data::KeyPart EmailLog_key0[] = {{0, false}};
}  // namespace

// The one key is on the automatically numbered id. There is no key on Date, UserID or the
// addresses, so a search by those has no key to follow.
constinit const data::KeyDef EmailLog_keys[1] = {
    {"KEYRECORDID", EmailLog_key0, data::kUnique | data::kAutoNumber},
};

constinit const data::FileDef EmailLog_file{
    "EmailLog", "ELOG", EmailLog_fields, EmailLog_keys, data::record_ops<EmailLogRecord>(), &Access_EmailLog};
// Each thread that uses ELOG gets its own full-size record.
thread_local EmailLogRecord ELOG;
data::FileManager& Access_EmailLog() {
    thread_local data::FileManager m(EmailLog_file, &ELOG, "EmailLog", "ELOG");
    return m;
}
data::RelationManager& Relate_EmailLog() {
    return data::relate(Access_EmailLog());
}

}  // namespace qal
