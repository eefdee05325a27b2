#pragma once
// Data file APVENDOR (prefix APV). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APVENDORRecord {
    std::uint32_t VendorID = 0;
    qal::FixedString<50> VendorName;
    qal::FixedString<40> ContactName;
    qal::FixedString<60> Email;
};

data::FileManager& Access_APVENDOR();
inline constexpr data::FieldDef APVENDOR_fields[] = {
    data::field<&APVENDORRecord::VendorID>("VendorID", data::FieldType::ULong),
    data::field<&APVENDORRecord::VendorName>("VendorName", data::FieldType::Text, 50),
    data::field<&APVENDORRecord::ContactName>("ContactName", data::FieldType::Text, 40),
    data::field<&APVENDORRecord::Email>("Email", data::FieldType::Text, 60),
};
inline constexpr data::KeyPart APVENDOR_key0[] = {{0, false}};
inline constexpr data::KeyDef APVENDOR_keys[] = {
    {"KEYVENDORID", APVENDOR_key0, data::kDuplicates},
};
inline constexpr data::FileDef APVENDOR_file{
    "APVENDOR", "APV", APVENDOR_fields, APVENDOR_keys, data::record_ops<APVENDORRecord>(), &Access_APVENDOR};
inline constexpr data::Key APV_KEYVENDORID{&APVENDOR_file, 0};
inline thread_local APVENDORRecord APV;
inline data::FileManager& Access_APVENDOR() {
    thread_local data::FileManager m(APVENDOR_file, &APV, "APVENDOR", "APV");
    return m;
}
inline data::RelationManager& Relate_APVENDOR() {
    return data::relate(Access_APVENDOR());
}

}  // namespace qal
