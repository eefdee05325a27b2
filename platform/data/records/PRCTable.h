#pragma once
// Data file PRCTable (prefix PRCT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRCTableRecord {
    qal::FixedString<40> Description;
    qal::FixedString<5> TableID;
    std::uint32_t RECORDID = 0;
};

data::FileManager& Access_PRCTable();
inline constexpr data::FieldDef PRCTable_fields[] = {
    data::field<&PRCTableRecord::Description>("Description", data::FieldType::Text, 40),
    data::field<&PRCTableRecord::TableID>("TableID", data::FieldType::Text, 5),
    data::field<&PRCTableRecord::RECORDID>("RECORDID", data::FieldType::ULong),
};
inline constexpr data::KeyPart PRCTable_key0[] = {{2, false}};
inline constexpr data::KeyPart PRCTable_key1[] = {{1, false}};
inline constexpr data::KeyDef PRCTable_keys[] = {
    {"KEYRECORDID", PRCTable_key0, data::kAutoNumber | data::kUnique},
    {"KEYTABLEID", PRCTable_key1, data::kUnique},
};
inline constexpr data::FileDef PRCTable_file{
    "PRCTable", "PRCT", PRCTable_fields, PRCTable_keys, data::record_ops<PRCTableRecord>(), &Access_PRCTable};
inline constexpr data::Key PRCT_KEYRECORDID{&PRCTable_file, 0};
inline constexpr data::Key PRCT_KEYTABLEID{&PRCTable_file, 1};
inline thread_local PRCTableRecord PRCT;
inline data::FileManager& Access_PRCTable() {
    thread_local data::FileManager m(PRCTable_file, &PRCT, "PRCTable", "PRCT");
    return m;
}
inline data::RelationManager& Relate_PRCTable() {
    return data::relate(Access_PRCTable());
}

}  // namespace qal
