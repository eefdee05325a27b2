#pragma once
// Data file PRALE (prefix PRA). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRALERecord {
    std::uint32_t RECORDID = 0;
    qal::FixedString<50> Name;
    qal::FixedString<10> EIN;
};

data::FileManager& Access_PRALE();
inline constexpr data::FieldDef PRALE_fields[] = {
    data::field<&PRALERecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRALERecord::Name>("Name", data::FieldType::Text, 50),
    data::field<&PRALERecord::EIN>("EIN", data::FieldType::Text, 10),
};
inline constexpr data::KeyPart PRALE_key0[] = {{0, false}};
inline constexpr data::KeyDef PRALE_keys[] = {
    {"KEYRECORDID", PRALE_key0, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef PRALE_file{
    "PRALE", "PRA", PRALE_fields, PRALE_keys, data::record_ops<PRALERecord>(), &Access_PRALE};
inline constexpr data::Key PRA_KEYRECORDID{&PRALE_file, 0};
inline thread_local PRALERecord PRA;
inline data::FileManager& Access_PRALE() {
    thread_local data::FileManager m(PRALE_file, &PRA, "PRALE", "PRA");
    return m;
}
inline data::RelationManager& Relate_PRALE() {
    return data::relate(Access_PRALE());
}

}  // namespace qal
