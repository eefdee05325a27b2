// Data file PRTIMX: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTIMX.h"

namespace qal {

PRTIMXRecord::PRTIMXRecord() = default;
PRTIMXRecord::PRTIMXRecord(const PRTIMXRecord&) = default;
PRTIMXRecord::PRTIMXRecord(PRTIMXRecord&&) noexcept = default;
PRTIMXRecord& PRTIMXRecord::operator=(const PRTIMXRecord&) = default;
PRTIMXRecord& PRTIMXRecord::operator=(PRTIMXRecord&&) noexcept = default;
PRTIMXRecord::~PRTIMXRecord() = default;

constinit const data::FieldDef PRTIMX_fields[9] = {
    data::field<&PRTIMXRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRTIMXRecord::PRLIMITID>("PRLIMITID", data::FieldType::ULong),
    data::field<&PRTIMXRecord::ImportCode>("ImportCode", data::FieldType::Text, 50),
    data::field<&PRTIMXRecord::Type>("Type", data::FieldType::Text, 11),
    data::field<&PRTIMXRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&PRTIMXRecord::COSTCODE>("COSTCODE", data::FieldType::Text, 14),
    data::field<&PRTIMXRecord::EQUIPMENTID>("EQUIPMENTID", data::FieldType::Text, 10),
    data::field<&PRTIMXRecord::CATEGORY>("CATEGORY", data::FieldType::Text, 10),
    data::field<&PRTIMXRecord::GLACCOUNT>("GLACCOUNT", data::FieldType::Text, 12),
};

namespace {
constexpr data::KeyPart PRTIMX_key0[] = {{0, false}};
constexpr data::KeyPart PRTIMX_key1[] = {{1, false}};
constexpr data::KeyPart PRTIMX_key2[] = {{2, false}};
}  // namespace

constinit const data::KeyDef PRTIMX_keys[3] = {
    {"KEYRECORDID", PRTIMX_key0, data::kUnique | data::kAutoNumber},
    {"KEYPRLIMITID", PRTIMX_key1, data::kDuplicates},
    {"KEYIMPORTCODE", PRTIMX_key2, data::kDuplicates},
};

constinit const data::FileDef PRTIMX_file{
    "PRTIMX", "PRTX", PRTIMX_fields, PRTIMX_keys, data::record_ops<PRTIMXRecord>(), &Access_PRTIMX};
thread_local PRTIMXRecord PRTX;
data::FileManager& Access_PRTIMX() {
    thread_local data::FileManager m(PRTIMX_file, &PRTX, "PRTIMX", "PRTX");
    return m;
}
data::RelationManager& Relate_PRTIMX() {
    return data::relate(Access_PRTIMX());
}

}  // namespace qal
