// Data file EQHEADER: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/EQHEADER.h"

namespace qal {

// The move operations are declared noexcept, which lets containers such as std::vector move
// records instead of copying them when they grow.
EQHEADERRecord::EQHEADERRecord() = default;
EQHEADERRecord::EQHEADERRecord(const EQHEADERRecord&) = default;
EQHEADERRecord::EQHEADERRecord(EQHEADERRecord&&) noexcept = default;
EQHEADERRecord& EQHEADERRecord::operator=(const EQHEADERRecord&) = default;
EQHEADERRecord& EQHEADERRecord::operator=(EQHEADERRecord&&) noexcept = default;
EQHEADERRecord::~EQHEADERRecord() = default;

// Decimal takes two numbers, and the 15 and 2 given for ChargeRate must equal those of
// DecimalField<15, 2> in the struct. The text rows carry one width each, for example 5 for
// USAGEUNIT and FixedString<5>.
constinit const data::FieldDef EQHEADER_fields[7] = {
    data::field<&EQHEADERRecord::EquipmentID>("EquipmentID", data::FieldType::Text, 10),
    data::field<&EQHEADERRecord::Description>("Description", data::FieldType::Text, 40),
    data::field<&EQHEADERRecord::USAGEUNIT>("USAGEUNIT", data::FieldType::Text, 5),
    data::field<&EQHEADERRecord::ChargeRate>("ChargeRate", data::FieldType::Decimal, 15, 2),
    data::field<&EQHEADERRecord::Active>("Active", data::FieldType::Byte),
    data::field<&EQHEADERRecord::OperatorCertID>("OperatorCertID", data::FieldType::Text, 8),
    data::field<&EQHEADERRecord::ClassCode>("ClassCode", data::FieldType::Text, 30),
};

namespace {
// Index 0 is EquipmentID, so that row must stay first in the table or this index must change with
// it.
constexpr data::KeyPart EQHEADER_key0[] = {{0, false}};
}  // namespace

// The key accepts repeated EquipmentID values; the file itself does not keep them unique.
constinit const data::KeyDef EQHEADER_keys[1] = {
    {"KEYEQUIPMENTID", EQHEADER_key0, data::kDuplicates},
};

constinit const data::FileDef EQHEADER_file{
    "EQHEADER", "EQH", EQHEADER_fields, EQHEADER_keys, data::record_ops<EQHEADERRecord>(), &Access_EQHEADER};
thread_local EQHEADERRecord EQH;
// Returns the same manager on each call within a thread, so state it holds is shared by all
// callers there.
data::FileManager& Access_EQHEADER() {
    thread_local data::FileManager m(EQHEADER_file, &EQH, "EQHEADER", "EQH");
    return m;
}
data::RelationManager& Relate_EQHEADER() {
    return data::relate(Access_EQHEADER());
}

}  // namespace qal
