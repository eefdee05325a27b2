/*
 * Describes one PostLog row and exposes its tables, its per-thread buffer PLOG and its managers. A
 * row records a journal number with a user, date, time, type, description, count and amount, and
 * can be reached by its own RecordID or by JournalNo.
 */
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
    // The qal:: qualifier is needed: once the member is called Time, an unqualified Time would
    // change its meaning inside the struct.
    qal::Time Time = 0;
    qal::FixedString<1> Type;
    qal::FixedString<100> Description;
    std::uint32_t Count = 0;
    qal::DecimalField<15, 2> Amount;

    PostLogRecord();
    PostLogRecord(const PostLogRecord&);
    PostLogRecord(PostLogRecord&&) noexcept;
    PostLogRecord& operator=(const PostLogRecord&);
    PostLogRecord& operator=(PostLogRecord&&) noexcept;
    ~PostLogRecord();
};

extern const data::FieldDef PostLog_fields[9];
extern const data::FileDef PostLog_file;
extern const data::KeyDef PostLog_keys[2];
inline constexpr data::Key PLOG_KEYRECORDID{&PostLog_file, 0};
inline constexpr data::Key PLOG_KEYJOURNALNO{&PostLog_file, 1};
extern thread_local PostLogRecord PLOG;
data::FileManager& Access_PostLog();
data::RelationManager& Relate_PostLog();

}  // namespace qal
