// Data file PRTOTRAN: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTOTRAN.h"

namespace qal {

PRTOTRANRecord::PRTOTRANRecord() = default;
PRTOTRANRecord::PRTOTRANRecord(const PRTOTRANRecord&) = default;
PRTOTRANRecord::PRTOTRANRecord(PRTOTRANRecord&&) noexcept = default;
PRTOTRANRecord& PRTOTRANRecord::operator=(const PRTOTRANRecord&) = default;
PRTOTRANRecord& PRTOTRANRecord::operator=(PRTOTRANRecord&&) noexcept = default;
PRTOTRANRecord::~PRTOTRANRecord() = default;

constinit const data::FieldDef PRTOTRAN_fields[6] = {
    data::field<&PRTOTRANRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRTOTRANRecord::TRANSID>("TRANSID", data::FieldType::ULong),
    data::field<&PRTOTRANRecord::TIMEOFFID>("TIMEOFFID", data::FieldType::ULong),
    data::field<&PRTOTRANRecord::HOURS>("HOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTOTRANRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTOTRANRecord::HOURSACCRUED>("HOURSACCRUED", data::FieldType::Decimal, 7, 2),
};

namespace {
constexpr data::KeyPart PRTOTRAN_key0[] = {{0, false}};
constexpr data::KeyPart PRTOTRAN_key1[] = {{1, false}};
}  // namespace

constinit const data::KeyDef PRTOTRAN_keys[2] = {
    {"KEYRECORDID", PRTOTRAN_key0, data::kUnique | data::kAutoNumber},
    {"KEYTRANSID", PRTOTRAN_key1, data::kDuplicates},
};

constinit const data::FileDef PRTOTRAN_file{
    "PRTOTRAN",      "PRTOT", PRTOTRAN_fields, PRTOTRAN_keys, data::record_ops<PRTOTRANRecord>(),
    &Access_PRTOTRAN};
thread_local PRTOTRANRecord PRTOT;
data::FileManager& Access_PRTOTRAN() {
    thread_local data::FileManager m(PRTOTRAN_file, &PRTOT, "PRTOTRAN", "PRTOT");
    return m;
}
data::RelationManager& Relate_PRTOTRAN() {
    return data::relate(Access_PRTOTRAN());
}

}  // namespace qal
