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
    qal::FixedString<1000> NOTE;
    std::uint32_t RECORDID = 0;
    std::uint8_t REMINDTYPE = 0;
    qal::Day Date = 0;
    qal::FixedString<20> REMINDFLAGS;
};

data::FileManager& Access_Notes();
inline constexpr data::FieldDef Notes_fields[] = {
    data::field<&NotesRecord::EntityID>("EntityID", data::FieldType::Text, 20),
    data::field<&NotesRecord::Filename>("Filename", data::FieldType::Text, 10),
    data::field<&NotesRecord::HEADING>("HEADING", data::FieldType::Text, 20),
    data::field<&NotesRecord::NOTE>("NOTE", data::FieldType::Text, 1000),
    data::field<&NotesRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&NotesRecord::REMINDTYPE>("REMINDTYPE", data::FieldType::Byte),
    data::field<&NotesRecord::Date>("Date", data::FieldType::Date),
    data::field<&NotesRecord::REMINDFLAGS>("REMINDFLAGS", data::FieldType::Text, 20),
};
inline constexpr data::KeyPart Notes_key0[] = {{4, false}};
inline constexpr data::KeyPart Notes_key1[] = {{1, false}, {0, false}};
inline constexpr data::KeyDef Notes_keys[] = {
    {"KEYRECORDID", Notes_key0, data::kUnique | data::kAutoNumber},
    {"KEYENTITYID", Notes_key1, data::kDuplicates},
};
inline constexpr data::FileDef Notes_file{
    "Notes", "NOTE", Notes_fields, Notes_keys, data::record_ops<NotesRecord>(), &Access_Notes};
inline constexpr data::Key NOTE_KEYRECORDID{&Notes_file, 0};
inline constexpr data::Key NOTE_KEYENTITYID{&Notes_file, 1};
inline thread_local NotesRecord NOTE;
inline data::FileManager& Access_Notes() {
    thread_local data::FileManager m(Notes_file, &NOTE, "Notes", "NOTE");
    return m;
}
inline data::RelationManager& Relate_Notes() {
    return data::relate(Access_Notes());
}

}  // namespace qal
