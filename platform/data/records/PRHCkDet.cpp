// Data file PRHCkDet: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRHCkDet.h"

namespace qal {

PRHCkDetRecord::PRHCkDetRecord() = default;
PRHCkDetRecord::PRHCkDetRecord(const PRHCkDetRecord&) = default;
PRHCkDetRecord::PRHCkDetRecord(PRHCkDetRecord&&) noexcept = default;
PRHCkDetRecord& PRHCkDetRecord::operator=(const PRHCkDetRecord&) = default;
PRHCkDetRecord& PRHCkDetRecord::operator=(PRHCkDetRecord&&) noexcept = default;
PRHCkDetRecord::~PRHCkDetRecord() = default;

constinit const data::FieldDef PRHCkDet_fields[5] = {
    data::field<&PRHCkDetRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRHCkDetRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::UShort),
    data::field<&PRHCkDetRecord::DESCRIPTION>("DESCRIPTION", data::FieldType::Text, 30),
    data::field<&PRHCkDetRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRHCkDetRecord::TIMESHEETID>("TIMESHEETID", data::FieldType::Long),
};

namespace {
constexpr data::KeyPart PRHCkDet_key0[] = {{3, false}};
constexpr data::KeyPart PRHCkDet_key1[] = {{4, false}};
}  // namespace

constinit const data::KeyDef PRHCkDet_keys[2] = {
    {"KEYRECORDID", PRHCkDet_key0, data::kUnique | data::kAutoNumber},
    {"KEYTIMESHEETID", PRHCkDet_key1, data::kDuplicates},
};

constinit const data::FileDef PRHCkDet_file{
    "PRHCkDet",      "PRHCD", PRHCkDet_fields, PRHCkDet_keys, data::record_ops<PRHCkDetRecord>(),
    &Access_PRHCkDet};
thread_local PRHCkDetRecord PRHCD;
data::FileManager& Access_PRHCkDet() {
    thread_local data::FileManager m(PRHCkDet_file, &PRHCD, "PRHCkDet", "PRHCD");
    return m;
}
data::RelationManager& Relate_PRHCkDet() {
    return data::relate(Access_PRHCkDet());
}

}  // namespace qal
