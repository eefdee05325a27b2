#pragma once
// Data file EQCOST (prefix EQC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EQCOSTRecord {
    qal::FixedString<20> RecordID;
    qal::FixedString<1> ChargeType;
};

data::FileManager& Access_EQCOST();
inline constexpr data::FieldDef EQCOST_fields[] = {
    data::field<&EQCOSTRecord::RecordID>("RecordID", data::FieldType::Text, 20),
    data::field<&EQCOSTRecord::ChargeType>("ChargeType", data::FieldType::Text, 1),
};
inline constexpr data::KeyPart EQCOST_key0[] = {{0, false}};
inline constexpr data::KeyDef EQCOST_keys[] = {
    {"KEYRECORDID", EQCOST_key0, data::kDuplicates},
};
inline constexpr data::FileDef EQCOST_file{
    "EQCOST", "EQC", EQCOST_fields, EQCOST_keys, data::record_ops<EQCOSTRecord>(), &Access_EQCOST};
inline constexpr data::Key EQC_KEYRECORDID{&EQCOST_file, 0};
inline thread_local EQCOSTRecord EQC;
inline data::FileManager& Access_EQCOST() {
    thread_local data::FileManager m(EQCOST_file, &EQC, "EQCOST", "EQC");
    return m;
}
inline data::RelationManager& Relate_EQCOST() {
    return data::relate(Access_EQCOST());
}

}  // namespace qal
