#pragma once
// Data file PRCDETAIL (prefix PRCD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRCDETAILRecord {
    std::uint32_t RECORDID = 0;
    std::uint32_t PRCPID = 0;
    qal::FixedString<1> LineType;
    qal::FixedString<54> Description;
    qal::DecimalField<9, 2> Hours;
    qal::DecimalField<9, 3> Rate;
    qal::DecimalField<15, 2> Amount;
    qal::DecimalField<15, 2> YTD;
};

data::FileManager& Access_PRCDETAIL();
inline constexpr data::FieldDef PRCDETAIL_fields[] = {
    data::field<&PRCDETAILRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRCDETAILRecord::PRCPID>("PRCPID", data::FieldType::ULong),
    data::field<&PRCDETAILRecord::LineType>("LineType", data::FieldType::Text, 1),
    data::field<&PRCDETAILRecord::Description>("Description", data::FieldType::Text, 54),
    data::field<&PRCDETAILRecord::Hours>("Hours", data::FieldType::Decimal, 9, 2),
    data::field<&PRCDETAILRecord::Rate>("Rate", data::FieldType::Decimal, 9, 3),
    data::field<&PRCDETAILRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
    data::field<&PRCDETAILRecord::YTD>("YTD", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRCDETAIL_key0[] = {{0, false}};
inline constexpr data::KeyPart PRCDETAIL_key1[] = {{1, false}};
inline constexpr data::KeyDef PRCDETAIL_keys[] = {
    {"KEYRECORDID", PRCDETAIL_key0, data::kUnique | data::kAutoNumber},
    {"KEYPRCPID", PRCDETAIL_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRCDETAIL_file{
    "PRCDETAIL",      "PRCD", PRCDETAIL_fields, PRCDETAIL_keys, data::record_ops<PRCDETAILRecord>(),
    &Access_PRCDETAIL};
inline constexpr data::Key PRCD_KEYRECORDID{&PRCDETAIL_file, 0};
inline constexpr data::Key PRCD_KEYPRCPID{&PRCDETAIL_file, 1};
inline thread_local PRCDETAILRecord PRCD;
inline data::FileManager& Access_PRCDETAIL() {
    thread_local data::FileManager m(PRCDETAIL_file, &PRCD, "PRCDETAIL", "PRCD");
    return m;
}
inline data::RelationManager& Relate_PRCDETAIL() {
    return data::relate(Access_PRCDETAIL());
}

}  // namespace qal
