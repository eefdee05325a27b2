// Data file CONTROL: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/CONTROL.h"

namespace qal {

CONTROLRecord::CONTROLRecord() = default;
CONTROLRecord::CONTROLRecord(const CONTROLRecord&) = default;
CONTROLRecord::CONTROLRecord(CONTROLRecord&&) noexcept = default;
CONTROLRecord& CONTROLRecord::operator=(const CONTROLRecord&) = default;
CONTROLRecord& CONTROLRecord::operator=(CONTROLRecord&&) noexcept = default;
CONTROLRecord::~CONTROLRecord() = default;

constinit const data::FieldDef CONTROL_fields[1] = {
    data::field<&CONTROLRecord::SystemPasswordHash>("SystemPasswordHash", data::FieldType::Text, 128),
};

namespace {}  // namespace

// The empty braces stand for the key list: this file has no keys, so there is no CONTROL_keys
// table and the header offers no key constant for lookups.
constinit const data::FileDef CONTROL_file{
    "CONTROL", "CTL", CONTROL_fields, {}, data::record_ops<CONTROLRecord>(), &Access_CONTROL};
thread_local CONTROLRecord CTL;
data::FileManager& Access_CONTROL() {
    // Bound to the calling thread's CTL, so a value loaded on one thread does not appear in
    // another thread's buffer.
    thread_local data::FileManager m(CONTROL_file, &CTL, "CONTROL", "CTL");
    return m;
}
data::RelationManager& Relate_CONTROL() {
    return data::relate(Access_CONTROL());
}

}  // namespace qal
