#pragma once
// Data file PRHCkDet (prefix PRHCD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRHCkDetRecord {
    qal::DecimalField<15, 2> AMOUNT;
    std::uint16_t DEDNUMBER = 0;
    qal::FixedString<30> DESCRIPTION;
    std::uint32_t RECORDID = 0;
    std::int32_t TIMESHEETID = 0;

    PRHCkDetRecord();
    PRHCkDetRecord(const PRHCkDetRecord&);
    PRHCkDetRecord(PRHCkDetRecord&&) noexcept;
    PRHCkDetRecord& operator=(const PRHCkDetRecord&);
    PRHCkDetRecord& operator=(PRHCkDetRecord&&) noexcept;
    ~PRHCkDetRecord();
};

extern const data::FieldDef PRHCkDet_fields[5];
extern const data::FileDef PRHCkDet_file;
extern const data::KeyDef PRHCkDet_keys[2];
inline constexpr data::Key PRHCD_KEYRECORDID{&PRHCkDet_file, 0};
inline constexpr data::Key PRHCD_KEYTIMESHEETID{&PRHCkDet_file, 1};
extern thread_local PRHCkDetRecord PRHCD;
data::FileManager& Access_PRHCkDet();
data::RelationManager& Relate_PRHCkDet();

}  // namespace qal
