#pragma once
// Data file PREmpD (prefix PRED). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpDRecord {
    std::uint16_t DedNumber = 0;
    std::uint32_t EmployeeID = 0;
};

data::FileManager& Access_PREmpD();
inline constexpr data::FieldDef PREmpD_fields[] = {
    data::field<&PREmpDRecord::DedNumber>("DedNumber", data::FieldType::UShort),
    data::field<&PREmpDRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
};
inline constexpr data::KeyPart PREmpD_key0[] = {{0, false}, {1, false}};
inline constexpr data::KeyDef PREmpD_keys[] = {
    {"KEYDEDNUMBER", PREmpD_key0, data::kDuplicates},
};
inline constexpr data::FileDef PREmpD_file{
    "PREmpD", "PRED", PREmpD_fields, PREmpD_keys, data::record_ops<PREmpDRecord>(), &Access_PREmpD};
inline constexpr data::Key PRED_KEYDEDNUMBER{&PREmpD_file, 0};
inline thread_local PREmpDRecord PRED;
inline data::FileManager& Access_PREmpD() {
    thread_local data::FileManager m(PREmpD_file, &PRED, "PREmpD", "PRED");
    return m;
}
inline data::RelationManager& Relate_PREmpD() {
    return data::relate(Access_PREmpD());
}

}  // namespace qal
