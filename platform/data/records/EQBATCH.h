#pragma once
// Data file EQBATCH (prefix EQB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EQBATCHRecord {
    qal::FixedString<25> DESCRIPTION;
    std::uint16_t BATCHID = 0;
};

data::FileManager& Access_EQBATCH();
inline constexpr data::FieldDef EQBATCH_fields[] = {
    data::field<&EQBATCHRecord::DESCRIPTION>("DESCRIPTION", data::FieldType::Text, 25),
    data::field<&EQBATCHRecord::BATCHID>("BATCHID", data::FieldType::UShort),
};
inline constexpr data::KeyPart EQBATCH_key0[] = {{1, false}};
inline constexpr data::KeyDef EQBATCH_keys[] = {
    {"KEYBATCHID", EQBATCH_key0, data::kUnique},
};
inline constexpr data::FileDef EQBATCH_file{
    "EQBATCH", "EQB", EQBATCH_fields, EQBATCH_keys, data::record_ops<EQBATCHRecord>(), &Access_EQBATCH};
inline constexpr data::Key EQB_KEYBATCHID{&EQBATCH_file, 0};
inline thread_local EQBATCHRecord EQB;
inline data::FileManager& Access_EQBATCH() {
    thread_local data::FileManager m(EQBATCH_file, &EQB, "EQBATCH", "EQB");
    return m;
}
inline data::RelationManager& Relate_EQBATCH() {
    return data::relate(Access_EQBATCH());
}

}  // namespace qal
