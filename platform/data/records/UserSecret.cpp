// Data file UserSecret: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/UserSecret.h"

namespace qal {

UserSecretRecord::UserSecretRecord() = default;
UserSecretRecord::UserSecretRecord(const UserSecretRecord&) = default;
UserSecretRecord::UserSecretRecord(UserSecretRecord&&) noexcept = default;
UserSecretRecord& UserSecretRecord::operator=(const UserSecretRecord&) = default;
UserSecretRecord& UserSecretRecord::operator=(UserSecretRecord&&) noexcept = default;
UserSecretRecord::~UserSecretRecord() = default;

constinit const data::FieldDef UserSecret_fields[2] = {
    data::field<&UserSecretRecord::UserID>("UserID", data::FieldType::Text, 3),
    data::field<&UserSecretRecord::SMTPSealed>("SMTPSealed", data::FieldType::Text, 256),
};

namespace {
constexpr data::KeyPart UserSecret_key0[] = {{0, false}};
}  // namespace

constinit const data::KeyDef UserSecret_keys[1] = {
    {"KEYUSERID", UserSecret_key0, data::kUnique},
};

constinit const data::FileDef UserSecret_file{
    "UserSecret",      "USEC", UserSecret_fields, UserSecret_keys, data::record_ops<UserSecretRecord>(),
    &Access_UserSecret};
thread_local UserSecretRecord USEC;
data::FileManager& Access_UserSecret() {
    thread_local data::FileManager m(UserSecret_file, &USEC, "UserSecret", "USEC");
    return m;
}
data::RelationManager& Relate_UserSecret() {
    return data::relate(Access_UserSecret());
}

}  // namespace qal
