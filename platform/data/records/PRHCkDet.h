#pragma once
// Data file PRHCkDet (prefix PRHCD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRHCkDetRecord {
    qal::DecimalField<15, 2> AMOUNT;
    std::uint16_t DEDNUMBER = 0;
    qal::FixedString<30> DESCRIPTION;
    std::uint32_t RECORDID = 0;
    std::int32_t TIMESHEETID = 0;
};

data::FileManager& Access_PRHCkDet();
inline constexpr data::FieldDef PRHCkDet_fields[] = {
    data::field<&PRHCkDetRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRHCkDetRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::UShort),
    data::field<&PRHCkDetRecord::DESCRIPTION>("DESCRIPTION", data::FieldType::Text, 30),
    data::field<&PRHCkDetRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRHCkDetRecord::TIMESHEETID>("TIMESHEETID", data::FieldType::Long),
};
inline constexpr data::KeyPart PRHCkDet_key0[] = {{3, false}};
inline constexpr data::KeyPart PRHCkDet_key1[] = {{4, false}};
inline constexpr data::KeyDef PRHCkDet_keys[] = {
    {"KEYRECORDID", PRHCkDet_key0, data::kUnique | data::kAutoNumber},
    {"KEYTIMESHEETID", PRHCkDet_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRHCkDet_file{
    "PRHCkDet",      "PRHCD", PRHCkDet_fields, PRHCkDet_keys, data::record_ops<PRHCkDetRecord>(),
    &Access_PRHCkDet};
inline constexpr data::Key PRHCD_KEYRECORDID{&PRHCkDet_file, 0};
inline constexpr data::Key PRHCD_KEYTIMESHEETID{&PRHCkDet_file, 1};
inline thread_local PRHCkDetRecord PRHCD;
inline data::FileManager& Access_PRHCkDet() {
    thread_local data::FileManager m(PRHCkDet_file, &PRHCD, "PRHCkDet", "PRHCD");
    return m;
}
inline data::RelationManager& Relate_PRHCkDet() {
    return data::relate(Access_PRHCkDet());
}

}  // namespace qal
