// Data file CheckLog: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/CheckLog.h"

namespace qal {

CheckLogRecord::CheckLogRecord() = default;
CheckLogRecord::CheckLogRecord(const CheckLogRecord&) = default;
CheckLogRecord::CheckLogRecord(CheckLogRecord&&) noexcept = default;
CheckLogRecord& CheckLogRecord::operator=(const CheckLogRecord&) = default;
CheckLogRecord& CheckLogRecord::operator=(CheckLogRecord&&) noexcept = default;
CheckLogRecord::~CheckLogRecord() = default;

// LogDate is stored as a Date and maps to qal::Day, while Flag is a Byte and maps to std::uint8_t;
// type and member have to be kept in step.
constinit const data::FieldDef CheckLog_fields[7] = {
    data::field<&CheckLogRecord::CheckLogID>("CheckLogID", data::FieldType::ULong),
    data::field<&CheckLogRecord::Module>("Module", data::FieldType::Text, 2),
    data::field<&CheckLogRecord::LogDate>("LogDate", data::FieldType::Date),
    data::field<&CheckLogRecord::UserID>("UserID", data::FieldType::Text, 10),
    data::field<&CheckLogRecord::Flag>("Flag", data::FieldType::Byte),
    data::field<&CheckLogRecord::Number1>("Number1", data::FieldType::ULong),
    data::field<&CheckLogRecord::Number2>("Number2", data::FieldType::ULong),
};

namespace {
// Index 0 is CheckLogID. Module, LogDate and UserID have no key, so selecting by them cannot rely
// on a declared order.
constexpr data::KeyPart CheckLog_key0[] = {{0, false}};
}  // namespace

// Both flags are combined with a bitwise or: the id is unique and also marked for automatic
// numbering.
constinit const data::KeyDef CheckLog_keys[1] = {
    {"KEYCHECKLOGID", CheckLog_key0, data::kUnique | data::kAutoNumber},
};

constinit const data::FileDef CheckLog_file{
    "CheckLog", "CKL", CheckLog_fields, CheckLog_keys, data::record_ops<CheckLogRecord>(), &Access_CheckLog};
thread_local CheckLogRecord CKL;
data::FileManager& Access_CheckLog() {
    // Bound to this thread's CKL, so two threads can prepare log rows at the same time without
    // overwriting each other's fields.
    thread_local data::FileManager m(CheckLog_file, &CKL, "CheckLog", "CKL");
    return m;
}
data::RelationManager& Relate_CheckLog() {
    // The returned relation manager comes from this thread's file manager, so it too should be
    // fetched afresh on each thread.
    return data::relate(Access_CheckLog());
}

}  // namespace qal
