/*
 * Declares one EmailLog row, from sender and recipients to body, with the tables that describe it
 * and the per-thread buffer ELOG. Access_EmailLog returns the manager bound to that buffer, and
 * Relate_EmailLog wraps the same manager. Rows are keyed by RecordID alone, through
 * ELOG_KEYRECORDID.
 */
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
    // The moment is split over two fields, so ordering rows by time means comparing Date first and
    // Time second.
    qal::Day Date = 0;
    qal::Time Time = 0;
    qal::FixedString<1024> Attachments;
    qal::FixedString<10000> Body;

    EmailLogRecord();
    EmailLogRecord(const EmailLogRecord&);
    EmailLogRecord(EmailLogRecord&&) noexcept;
    EmailLogRecord& operator=(const EmailLogRecord&);
    EmailLogRecord& operator=(EmailLogRecord&&) noexcept;
    ~EmailLogRecord();
};

extern const data::FieldDef EmailLog_fields[10];
extern const data::FileDef EmailLog_file;
extern const data::KeyDef EmailLog_keys[1];
inline constexpr data::Key ELOG_KEYRECORDID{&EmailLog_file, 0};
extern thread_local EmailLogRecord ELOG;
data::FileManager& Access_EmailLog();
data::RelationManager& Relate_EmailLog();

}  // namespace qal
