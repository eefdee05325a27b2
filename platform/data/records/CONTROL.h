#pragma once
// Data file CONTROL (prefix CTL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct CONTROLRecord {
    qal::FixedString<128> SystemPasswordHash;
};

data::FileManager& Access_CONTROL();
inline constexpr data::FieldDef CONTROL_fields[] = {
    data::field<&CONTROLRecord::SystemPasswordHash>("SystemPasswordHash", data::FieldType::Text, 128),
};
inline constexpr data::FileDef CONTROL_file{
    "CONTROL", "CTL", CONTROL_fields, {}, data::record_ops<CONTROLRecord>(), &Access_CONTROL};
inline thread_local CONTROLRecord CTL;
inline data::FileManager& Access_CONTROL() {
    thread_local data::FileManager m(CONTROL_file, &CTL, "CONTROL", "CTL");
    return m;
}
inline data::RelationManager& Relate_CONTROL() {
    return data::relate(Access_CONTROL());
}

}  // namespace qal
