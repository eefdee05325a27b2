#pragma once
// Data file PRPRIORTO (prefix PRPTO). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPRIORTORecord {
    std::uint16_t EARNINGSYEAR = 0;
    std::uint32_t EMPLOYEEID = 0;
    std::uint32_t TIMEOFFID = 0;
    qal::DecimalField<15, 2> YTDDOLLARS;
    qal::DecimalField<15, 2> YTDHOURS;
};

data::FileManager& Access_PRPRIORTO();
inline constexpr data::FieldDef PRPRIORTO_fields[] = {
    data::field<&PRPRIORTORecord::EARNINGSYEAR>("EARNINGSYEAR", data::FieldType::UShort),
    data::field<&PRPRIORTORecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PRPRIORTORecord::TIMEOFFID>("TIMEOFFID", data::FieldType::ULong),
    data::field<&PRPRIORTORecord::YTDDOLLARS>("YTDDOLLARS", data::FieldType::Decimal, 15, 2),
    data::field<&PRPRIORTORecord::YTDHOURS>("YTDHOURS", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRPRIORTO_key0[] = {{1, false}, {0, false}, {2, false}};
inline constexpr data::KeyDef PRPRIORTO_keys[] = {
    {"KEYEMPLOYEEYEARTIMEOFFID", PRPRIORTO_key0, data::kDuplicates},
};
inline constexpr data::FileDef PRPRIORTO_file{
    "PRPRIORTO",      "PRPTO", PRPRIORTO_fields, PRPRIORTO_keys, data::record_ops<PRPRIORTORecord>(),
    &Access_PRPRIORTO};
inline constexpr data::Key PRPTO_KEYEMPLOYEEYEARTIMEOFFID{&PRPRIORTO_file, 0};
inline thread_local PRPRIORTORecord PRPTO;
inline data::FileManager& Access_PRPRIORTO() {
    thread_local data::FileManager m(PRPRIORTO_file, &PRPTO, "PRPRIORTO", "PRPTO");
    return m;
}
inline data::RelationManager& Relate_PRPRIORTO() {
    return data::relate(Access_PRPRIORTO());
}

}  // namespace qal
