#pragma once
// Data file UserSecret (prefix USEC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct UserSecretRecord {
    qal::FixedString<3> UserID;
    qal::FixedString<256> SMTPSealed;
};

data::FileManager& Access_UserSecret();
inline constexpr data::FieldDef UserSecret_fields[] = {
    data::field<&UserSecretRecord::UserID>("UserID", data::FieldType::Text, 3),
    data::field<&UserSecretRecord::SMTPSealed>("SMTPSealed", data::FieldType::Text, 256),
};
inline constexpr data::KeyPart UserSecret_key0[] = {{0, false}};
inline constexpr data::KeyDef UserSecret_keys[] = {
    {"KEYUSERID", UserSecret_key0, data::kUnique},
};
inline constexpr data::FileDef UserSecret_file{
    "UserSecret",      "USEC", UserSecret_fields, UserSecret_keys, data::record_ops<UserSecretRecord>(),
    &Access_UserSecret};
inline constexpr data::Key USEC_KEYUSERID{&UserSecret_file, 0};
inline thread_local UserSecretRecord USEC;
inline data::FileManager& Access_UserSecret() {
    thread_local data::FileManager m(UserSecret_file, &USEC, "UserSecret", "USEC");
    return m;
}
inline data::RelationManager& Relate_UserSecret() {
    return data::relate(Access_UserSecret());
}

}  // namespace qal
