#pragma once
// Data file EmailLog (prefix ELOG). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EmailLogRecord {
    std::uint32_t RecordID = 0;
    qal::FixedString<3> UserID;
    qal::FixedString<256> EmailFrom;
    qal::FixedString<256> EmailTo;
    qal::FixedString<1024> EmailCC;
    qal::FixedString<256> Subject;
    qal::Day Date = 0;
    qal::Time Time = 0;
    qal::FixedString<1024> Attachments;
    qal::FixedString<10000> Body;
};

data::FileManager& Access_EmailLog();
inline constexpr data::FieldDef EmailLog_fields[] = {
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
inline constexpr data::KeyPart EmailLog_key0[] = {{0, false}};
inline constexpr data::KeyDef EmailLog_keys[] = {
    {"KEYRECORDID", EmailLog_key0, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef EmailLog_file{
    "EmailLog", "ELOG", EmailLog_fields, EmailLog_keys, data::record_ops<EmailLogRecord>(), &Access_EmailLog};
inline constexpr data::Key ELOG_KEYRECORDID{&EmailLog_file, 0};
inline thread_local EmailLogRecord ELOG;
inline data::FileManager& Access_EmailLog() {
    thread_local data::FileManager m(EmailLog_file, &ELOG, "EmailLog", "ELOG");
    return m;
}
inline data::RelationManager& Relate_EmailLog() {
    return data::relate(Access_EmailLog());
}

}  // namespace qal
