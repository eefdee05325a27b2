// Data file USERLOG: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/USERLOG.h"

namespace qal {

USERLOGRecord::USERLOGRecord() = default;
USERLOGRecord::USERLOGRecord(const USERLOGRecord&) = default;
USERLOGRecord::USERLOGRecord(USERLOGRecord&&) noexcept = default;
USERLOGRecord& USERLOGRecord::operator=(const USERLOGRecord&) = default;
USERLOGRecord& USERLOGRecord::operator=(USERLOGRecord&&) noexcept = default;
USERLOGRecord::~USERLOGRecord() = default;

constinit const data::FieldDef USERLOG_fields[6] = {
    data::field<&USERLOGRecord::Date>("Date", data::FieldType::Date),
    data::field<&USERLOGRecord::Time>("Time", data::FieldType::Time),
    data::field<&USERLOGRecord::LogID>("LogID", data::FieldType::ULong),
    data::field<&USERLOGRecord::UserID>("UserID", data::FieldType::Text, 3),
    data::field<&USERLOGRecord::Area>("Area", data::FieldType::Text, 40),
    data::field<&USERLOGRecord::Action>("Action", data::FieldType::Text, 100),
};

namespace {
constexpr data::KeyPart USERLOG_key0[] = {{2, false}};
}  // namespace

constinit const data::KeyDef USERLOG_keys[1] = {
    {"KEYLOGID", USERLOG_key0, data::kAutoNumber | data::kUnique},
};

constinit const data::FileDef USERLOG_file{
    "USERLOG", "USL", USERLOG_fields, USERLOG_keys, data::record_ops<USERLOGRecord>(), &Access_USERLOG};
thread_local USERLOGRecord USL;
data::FileManager& Access_USERLOG() {
    thread_local data::FileManager m(USERLOG_file, &USL, "USERLOG", "USL");
    return m;
}
data::RelationManager& Relate_USERLOG() {
    return data::relate(Access_USERLOG());
}

}  // namespace qal
