// Data file Notes: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/Notes.h"

namespace qal {

// Defaulting the special members outside the class compiles each of them once, in this unit. The
// zero defaults written in the header take effect through this constructor.
NotesRecord::NotesRecord() = default;
NotesRecord::NotesRecord(const NotesRecord&) = default;
NotesRecord::NotesRecord(NotesRecord&&) noexcept = default;
NotesRecord& NotesRecord::operator=(const NotesRecord&) = default;
NotesRecord& NotesRecord::operator=(NotesRecord&&) noexcept = default;
NotesRecord::~NotesRecord() = default;

// Key parts refer to fields by their position in this table, so moving a row also means changing
// the key part numbers below.
constinit const data::FieldDef Notes_fields[8] = {
    data::field<&NotesRecord::EntityID>("EntityID", data::FieldType::Text, 20),
    data::field<&NotesRecord::Filename>("Filename", data::FieldType::Text, 10),
    data::field<&NotesRecord::HEADING>("HEADING", data::FieldType::Text, 20),
    data::field<&NotesRecord::NOTE>("NOTE", data::FieldType::Text, 1000),
    data::field<&NotesRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&NotesRecord::REMINDTYPE>("REMINDTYPE", data::FieldType::Byte),
    data::field<&NotesRecord::Date>("Date", data::FieldType::Date),
    data::field<&NotesRecord::REMINDFLAGS>("REMINDFLAGS", data::FieldType::Text, 20),
};

namespace {
constexpr data::KeyPart Notes_key0[] = {{4, false}};
// Position 1 is Filename and position 0 is EntityID, so Filename leads whatever the key is called.
// A search that has just an EntityID does not match the front of this key.
constexpr data::KeyPart Notes_key1[] = {{1, false}, {0, false}};
}  // namespace

constinit const data::KeyDef Notes_keys[2] = {
    {"KEYRECORDID", Notes_key0, data::kUnique | data::kAutoNumber},
    {"KEYENTITYID", Notes_key1, data::kDuplicates},
};

constinit const data::FileDef Notes_file{
    "Notes", "NOTE", Notes_fields, Notes_keys, data::record_ops<NotesRecord>(), &Access_Notes};
thread_local NotesRecord NOTE;
data::FileManager& Access_Notes() {
    // Built on the first call in each thread and tied to that thread's own NOTE.
    thread_local data::FileManager m(Notes_file, &NOTE, "Notes", "NOTE");
    return m;
}
data::RelationManager& Relate_Notes() {
    return data::relate(Access_Notes());
}

}  // namespace qal
