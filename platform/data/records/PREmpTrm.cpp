// Data file PREmpTrm: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PREmpTrm.h"

namespace qal {

PREmpTrmRecord::PREmpTrmRecord() = default;
PREmpTrmRecord::PREmpTrmRecord(const PREmpTrmRecord&) = default;
PREmpTrmRecord::PREmpTrmRecord(PREmpTrmRecord&&) noexcept = default;
PREmpTrmRecord& PREmpTrmRecord::operator=(const PREmpTrmRecord&) = default;
PREmpTrmRecord& PREmpTrmRecord::operator=(PREmpTrmRecord&&) noexcept = default;
PREmpTrmRecord::~PREmpTrmRecord() = default;

constinit const data::FieldDef PREmpTrm_fields[5] = {
    data::field<&PREmpTrmRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PREmpTrmRecord::HireDate>("HireDate", data::FieldType::Date),
    data::field<&PREmpTrmRecord::REASON>("REASON", data::FieldType::Text, 200),
    data::field<&PREmpTrmRecord::RECORDID>("RECORDID", data::FieldType::Long),
    data::field<&PREmpTrmRecord::TERMINATIONDATE>("TERMINATIONDATE", data::FieldType::Date),
};

namespace {
constexpr data::KeyPart PREmpTrm_key0[] = {{3, false}};
constexpr data::KeyPart PREmpTrm_key1[] = {{0, false}};
constexpr data::KeyPart PREmpTrm_key2[] = {{0, false}, {1, false}};
}  // namespace

constinit const data::KeyDef PREmpTrm_keys[3] = {
    {"KEYRECORDID", PREmpTrm_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PREmpTrm_key1, data::kDuplicates},
    {"KEYEMPLOYEEHIREDATE", PREmpTrm_key2, data::kDuplicates},
};

constinit const data::FileDef PREmpTrm_file{
    "PREmpTrm", "PRET", PREmpTrm_fields, PREmpTrm_keys, data::record_ops<PREmpTrmRecord>(), &Access_PREmpTrm};
thread_local PREmpTrmRecord PRET;
data::FileManager& Access_PREmpTrm() {
    thread_local data::FileManager m(PREmpTrm_file, &PRET, "PREmpTrm", "PRET");
    return m;
}
data::RelationManager& Relate_PREmpTrm() {
    return data::relate(Access_PREmpTrm());
}

}  // namespace qal
