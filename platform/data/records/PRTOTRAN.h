#pragma once
// Data file PRTOTRAN (prefix PRTOT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTOTRANRecord {
    std::uint32_t RECORDID = 0;
    std::uint32_t TRANSID = 0;
    std::uint32_t TIMEOFFID = 0;
    qal::DecimalField<7, 2> HOURS;
    qal::DecimalField<15, 2> AMOUNT;
    qal::DecimalField<7, 2> HOURSACCRUED;
};

data::FileManager& Access_PRTOTRAN();
inline constexpr data::FieldDef PRTOTRAN_fields[] = {
    data::field<&PRTOTRANRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRTOTRANRecord::TRANSID>("TRANSID", data::FieldType::ULong),
    data::field<&PRTOTRANRecord::TIMEOFFID>("TIMEOFFID", data::FieldType::ULong),
    data::field<&PRTOTRANRecord::HOURS>("HOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTOTRANRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTOTRANRecord::HOURSACCRUED>("HOURSACCRUED", data::FieldType::Decimal, 7, 2),
};
inline constexpr data::KeyPart PRTOTRAN_key0[] = {{0, false}};
inline constexpr data::KeyPart PRTOTRAN_key1[] = {{1, false}};
inline constexpr data::KeyDef PRTOTRAN_keys[] = {
    {"KEYRECORDID", PRTOTRAN_key0, data::kUnique | data::kAutoNumber},
    {"KEYTRANSID", PRTOTRAN_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRTOTRAN_file{
    "PRTOTRAN",      "PRTOT", PRTOTRAN_fields, PRTOTRAN_keys, data::record_ops<PRTOTRANRecord>(),
    &Access_PRTOTRAN};
inline constexpr data::Key PRTOT_KEYRECORDID{&PRTOTRAN_file, 0};
inline constexpr data::Key PRTOT_KEYTRANSID{&PRTOTRAN_file, 1};
inline thread_local PRTOTRANRecord PRTOT;
inline data::FileManager& Access_PRTOTRAN() {
    thread_local data::FileManager m(PRTOTRAN_file, &PRTOT, "PRTOTRAN", "PRTOT");
    return m;
}
inline data::RelationManager& Relate_PRTOTRAN() {
    return data::relate(Access_PRTOTRAN());
}

}  // namespace qal
