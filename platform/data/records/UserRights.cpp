// Data file UserRights: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/UserRights.h"

namespace qal {

UserRightsRecord::UserRightsRecord() = default;
UserRightsRecord::UserRightsRecord(const UserRightsRecord&) = default;
UserRightsRecord::UserRightsRecord(UserRightsRecord&&) noexcept = default;
UserRightsRecord& UserRightsRecord::operator=(const UserRightsRecord&) = default;
UserRightsRecord& UserRightsRecord::operator=(UserRightsRecord&&) noexcept = default;
UserRightsRecord::~UserRightsRecord() = default;

constinit const data::FieldDef UserRights_fields[6] = {
    data::field<&UserRightsRecord::UserID>("UserID", data::FieldType::Text, 3),
    data::field<&UserRightsRecord::PayrollReadOnly>("PayrollReadOnly", data::FieldType::Byte),
    data::field<&UserRightsRecord::SetupReadOnly>("SetupReadOnly", data::FieldType::Byte),
    data::field<&UserRightsRecord::PayablesReadOnly>("PayablesReadOnly", data::FieldType::Byte),
    data::field<&UserRightsRecord::ExecutivePayroll>("ExecutivePayroll", data::FieldType::Byte),
    data::field<&UserRightsRecord::ChangeUsers>("ChangeUsers", data::FieldType::Byte),
};

namespace {
constexpr data::KeyPart UserRights_key0[] = {{0, false}};
}  // namespace

constinit const data::KeyDef UserRights_keys[1] = {
    {"KEYUSERID", UserRights_key0, data::kUnique},
};

constinit const data::FileDef UserRights_file{
    "UserRights",      "URGT", UserRights_fields, UserRights_keys, data::record_ops<UserRightsRecord>(),
    &Access_UserRights};
thread_local UserRightsRecord URGT;
data::FileManager& Access_UserRights() {
    thread_local data::FileManager m(UserRights_file, &URGT, "UserRights", "URGT");
    return m;
}
data::RelationManager& Relate_UserRights() {
    return data::relate(Access_UserRights());
}

}  // namespace qal
