#pragma once
// Data file PRWC (prefix PRWC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRWCRecord {
    qal::FixedString<30> DESCRIPTION;
    std::uint16_t RECORDID = 0;
    qal::FixedString<8> WCID;
};

data::FileManager& Access_PRWC();
inline constexpr data::FieldDef PRWC_fields[] = {
    data::field<&PRWCRecord::DESCRIPTION>("DESCRIPTION", data::FieldType::Text, 30),
    data::field<&PRWCRecord::RECORDID>("RECORDID", data::FieldType::UShort),
    data::field<&PRWCRecord::WCID>("WCID", data::FieldType::Text, 8),
};
inline constexpr data::KeyPart PRWC_key0[] = {{2, false}};
inline constexpr data::KeyDef PRWC_keys[] = {
    {"KEYWCID", PRWC_key0, data::kUnique},
};
inline constexpr data::FileDef PRWC_file{
    "PRWC", "PRWC", PRWC_fields, PRWC_keys, data::record_ops<PRWCRecord>(), &Access_PRWC};
inline constexpr data::Key PRWC_KEYWCID{&PRWC_file, 0};
inline thread_local PRWCRecord PRWC;
inline data::FileManager& Access_PRWC() {
    thread_local data::FileManager m(PRWC_file, &PRWC, "PRWC", "PRWC");
    return m;
}
inline data::RelationManager& Relate_PRWC() {
    return data::relate(Access_PRWC());
}

}  // namespace qal
