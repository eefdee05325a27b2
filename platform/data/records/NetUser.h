#pragma once
// Data file NetUser (prefix NET). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct NetUserRecord {
    qal::FixedString<3> USERID;
    qal::FixedString<5> COMPANYID;
    qal::FixedString<60> ACTIVITY;
};

data::FileManager& Access_NetUser();
inline constexpr data::FieldDef NetUser_fields[] = {
    data::field<&NetUserRecord::USERID>("USERID", data::FieldType::Text, 3),
    data::field<&NetUserRecord::COMPANYID>("COMPANYID", data::FieldType::Text, 5),
    data::field<&NetUserRecord::ACTIVITY>("ACTIVITY", data::FieldType::Text, 60),
};
inline constexpr data::KeyPart NetUser_key0[] = {{0, false}, {1, false}};
inline constexpr data::KeyDef NetUser_keys[] = {
    {"KEYUSERCOMPANY", NetUser_key0, data::kUnique},
};
inline constexpr data::FileDef NetUser_file{
    "NetUser", "NET", NetUser_fields, NetUser_keys, data::record_ops<NetUserRecord>(), &Access_NetUser};
inline constexpr data::Key NET_KEYUSERCOMPANY{&NetUser_file, 0};
inline thread_local NetUserRecord NET;
inline data::FileManager& Access_NetUser() {
    thread_local data::FileManager m(NetUser_file, &NET, "NetUser", "NET");
    return m;
}
inline data::RelationManager& Relate_NetUser() {
    return data::relate(Access_NetUser());
}

}  // namespace qal
