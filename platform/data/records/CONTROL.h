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

    CONTROLRecord();
    CONTROLRecord(const CONTROLRecord&);
    CONTROLRecord(CONTROLRecord&&) noexcept;
    CONTROLRecord& operator=(const CONTROLRecord&);
    CONTROLRecord& operator=(CONTROLRecord&&) noexcept;
    ~CONTROLRecord();
};

extern const data::FieldDef CONTROL_fields[1];
extern const data::FileDef CONTROL_file;
extern thread_local CONTROLRecord CTL;
data::FileManager& Access_CONTROL();
data::RelationManager& Relate_CONTROL();

}  // namespace qal
