#pragma once
// Data file UserDef (prefix USD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct UserDefRecord {
    qal::FixedString<20> File;
    qal::FixedString<40> U1;
    qal::FixedString<40> U2;
    qal::FixedString<40> U3;
    qal::FixedString<40> U4;
    qal::FixedString<40> U5;
    qal::FixedString<40> U6;
    qal::FixedString<40> U7;
    qal::FixedString<40> U8;
    qal::FixedString<40> U9;
    qal::FixedString<40> U10;
    qal::FixedString<40> U11;
    qal::FixedString<40> U12;
    qal::FixedString<40> U13;
    qal::FixedString<40> U14;
    qal::FixedString<40> U15;

    UserDefRecord();
    UserDefRecord(const UserDefRecord&);
    UserDefRecord(UserDefRecord&&) noexcept;
    UserDefRecord& operator=(const UserDefRecord&);
    UserDefRecord& operator=(UserDefRecord&&) noexcept;
    ~UserDefRecord();
};

extern const data::FieldDef UserDef_fields[16];
extern const data::FileDef UserDef_file;
extern const data::KeyDef UserDef_keys[1];
inline constexpr data::Key USD_KEYFILE{&UserDef_file, 0};
extern thread_local UserDefRecord USD;
data::FileManager& Access_UserDef();
data::RelationManager& Relate_UserDef();

}  // namespace qal
