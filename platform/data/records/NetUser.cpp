// Data file NetUser: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/NetUser.h"

namespace qal {

// The struct has text members only, so what a new record contains is decided by FixedString's own
// default constructor.
NetUserRecord::NetUserRecord() = default;
NetUserRecord::NetUserRecord(const NetUserRecord&) = default;
NetUserRecord::NetUserRecord(NetUserRecord&&) noexcept = default;
NetUserRecord& NetUserRecord::operator=(const NetUserRecord&) = default;
NetUserRecord& NetUserRecord::operator=(NetUserRecord&&) noexcept = default;
NetUserRecord::~NetUserRecord() = default;

// The lengths 3, 5 and 60 repeat the FixedString sizes in the struct.
constinit const data::FieldDef NetUser_fields[3] = {
    data::field<&NetUserRecord::USERID>("USERID", data::FieldType::Text, 3),
    data::field<&NetUserRecord::COMPANYID>("COMPANYID", data::FieldType::Text, 5),
    data::field<&NetUserRecord::ACTIVITY>("ACTIVITY", data::FieldType::Text, 60),
};

namespace {
// The parts are USERID (0), then COMPANYID (1); ACTIVITY at 2 is outside the key.
constexpr data::KeyPart NetUser_key0[] = {{0, false}, {1, false}};
}  // namespace

// The key is flagged kUnique, so one user can have records for several companies but one record at
// most for each user and company.
constinit const data::KeyDef NetUser_keys[1] = {
    {"KEYUSERCOMPANY", NetUser_key0, data::kUnique},
};

constinit const data::FileDef NetUser_file{
    "NetUser", "NET", NetUser_fields, NetUser_keys, data::record_ops<NetUserRecord>(), &Access_NetUser};
thread_local NetUserRecord NET;
// The manager lives until its thread ends, so the reference may be kept within that thread.
data::FileManager& Access_NetUser() {
    thread_local data::FileManager m(NetUser_file, &NET, "NetUser", "NET");
    return m;
}
data::RelationManager& Relate_NetUser() {
    return data::relate(Access_NetUser());
}

}  // namespace qal
