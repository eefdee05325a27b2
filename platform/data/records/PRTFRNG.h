#pragma once
// Data file PRTFRNG (prefix PRTF). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTFRNGRecord {
    std::uint32_t TRANSID = 0;
    std::uint16_t FRINGEID = 0;
    qal::DecimalField<15, 2> AMOUNT;
};

data::FileManager& Access_PRTFRNG();
inline constexpr data::FieldDef PRTFRNG_fields[] = {
    data::field<&PRTFRNGRecord::TRANSID>("TRANSID", data::FieldType::ULong),
    data::field<&PRTFRNGRecord::FRINGEID>("FRINGEID", data::FieldType::UShort),
    data::field<&PRTFRNGRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRTFRNG_key0[] = {{0, false}, {1, false}};
inline constexpr data::KeyDef PRTFRNG_keys[] = {
    {"KEYTRANSID", PRTFRNG_key0, data::kDuplicates},
};
inline constexpr data::FileDef PRTFRNG_file{
    "PRTFRNG", "PRTF", PRTFRNG_fields, PRTFRNG_keys, data::record_ops<PRTFRNGRecord>(), &Access_PRTFRNG};
inline constexpr data::Key PRTF_KEYTRANSID{&PRTFRNG_file, 0};
inline thread_local PRTFRNGRecord PRTF;
inline data::FileManager& Access_PRTFRNG() {
    thread_local data::FileManager m(PRTFRNG_file, &PRTF, "PRTFRNG", "PRTF");
    return m;
}
inline data::RelationManager& Relate_PRTFRNG() {
    return data::relate(Access_PRTFRNG());
}

}  // namespace qal
