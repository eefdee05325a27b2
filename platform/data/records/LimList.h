#pragma once
// Data file LimList (prefix LL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct LimListRecord {
    qal::FixedString<10> LimitsFile;
    std::uint32_t LimitID = 0;
    qal::FixedString<20> ListName;
    std::uint32_t Numeric = 0;
    std::uint32_t RecordID = 0;
    qal::FixedString<30> String;
};

data::FileManager& Access_LimList();
inline constexpr data::FieldDef LimList_fields[] = {
    data::field<&LimListRecord::LimitsFile>("LimitsFile", data::FieldType::Text, 10),
    data::field<&LimListRecord::LimitID>("LimitID", data::FieldType::ULong),
    data::field<&LimListRecord::ListName>("ListName", data::FieldType::Text, 20),
    data::field<&LimListRecord::Numeric>("Numeric", data::FieldType::ULong),
    data::field<&LimListRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&LimListRecord::String>("String", data::FieldType::Text, 30),
};
inline constexpr data::KeyPart LimList_key0[] = {{4, false}};
inline constexpr data::KeyPart LimList_key1[] = {{0, false}, {1, false}, {2, false}};
inline constexpr data::KeyPart LimList_key2[] = {{0, false}, {1, false}, {2, false}, {3, false}};
inline constexpr data::KeyPart LimList_key3[] = {{0, false}, {1, false}, {2, false}, {5, false}};
inline constexpr data::KeyDef LimList_keys[] = {
    {"KEYRECORDID", LimList_key0, data::kUnique | data::kAutoNumber},
    {"KEYLIMIT", LimList_key1, data::kDuplicates},
    {"KEYNUMERIC", LimList_key2, data::kDuplicates},
    {"KEYSTRING", LimList_key3, data::kDuplicates},
};
inline constexpr data::FileDef LimList_file{
    "LimList", "LL", LimList_fields, LimList_keys, data::record_ops<LimListRecord>(), &Access_LimList};
inline constexpr data::Key LL_KEYRECORDID{&LimList_file, 0};
inline constexpr data::Key LL_KEYLIMIT{&LimList_file, 1};
inline constexpr data::Key LL_KEYNUMERIC{&LimList_file, 2};
inline constexpr data::Key LL_KEYSTRING{&LimList_file, 3};
inline thread_local LimListRecord LL;
inline data::FileManager& Access_LimList() {
    thread_local data::FileManager m(LimList_file, &LL, "LimList", "LL");
    return m;
}
inline data::RelationManager& Relate_LimList() {
    return data::relate(Access_LimList());
}

}  // namespace qal
