#pragma once
// Data file PREmpS (prefix PRES). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpSRecord {
    qal::FixedString<2> StateID;
};

data::FileManager& Access_PREmpS();
inline constexpr data::FieldDef PREmpS_fields[] = {
    data::field<&PREmpSRecord::StateID>("StateID", data::FieldType::Text, 2),
};
inline constexpr data::KeyPart PREmpS_key0[] = {{0, false}};
inline constexpr data::KeyDef PREmpS_keys[] = {
    {"KEYSTATEID", PREmpS_key0, data::kDuplicates},
};
inline constexpr data::FileDef PREmpS_file{
    "PREmpS", "PRES", PREmpS_fields, PREmpS_keys, data::record_ops<PREmpSRecord>(), &Access_PREmpS};
inline constexpr data::Key PRES_KEYSTATEID{&PREmpS_file, 0};
inline thread_local PREmpSRecord PRES;
inline data::FileManager& Access_PREmpS() {
    thread_local data::FileManager m(PREmpS_file, &PRES, "PREmpS", "PRES");
    return m;
}
inline data::RelationManager& Relate_PREmpS() {
    return data::relate(Access_PREmpS());
}

}  // namespace qal
