#pragma once
// Data file CRDETAIL (prefix CRD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct CRDETAILRecord {
    std::uint32_t HeaderID = 0;
    qal::FixedString<30> LineCaption;
    qal::FixedString<700> LineExpression;
};

data::FileManager& Access_CRDETAIL();
inline constexpr data::FieldDef CRDETAIL_fields[] = {
    data::field<&CRDETAILRecord::HeaderID>("HeaderID", data::FieldType::ULong),
    data::field<&CRDETAILRecord::LineCaption>("LineCaption", data::FieldType::Text, 30),
    data::field<&CRDETAILRecord::LineExpression>("LineExpression", data::FieldType::Text, 700),
};
inline constexpr data::KeyPart CRDETAIL_key0[] = {{0, false}};
inline constexpr data::KeyDef CRDETAIL_keys[] = {
    {"KEYREPORTID", CRDETAIL_key0, data::kDuplicates},
};
inline constexpr data::FileDef CRDETAIL_file{
    "CRDETAIL", "CRD", CRDETAIL_fields, CRDETAIL_keys, data::record_ops<CRDETAILRecord>(), &Access_CRDETAIL};
inline constexpr data::Key CRD_KEYREPORTID{&CRDETAIL_file, 0};
inline thread_local CRDETAILRecord CRD;
inline data::FileManager& Access_CRDETAIL() {
    thread_local data::FileManager m(CRDETAIL_file, &CRD, "CRDETAIL", "CRD");
    return m;
}
inline data::RelationManager& Relate_CRDETAIL() {
    return data::relate(Access_CRDETAIL());
}

}  // namespace qal
