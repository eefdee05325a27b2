#pragma once
// Data file PREmp (prefix PRE). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpRecord {
    std::uint16_t DefaultUnion = 0;
    std::uint32_t EmployeeID = 0;
    qal::FixedString<50> FullName;
    double OvertimeRate = 0;
    double PremiumRate = 0;
    double RegularRate = 0;
    qal::FixedString<20> LastName;
    qal::FixedString<20> FirstName;
    std::uint8_t Executive = 0;
};

data::FileManager& Access_PREmp();
inline constexpr data::FieldDef PREmp_fields[] = {
    data::field<&PREmpRecord::DefaultUnion>("DefaultUnion", data::FieldType::UShort),
    data::field<&PREmpRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PREmpRecord::FullName>("FullName", data::FieldType::Text, 50),
    data::field<&PREmpRecord::OvertimeRate>("OvertimeRate", data::FieldType::Real),
    data::field<&PREmpRecord::PremiumRate>("PremiumRate", data::FieldType::Real),
    data::field<&PREmpRecord::RegularRate>("RegularRate", data::FieldType::Real),
    data::field<&PREmpRecord::LastName>("LastName", data::FieldType::Text, 20),
    data::field<&PREmpRecord::FirstName>("FirstName", data::FieldType::Text, 20),
    data::field<&PREmpRecord::Executive>("Executive", data::FieldType::Byte),
};
inline constexpr data::KeyPart PREmp_key0[] = {{1, false}};
inline constexpr data::KeyPart PREmp_key1[] = {{6, false}, {7, false}};
inline constexpr data::KeyDef PREmp_keys[] = {
    {"KEYEMPLOYEEID", PREmp_key0, data::kDuplicates},
    {"KEYEMPLOYEENAME", PREmp_key1, data::kDuplicates},
};
inline constexpr data::FileDef PREmp_file{
    "PREmp", "PRE", PREmp_fields, PREmp_keys, data::record_ops<PREmpRecord>(), &Access_PREmp};
inline constexpr data::Key PRE_KEYEMPLOYEEID{&PREmp_file, 0};
inline constexpr data::Key PRE_KEYEMPLOYEENAME{&PREmp_file, 1};
inline thread_local PREmpRecord PRE;
inline data::FileManager& Access_PREmp() {
    thread_local data::FileManager m(PREmp_file, &PRE, "PREmp", "PRE");
    return m;
}
inline data::RelationManager& Relate_PREmp() {
    return data::relate(Access_PREmp());
}
inline constexpr data::Key PRE1_KEYEMPLOYEEID{&PREmp_file, 0};
inline constexpr data::Key PRE1_KEYEMPLOYEENAME{&PREmp_file, 1};
inline thread_local PREmpRecord PRE1;
inline data::FileManager& Access_PREMPALIAS() {
    thread_local data::FileManager m(PREmp_file, &PRE1, "PREMPALIAS", "PRE1");
    return m;
}
inline data::RelationManager& Relate_PREMPALIAS() {
    return data::relate(Access_PREMPALIAS());
}

}  // namespace qal
