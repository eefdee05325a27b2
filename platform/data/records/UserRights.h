#pragma once
// Data file UserRights (prefix URGT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct UserRightsRecord {
    qal::FixedString<3> UserID;
    std::uint8_t PayrollReadOnly = 0;
    std::uint8_t SetupReadOnly = 0;
    std::uint8_t PayablesReadOnly = 0;
    std::uint8_t ExecutivePayroll = 0;
    std::uint8_t ChangeUsers = 0;

    UserRightsRecord();
    UserRightsRecord(const UserRightsRecord&);
    UserRightsRecord(UserRightsRecord&&) noexcept;
    UserRightsRecord& operator=(const UserRightsRecord&);
    UserRightsRecord& operator=(UserRightsRecord&&) noexcept;
    ~UserRightsRecord();
};

extern const data::FieldDef UserRights_fields[6];
extern const data::FileDef UserRights_file;
extern const data::KeyDef UserRights_keys[1];
inline constexpr data::Key URGT_KEYUSERID{&UserRights_file, 0};
extern thread_local UserRightsRecord URGT;
data::FileManager& Access_UserRights();
data::RelationManager& Relate_UserRights();

}  // namespace qal
