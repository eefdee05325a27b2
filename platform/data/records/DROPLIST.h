#pragma once
// Data file DROPLIST (prefix DPL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct DROPLISTRecord {
    qal::FixedString<50> STRINGVAL;
    qal::FixedString<40> FIELDNAME;
    std::int32_t Color = 0;
    std::uint32_t RECORDID = 0;
};

data::FileManager& Access_DROPLIST();
inline constexpr data::FieldDef DROPLIST_fields[] = {
    data::field<&DROPLISTRecord::STRINGVAL>("STRINGVAL", data::FieldType::Text, 50),
    data::field<&DROPLISTRecord::FIELDNAME>("FIELDNAME", data::FieldType::Text, 40),
    data::field<&DROPLISTRecord::Color>("Color", data::FieldType::Long),
    data::field<&DROPLISTRecord::RECORDID>("RECORDID", data::FieldType::ULong),
};
inline constexpr data::KeyPart DROPLIST_key0[] = {{3, false}};
inline constexpr data::KeyPart DROPLIST_key1[] = {{1, false}};
inline constexpr data::KeyPart DROPLIST_key2[] = {{1, false}, {0, false}};
inline constexpr data::KeyDef DROPLIST_keys[] = {
    {"KEYRECORDID", DROPLIST_key0, data::kUnique | data::kAutoNumber},
    {"KEYFIELDNAME", DROPLIST_key1, data::kDuplicates},
    {"KEYFIELDVALUE", DROPLIST_key2, data::kDuplicates},
};
inline constexpr data::FileDef DROPLIST_file{
    "DROPLIST", "DPL", DROPLIST_fields, DROPLIST_keys, data::record_ops<DROPLISTRecord>(), &Access_DROPLIST};
inline constexpr data::Key DPL_KEYRECORDID{&DROPLIST_file, 0};
inline constexpr data::Key DPL_KEYFIELDNAME{&DROPLIST_file, 1};
inline constexpr data::Key DPL_KEYFIELDVALUE{&DROPLIST_file, 2};
inline thread_local DROPLISTRecord DPL;
inline data::FileManager& Access_DROPLIST() {
    thread_local data::FileManager m(DROPLIST_file, &DPL, "DROPLIST", "DPL");
    return m;
}
inline data::RelationManager& Relate_DROPLIST() {
    return data::relate(Access_DROPLIST());
}

}  // namespace qal
