#pragma once
// Data file ARCUST (prefix ARC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARCUSTRecord {
    qal::FixedString<10> CustomerID;
    qal::FixedString<40> CUSTOMERNAME;
};

data::FileManager& Access_ARCUST();
inline constexpr data::FieldDef ARCUST_fields[] = {
    data::field<&ARCUSTRecord::CustomerID>("CustomerID", data::FieldType::Text, 10),
    data::field<&ARCUSTRecord::CUSTOMERNAME>("CUSTOMERNAME", data::FieldType::Text, 40),
};
inline constexpr data::KeyPart ARCUST_key0[] = {{0, false}};
inline constexpr data::KeyDef ARCUST_keys[] = {
    {"KEYCUSTOMERID", ARCUST_key0, data::kUnique},
};
inline constexpr data::FileDef ARCUST_file{
    "ARCUST", "ARC", ARCUST_fields, ARCUST_keys, data::record_ops<ARCUSTRecord>(), &Access_ARCUST};
inline constexpr data::Key ARC_KEYCUSTOMERID{&ARCUST_file, 0};
inline thread_local ARCUSTRecord ARC;
inline data::FileManager& Access_ARCUST() {
    thread_local data::FileManager m(ARCUST_file, &ARC, "ARCUST", "ARC");
    return m;
}
inline data::RelationManager& Relate_ARCUST() {
    return data::relate(Access_ARCUST());
}

}  // namespace qal
