/*
 * Records an activity text for a user in a company, under a single unique key on that pair.
 */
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
    // User IDs are limited to 3 characters and company IDs to 5, and together these two members
    // form the key.
    qal::FixedString<3> USERID;
    qal::FixedString<5> COMPANYID;
    qal::FixedString<60> ACTIVITY;

    NetUserRecord();
    NetUserRecord(const NetUserRecord&);
    NetUserRecord(NetUserRecord&&) noexcept;
    NetUserRecord& operator=(const NetUserRecord&);
    NetUserRecord& operator=(NetUserRecord&&) noexcept;
    ~NetUserRecord();
};

extern const data::FieldDef NetUser_fields[3];
extern const data::FileDef NetUser_file;
extern const data::KeyDef NetUser_keys[1];
// This is the file's one key, at position 0, and it takes both USERID and COMPANYID.
inline constexpr data::Key NET_KEYUSERCOMPANY{&NetUser_file, 0};
extern thread_local NetUserRecord NET;
data::FileManager& Access_NetUser();
// The relation manager is obtained from the calling thread's file manager, so this too should be
// called on the thread that uses the result.
data::RelationManager& Relate_NetUser();

}  // namespace qal
