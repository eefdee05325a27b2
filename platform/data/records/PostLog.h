#pragma once
// Data file PostLog (prefix PLOG). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PostLogRecord {
    std::uint32_t RecordID = 0;
    qal::DecimalField<7, 0> JournalNo;
    qal::FixedString<3> UserID;
    qal::Day Date = 0;
    qal::Time Time = 0;
    qal::FixedString<1> Type;
    qal::FixedString<100> Description;
    std::uint32_t Count = 0;
    qal::DecimalField<15, 2> Amount;
};

data::FileManager& Access_PostLog();
inline constexpr data::FieldDef PostLog_fields[] = {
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
inline constexpr data::KeyPart PostLog_key0[] = {{0, false}};
inline constexpr data::KeyPart PostLog_key1[] = {{1, false}};
inline constexpr data::KeyDef PostLog_keys[] = {
    {"KEYRECORDID", PostLog_key0, data::kUnique | data::kAutoNumber},
    {"KEYJOURNALNO", PostLog_key1, data::kDuplicates},
};
inline constexpr data::FileDef PostLog_file{
    "PostLog", "PLOG", PostLog_fields, PostLog_keys, data::record_ops<PostLogRecord>(), &Access_PostLog};
inline constexpr data::Key PLOG_KEYRECORDID{&PostLog_file, 0};
inline constexpr data::Key PLOG_KEYJOURNALNO{&PostLog_file, 1};
inline thread_local PostLogRecord PLOG;
inline data::FileManager& Access_PostLog() {
    thread_local data::FileManager m(PostLog_file, &PLOG, "PostLog", "PLOG");
    return m;
}
inline data::RelationManager& Relate_PostLog() {
    return data::relate(Access_PostLog());
}

}  // namespace qal
