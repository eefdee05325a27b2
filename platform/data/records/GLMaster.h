#pragma once
// Data file GLMaster (prefix GLM). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct GLMasterRecord {
    qal::FixedString<12> Account;
    qal::FixedString<60> Description;
    qal::DecimalField<15, 0> NextCheckNumber;
    qal::DecimalField<9, 0> NextVoucherNumber;
};

data::FileManager& Access_GLMaster();
inline constexpr data::FieldDef GLMaster_fields[] = {
    data::field<&GLMasterRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&GLMasterRecord::Description>("Description", data::FieldType::Text, 60),
    data::field<&GLMasterRecord::NextCheckNumber>("NextCheckNumber", data::FieldType::Decimal, 15, 0),
    data::field<&GLMasterRecord::NextVoucherNumber>("NextVoucherNumber", data::FieldType::Decimal, 9, 0),
};
inline constexpr data::KeyPart GLMaster_key0[] = {{0, false}};
inline constexpr data::KeyDef GLMaster_keys[] = {
    {"KEYACCOUNT", GLMaster_key0, data::kDuplicates},
};
inline constexpr data::FileDef GLMaster_file{
    "GLMaster", "GLM", GLMaster_fields, GLMaster_keys, data::record_ops<GLMasterRecord>(), &Access_GLMaster};
inline constexpr data::Key GLM_KEYACCOUNT{&GLMaster_file, 0};
inline thread_local GLMasterRecord GLM;
inline data::FileManager& Access_GLMaster() {
    thread_local data::FileManager m(GLMaster_file, &GLM, "GLMaster", "GLM");
    return m;
}
inline data::RelationManager& Relate_GLMaster() {
    return data::relate(Access_GLMaster());
}

}  // namespace qal
