/*
 * Describes one Notes row and gives each thread its own buffer for it, NOTE, with a file manager
 * tied to that buffer. The field, key and file tables are constant and shared by all threads.
 * Callers get the manager from Access_Notes and choose an index with one of the Key constants.
 */
#pragma once
// Data file Notes (prefix NOTE). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct NotesRecord {
    qal::FixedString<20> EntityID;
    qal::FixedString<10> Filename;
    qal::FixedString<20> HEADING;
    // The per-thread buffer in namespace qal has this name too, so the text of the current row is
    // NOTE.NOTE.
    qal::FixedString<1000> NOTE;
    std::uint32_t RECORDID = 0;
    std::uint8_t REMINDTYPE = 0;
    qal::Day Date = 0;
    qal::FixedString<20> REMINDFLAGS;

    NotesRecord();
    NotesRecord(const NotesRecord&);
    NotesRecord(NotesRecord&&) noexcept;
    NotesRecord& operator=(const NotesRecord&);
    NotesRecord& operator=(NotesRecord&&) noexcept;
    ~NotesRecord();
};

extern const data::FieldDef Notes_fields[8];
extern const data::FileDef Notes_file;
extern const data::KeyDef Notes_keys[2];
inline constexpr data::Key NOTE_KEYRECORDID{&Notes_file, 0};
inline constexpr data::Key NOTE_KEYENTITYID{&Notes_file, 1};
extern thread_local NotesRecord NOTE;
data::FileManager& Access_Notes();
data::RelationManager& Relate_Notes();

}  // namespace qal
