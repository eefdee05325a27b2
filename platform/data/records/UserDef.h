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
};

data::FileManager& Access_UserDef();
inline constexpr data::FieldDef UserDef_fields[] = {
    data::field<&UserDefRecord::File>("File", data::FieldType::Text, 20),
    data::field<&UserDefRecord::U1>("U1", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U2>("U2", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U3>("U3", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U4>("U4", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U5>("U5", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U6>("U6", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U7>("U7", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U8>("U8", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U9>("U9", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U10>("U10", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U11>("U11", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U12>("U12", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U13>("U13", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U14>("U14", data::FieldType::Text, 40),
    data::field<&UserDefRecord::U15>("U15", data::FieldType::Text, 40),
};
inline constexpr data::KeyPart UserDef_key0[] = {{0, false}};
inline constexpr data::KeyDef UserDef_keys[] = {
    {"KEYFILE", UserDef_key0, data::kDuplicates},
};
inline constexpr data::FileDef UserDef_file{
    "UserDef", "USD", UserDef_fields, UserDef_keys, data::record_ops<UserDefRecord>(), &Access_UserDef};
inline constexpr data::Key USD_KEYFILE{&UserDef_file, 0};
inline thread_local UserDefRecord USD;
inline data::FileManager& Access_UserDef() {
    thread_local data::FileManager m(UserDef_file, &USD, "UserDef", "USD");
    return m;
}
inline data::RelationManager& Relate_UserDef() {
    return data::relate(Access_UserDef());
}

}  // namespace qal
