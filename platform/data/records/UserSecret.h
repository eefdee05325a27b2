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

    UserSecretRecord();
    UserSecretRecord(const UserSecretRecord&);
    UserSecretRecord(UserSecretRecord&&) noexcept;
    UserSecretRecord& operator=(const UserSecretRecord&);
    UserSecretRecord& operator=(UserSecretRecord&&) noexcept;
    ~UserSecretRecord();
};

extern const data::FieldDef UserSecret_fields[2];
extern const data::FileDef UserSecret_file;
extern const data::KeyDef UserSecret_keys[1];
inline constexpr data::Key USEC_KEYUSERID{&UserSecret_file, 0};
extern thread_local UserSecretRecord USEC;
data::FileManager& Access_UserSecret();
data::RelationManager& Relate_UserSecret();

}  // namespace qal
