// Data file PRShift: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRShift.h"

namespace qal {

PRShiftRecord::PRShiftRecord() = default;
PRShiftRecord::PRShiftRecord(const PRShiftRecord&) = default;
PRShiftRecord::PRShiftRecord(PRShiftRecord&&) noexcept = default;
PRShiftRecord& PRShiftRecord::operator=(const PRShiftRecord&) = default;
PRShiftRecord& PRShiftRecord::operator=(PRShiftRecord&&) noexcept = default;
PRShiftRecord::~PRShiftRecord() = default;

constinit const data::FieldDef PRShift_fields[8] = {
    data::field<&PRShiftRecord::Description>("Description", data::FieldType::Text, 50),
    data::field<&PRShiftRecord::OVERTIMEAMOUNT>("OVERTIMEAMOUNT", data::FieldType::Decimal, 7, 2),
    data::field<&PRShiftRecord::PERCENT>("PERCENT", data::FieldType::Real),
    data::field<&PRShiftRecord::PREMIUMAMOUNT>("PREMIUMAMOUNT", data::FieldType::Decimal, 7, 2),
    data::field<&PRShiftRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRShiftRecord::REGULARAMOUNT>("REGULARAMOUNT", data::FieldType::Decimal, 7, 2),
    data::field<&PRShiftRecord::ShiftID>("ShiftID", data::FieldType::Text, 5),
    data::field<&PRShiftRecord::TYPE>("TYPE", data::FieldType::Byte),
};

namespace {
constexpr data::KeyPart PRShift_key0[] = {{6, false}};
}  // namespace

constinit const data::KeyDef PRShift_keys[1] = {
    {"KEYSHIFTID", PRShift_key0, data::kUnique},
};

constinit const data::FileDef PRShift_file{
    "PRShift", "PRSH", PRShift_fields, PRShift_keys, data::record_ops<PRShiftRecord>(), &Access_PRShift};
thread_local PRShiftRecord PRSH;
data::FileManager& Access_PRShift() {
    thread_local data::FileManager m(PRShift_file, &PRSH, "PRShift", "PRSH");
    return m;
}
data::RelationManager& Relate_PRShift() {
    return data::relate(Access_PRShift());
}

}  // namespace qal
