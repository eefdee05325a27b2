#pragma once
// Data file PRCTDet (prefix PRCTD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRCTDetRecord {
    qal::DecimalField<15, 2> BILLRATE;
    qal::FixedString<5> Craft;
    qal::FixedString<40> Description;
    std::uint32_t RECORDID = 0;
    qal::FixedString<5> TableID;
};

data::FileManager& Access_PRCTDet();
inline constexpr data::FieldDef PRCTDet_fields[] = {
    data::field<&PRCTDetRecord::BILLRATE>("BILLRATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRCTDetRecord::Craft>("Craft", data::FieldType::Text, 5),
    data::field<&PRCTDetRecord::Description>("Description", data::FieldType::Text, 40),
    data::field<&PRCTDetRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRCTDetRecord::TableID>("TableID", data::FieldType::Text, 5),
};
inline constexpr data::KeyPart PRCTDet_key0[] = {{3, false}};
inline constexpr data::KeyPart PRCTDet_key1[] = {{4, false}, {1, false}};
inline constexpr data::KeyDef PRCTDet_keys[] = {
    {"KEYRECORDID", PRCTDet_key0, data::kAutoNumber | data::kUnique},
    {"KEYTABLEID", PRCTDet_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRCTDet_file{
    "PRCTDet", "PRCTD", PRCTDet_fields, PRCTDet_keys, data::record_ops<PRCTDetRecord>(), &Access_PRCTDet};
inline constexpr data::Key PRCTD_KEYRECORDID{&PRCTDet_file, 0};
inline constexpr data::Key PRCTD_KEYTABLEID{&PRCTDet_file, 1};
inline thread_local PRCTDetRecord PRCTD;
inline data::FileManager& Access_PRCTDet() {
    thread_local data::FileManager m(PRCTDet_file, &PRCTD, "PRCTDet", "PRCTD");
    return m;
}
inline data::RelationManager& Relate_PRCTDet() {
    return data::relate(Access_PRCTDet());
}

}  // namespace qal
