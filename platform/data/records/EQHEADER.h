#pragma once
// Data file EQHEADER (prefix EQH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EQHEADERRecord {
    qal::FixedString<10> EquipmentID;
    qal::FixedString<40> Description;
    qal::FixedString<5> USAGEUNIT;
    qal::DecimalField<15, 2> ChargeRate;
    std::uint8_t Active = 0;
    qal::FixedString<8> OperatorCertID;
};

data::FileManager& Access_EQHEADER();
inline constexpr data::FieldDef EQHEADER_fields[] = {
    data::field<&EQHEADERRecord::EquipmentID>("EquipmentID", data::FieldType::Text, 10),
    data::field<&EQHEADERRecord::Description>("Description", data::FieldType::Text, 40),
    data::field<&EQHEADERRecord::USAGEUNIT>("USAGEUNIT", data::FieldType::Text, 5),
    data::field<&EQHEADERRecord::ChargeRate>("ChargeRate", data::FieldType::Decimal, 15, 2),
    data::field<&EQHEADERRecord::Active>("Active", data::FieldType::Byte),
    data::field<&EQHEADERRecord::OperatorCertID>("OperatorCertID", data::FieldType::Text, 8),
};
inline constexpr data::KeyPart EQHEADER_key0[] = {{0, false}};
inline constexpr data::KeyDef EQHEADER_keys[] = {
    {"KEYEQUIPMENTID", EQHEADER_key0, data::kDuplicates},
};
inline constexpr data::FileDef EQHEADER_file{
    "EQHEADER", "EQH", EQHEADER_fields, EQHEADER_keys, data::record_ops<EQHEADERRecord>(), &Access_EQHEADER};
inline constexpr data::Key EQH_KEYEQUIPMENTID{&EQHEADER_file, 0};
inline thread_local EQHEADERRecord EQH;
inline data::FileManager& Access_EQHEADER() {
    thread_local data::FileManager m(EQHEADER_file, &EQH, "EQHEADER", "EQH");
    return m;
}
inline data::RelationManager& Relate_EQHEADER() {
    return data::relate(Access_EQHEADER());
}

}  // namespace qal
