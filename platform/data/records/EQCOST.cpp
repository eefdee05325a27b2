// Data file EQCOST: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/EQCOST.h"

namespace qal {

EQCOSTRecord::EQCOSTRecord() = default;
EQCOSTRecord::EQCOSTRecord(const EQCOSTRecord&) = default;
EQCOSTRecord::EQCOSTRecord(EQCOSTRecord&&) noexcept = default;
EQCOSTRecord& EQCOSTRecord::operator=(const EQCOSTRecord&) = default;
EQCOSTRecord& EQCOSTRecord::operator=(EQCOSTRecord&&) noexcept = default;
EQCOSTRecord::~EQCOSTRecord() = default;

// RecordID is text here, 20 characters wide, unlike the numeric RECORDID of DROPLIST, so the two
// cannot be compared without a conversion.
constinit const data::FieldDef EQCOST_fields[2] = {
    data::field<&EQCOSTRecord::RecordID>("RecordID", data::FieldType::Text, 20),
    data::field<&EQCOSTRecord::ChargeType>("ChargeType", data::FieldType::Text, 1),
};

namespace {
// Only RecordID (index 0) is keyed. ChargeType is not part of the key, so rows that differ only in
// ChargeType have equal key values.
constexpr data::KeyPart EQCOST_key0[] = {{0, false}};
}  // namespace

// Duplicates are allowed, so one RecordID can own several rows.
constinit const data::KeyDef EQCOST_keys[1] = {
    {"KEYRECORDID", EQCOST_key0, data::kDuplicates},
};

constinit const data::FileDef EQCOST_file{
    "EQCOST", "EQC", EQCOST_fields, EQCOST_keys, data::record_ops<EQCOSTRecord>(), &Access_EQCOST};
// One buffer per thread: values set in EQC by one thread are not seen by another.
thread_local EQCOSTRecord EQC;
data::FileManager& Access_EQCOST() {
    thread_local data::FileManager m(EQCOST_file, &EQC, "EQCOST", "EQC");
    return m;
}
data::RelationManager& Relate_EQCOST() {
    return data::relate(Access_EQCOST());
}

}  // namespace qal
