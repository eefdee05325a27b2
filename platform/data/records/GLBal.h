#pragma once
// Data file GLBal (prefix GLB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct GLBalRecord {
    qal::FixedString<12> Account;
    std::uint16_t FiscalPeriod = 0;
    qal::DecimalField<15, 2> Balance;
};

data::FileManager& Access_GLBal();
inline constexpr data::FieldDef GLBal_fields[] = {
    data::field<&GLBalRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&GLBalRecord::FiscalPeriod>("FiscalPeriod", data::FieldType::UShort),
    data::field<&GLBalRecord::Balance>("Balance", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart GLBal_key0[] = {{0, false}, {1, false}};
inline constexpr data::KeyDef GLBal_keys[] = {
    {"KEYACCOUNTPERIOD", GLBal_key0, data::kUnique},
};
inline constexpr data::FileDef GLBal_file{
    "GLBal", "GLB", GLBal_fields, GLBal_keys, data::record_ops<GLBalRecord>(), &Access_GLBal};
inline constexpr data::Key GLB_KEYACCOUNTPERIOD{&GLBal_file, 0};
inline thread_local GLBalRecord GLB;
inline data::FileManager& Access_GLBal() {
    thread_local data::FileManager m(GLBal_file, &GLB, "GLBal", "GLB");
    return m;
}
inline data::RelationManager& Relate_GLBal() {
    return data::relate(Access_GLBal());
}

}  // namespace qal
