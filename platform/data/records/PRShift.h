#pragma once
// Data file PRShift (prefix PRSH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRShiftRecord {
    qal::FixedString<50> Description;
    qal::DecimalField<7, 2> OVERTIMEAMOUNT;
    double PERCENT = 0;
    qal::DecimalField<7, 2> PREMIUMAMOUNT;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<7, 2> REGULARAMOUNT;
    qal::FixedString<5> ShiftID;
    std::uint8_t TYPE = 0;
};

data::FileManager& Access_PRShift();
inline constexpr data::FieldDef PRShift_fields[] = {
    data::field<&PRShiftRecord::Description>("Description", data::FieldType::Text, 50),
    data::field<&PRShiftRecord::OVERTIMEAMOUNT>("OVERTIMEAMOUNT", data::FieldType::Decimal, 7, 2),
    data::field<&PRShiftRecord::PERCENT>("PERCENT", data::FieldType::Real),
    data::field<&PRShiftRecord::PREMIUMAMOUNT>("PREMIUMAMOUNT", data::FieldType::Decimal, 7, 2),
    data::field<&PRShiftRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRShiftRecord::REGULARAMOUNT>("REGULARAMOUNT", data::FieldType::Decimal, 7, 2),
    data::field<&PRShiftRecord::ShiftID>("ShiftID", data::FieldType::Text, 5),
    data::field<&PRShiftRecord::TYPE>("TYPE", data::FieldType::Byte),
};
inline constexpr data::KeyPart PRShift_key0[] = {{6, false}};
inline constexpr data::KeyDef PRShift_keys[] = {
    {"KEYSHIFTID", PRShift_key0, data::kUnique},
};
inline constexpr data::FileDef PRShift_file{
    "PRShift", "PRSH", PRShift_fields, PRShift_keys, data::record_ops<PRShiftRecord>(), &Access_PRShift};
inline constexpr data::Key PRSH_KEYSHIFTID{&PRShift_file, 0};
inline thread_local PRShiftRecord PRSH;
inline data::FileManager& Access_PRShift() {
    thread_local data::FileManager m(PRShift_file, &PRSH, "PRShift", "PRSH");
    return m;
}
inline data::RelationManager& Relate_PRShift() {
    return data::relate(Access_PRShift());
}

}  // namespace qal
