#pragma once
// Data file APINVB (prefix APIB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APINVBRecord {
    qal::FixedString<10> BatchNo;
};

data::FileManager& Access_APINVB();
inline constexpr data::FieldDef APINVB_fields[] = {
    data::field<&APINVBRecord::BatchNo>("BatchNo", data::FieldType::Text, 10),
};
inline constexpr data::KeyPart APINVB_key0[] = {{0, false}};
inline constexpr data::KeyDef APINVB_keys[] = {
    {"KEYBATCHNO", APINVB_key0, data::kDuplicates},
};
inline constexpr data::FileDef APINVB_file{
    "APINVB", "APIB", APINVB_fields, APINVB_keys, data::record_ops<APINVBRecord>(), &Access_APINVB};
inline constexpr data::Key APIB_KEYBATCHNO{&APINVB_file, 0};
inline thread_local APINVBRecord APIB;
inline data::FileManager& Access_APINVB() {
    thread_local data::FileManager m(APINVB_file, &APIB, "APINVB", "APIB");
    return m;
}
inline data::RelationManager& Relate_APINVB() {
    return data::relate(Access_APINVB());
}

}  // namespace qal
