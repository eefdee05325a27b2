// Data file UserDef: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/UserDef.h"

namespace qal {

UserDefRecord::UserDefRecord() = default;
UserDefRecord::UserDefRecord(const UserDefRecord&) = default;
UserDefRecord::UserDefRecord(UserDefRecord&&) noexcept = default;
UserDefRecord& UserDefRecord::operator=(const UserDefRecord&) = default;
UserDefRecord& UserDefRecord::operator=(UserDefRecord&&) noexcept = default;
UserDefRecord::~UserDefRecord() = default;

constinit const data::FieldDef UserDef_fields[16] = {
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

namespace {
constexpr data::KeyPart UserDef_key0[] = {{0, false}};
}  // namespace

constinit const data::KeyDef UserDef_keys[1] = {
    {"KEYFILE", UserDef_key0, data::kDuplicates},
};

constinit const data::FileDef UserDef_file{
    "UserDef", "USD", UserDef_fields, UserDef_keys, data::record_ops<UserDefRecord>(), &Access_UserDef};
thread_local UserDefRecord USD;
data::FileManager& Access_UserDef() {
    thread_local data::FileManager m(UserDef_file, &USD, "UserDef", "USD");
    return m;
}
data::RelationManager& Relate_UserDef() {
    return data::relate(Access_UserDef());
}

}  // namespace qal
