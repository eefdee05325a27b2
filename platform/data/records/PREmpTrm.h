#pragma once
// Data file PREmpTrm (prefix PRET). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpTrmRecord {
    std::uint32_t EMPLOYEEID = 0;
    qal::Day HireDate = 0;
    qal::FixedString<200> REASON;
    std::int32_t RECORDID = 0;
    qal::Day TERMINATIONDATE = 0;
};

data::FileManager& Access_PREmpTrm();
inline constexpr data::FieldDef PREmpTrm_fields[] = {
    data::field<&PREmpTrmRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PREmpTrmRecord::HireDate>("HireDate", data::FieldType::Date),
    data::field<&PREmpTrmRecord::REASON>("REASON", data::FieldType::Text, 200),
    data::field<&PREmpTrmRecord::RECORDID>("RECORDID", data::FieldType::Long),
    data::field<&PREmpTrmRecord::TERMINATIONDATE>("TERMINATIONDATE", data::FieldType::Date),
};
inline constexpr data::KeyPart PREmpTrm_key0[] = {{3, false}};
inline constexpr data::KeyPart PREmpTrm_key1[] = {{0, false}};
inline constexpr data::KeyPart PREmpTrm_key2[] = {{0, false}, {1, false}};
inline constexpr data::KeyDef PREmpTrm_keys[] = {
    {"KEYRECORDID", PREmpTrm_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PREmpTrm_key1, data::kDuplicates},
    {"KEYEMPLOYEEHIREDATE", PREmpTrm_key2, data::kDuplicates},
};
inline constexpr data::FileDef PREmpTrm_file{
    "PREmpTrm", "PRET", PREmpTrm_fields, PREmpTrm_keys, data::record_ops<PREmpTrmRecord>(), &Access_PREmpTrm};
inline constexpr data::Key PRET_KEYRECORDID{&PREmpTrm_file, 0};
inline constexpr data::Key PRET_KEYEMPLOYEEID{&PREmpTrm_file, 1};
inline constexpr data::Key PRET_KEYEMPLOYEEHIREDATE{&PREmpTrm_file, 2};
inline thread_local PREmpTrmRecord PRET;
inline data::FileManager& Access_PREmpTrm() {
    thread_local data::FileManager m(PREmpTrm_file, &PRET, "PREmpTrm", "PRET");
    return m;
}
inline data::RelationManager& Relate_PREmpTrm() {
    return data::relate(Access_PREmpTrm());
}

}  // namespace qal
