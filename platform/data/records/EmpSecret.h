#pragma once
// Data file EmpSecret (prefix ESEC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EmpSecretRecord {
    std::uint32_t EmployeeID = 0;
    qal::FixedString<128> OVHash;
    qal::FixedString<128> VoucherSealed;
};

data::FileManager& Access_EmpSecret();
inline constexpr data::FieldDef EmpSecret_fields[] = {
    data::field<&EmpSecretRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&EmpSecretRecord::OVHash>("OVHash", data::FieldType::Text, 128),
    data::field<&EmpSecretRecord::VoucherSealed>("VoucherSealed", data::FieldType::Text, 128),
};
inline constexpr data::KeyPart EmpSecret_key0[] = {{0, false}};
inline constexpr data::KeyDef EmpSecret_keys[] = {
    {"KEYEMPLOYEEID", EmpSecret_key0, data::kUnique},
};
inline constexpr data::FileDef EmpSecret_file{
    "EmpSecret",      "ESEC", EmpSecret_fields, EmpSecret_keys, data::record_ops<EmpSecretRecord>(),
    &Access_EmpSecret};
inline constexpr data::Key ESEC_KEYEMPLOYEEID{&EmpSecret_file, 0};
inline thread_local EmpSecretRecord ESEC;
inline data::FileManager& Access_EmpSecret() {
    thread_local data::FileManager m(EmpSecret_file, &ESEC, "EmpSecret", "ESEC");
    return m;
}
inline data::RelationManager& Relate_EmpSecret() {
    return data::relate(Access_EmpSecret());
}

}  // namespace qal
