#pragma once
// Data file APBATCH (prefix APB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APBATCHRecord {
    std::uint16_t BATCHID = 0;
    qal::FixedString<25> DESCRIPTION;
    qal::FixedString<3> INUSE;
};

data::FileManager& Access_APBATCH();
inline constexpr data::FieldDef APBATCH_fields[] = {
    data::field<&APBATCHRecord::BATCHID>("BATCHID", data::FieldType::UShort),
    data::field<&APBATCHRecord::DESCRIPTION>("DESCRIPTION", data::FieldType::Text, 25),
    data::field<&APBATCHRecord::INUSE>("INUSE", data::FieldType::Text, 3),
};
inline constexpr data::KeyPart APBATCH_key0[] = {{0, false}};
inline constexpr data::KeyDef APBATCH_keys[] = {
    {"KEYBATCHID", APBATCH_key0, data::kDuplicates},
};
inline constexpr data::FileDef APBATCH_file{
    "APBATCH", "APB", APBATCH_fields, APBATCH_keys, data::record_ops<APBATCHRecord>(), &Access_APBATCH};
inline constexpr data::Key APB_KEYBATCHID{&APBATCH_file, 0};
inline thread_local APBATCHRecord APB;
inline data::FileManager& Access_APBATCH() {
    thread_local data::FileManager m(APBATCH_file, &APB, "APBATCH", "APB");
    return m;
}
inline data::RelationManager& Relate_APBATCH() {
    return data::relate(Access_APBATCH());
}

}  // namespace qal
