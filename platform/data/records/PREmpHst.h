#pragma once
// Data file PREmpHst (prefix PREH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpHstRecord {
    qal::Day Date = 0;
    qal::FixedString<100> Description;
    std::uint32_t EMPLOYEEID = 0;
    qal::FixedString<1000> MEMO;
    qal::DecimalField<15, 2> NEWWAGE;
    std::uint32_t RECORDID = 0;
    qal::FixedString<20> Type;
    qal::FixedString<3> USERID;
};

data::FileManager& Access_PREmpHst();
inline constexpr data::FieldDef PREmpHst_fields[] = {
    data::field<&PREmpHstRecord::Date>("Date", data::FieldType::Date),
    data::field<&PREmpHstRecord::Description>("Description", data::FieldType::Text, 100),
    data::field<&PREmpHstRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PREmpHstRecord::MEMO>("MEMO", data::FieldType::Text, 1000),
    data::field<&PREmpHstRecord::NEWWAGE>("NEWWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpHstRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PREmpHstRecord::Type>("Type", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::USERID>("USERID", data::FieldType::Text, 3),
};
inline constexpr data::KeyPart PREmpHst_key0[] = {{5, false}};
inline constexpr data::KeyPart PREmpHst_key1[] = {{2, false}};
inline constexpr data::KeyDef PREmpHst_keys[] = {
    {"KEYRECORDID", PREmpHst_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PREmpHst_key1, data::kDuplicates},
};
inline constexpr data::FileDef PREmpHst_file{
    "PREmpHst", "PREH", PREmpHst_fields, PREmpHst_keys, data::record_ops<PREmpHstRecord>(), &Access_PREmpHst};
inline constexpr data::Key PREH_KEYRECORDID{&PREmpHst_file, 0};
inline constexpr data::Key PREH_KEYEMPLOYEEID{&PREmpHst_file, 1};
inline thread_local PREmpHstRecord PREH;
inline data::FileManager& Access_PREmpHst() {
    thread_local data::FileManager m(PREmpHst_file, &PREH, "PREmpHst", "PREH");
    return m;
}
inline data::RelationManager& Relate_PREmpHst() {
    return data::relate(Access_PREmpHst());
}

}  // namespace qal
