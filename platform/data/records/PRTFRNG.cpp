// Data file PRTFRNG: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTFRNG.h"

namespace qal {

PRTFRNGRecord::PRTFRNGRecord() = default;
PRTFRNGRecord::PRTFRNGRecord(const PRTFRNGRecord&) = default;
PRTFRNGRecord::PRTFRNGRecord(PRTFRNGRecord&&) noexcept = default;
PRTFRNGRecord& PRTFRNGRecord::operator=(const PRTFRNGRecord&) = default;
PRTFRNGRecord& PRTFRNGRecord::operator=(PRTFRNGRecord&&) noexcept = default;
PRTFRNGRecord::~PRTFRNGRecord() = default;

constinit const data::FieldDef PRTFRNG_fields[3] = {
    data::field<&PRTFRNGRecord::TRANSID>("TRANSID", data::FieldType::ULong),
    data::field<&PRTFRNGRecord::FRINGEID>("FRINGEID", data::FieldType::UShort),
    data::field<&PRTFRNGRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
};

namespace {
constexpr data::KeyPart PRTFRNG_key0[] = {{0, false}, {1, false}};
}  // namespace

constinit const data::KeyDef PRTFRNG_keys[1] = {
    {"KEYTRANSID", PRTFRNG_key0, data::kDuplicates},
};

constinit const data::FileDef PRTFRNG_file{
    "PRTFRNG", "PRTF", PRTFRNG_fields, PRTFRNG_keys, data::record_ops<PRTFRNGRecord>(), &Access_PRTFRNG};
thread_local PRTFRNGRecord PRTF;
data::FileManager& Access_PRTFRNG() {
    thread_local data::FileManager m(PRTFRNG_file, &PRTF, "PRTFRNG", "PRTF");
    return m;
}
data::RelationManager& Relate_PRTFRNG() {
    return data::relate(Access_PRTFRNG());
}

}  // namespace qal
