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

    PRShiftRecord();
    PRShiftRecord(const PRShiftRecord&);
    PRShiftRecord(PRShiftRecord&&) noexcept;
    PRShiftRecord& operator=(const PRShiftRecord&);
    PRShiftRecord& operator=(PRShiftRecord&&) noexcept;
    ~PRShiftRecord();
};

extern const data::FieldDef PRShift_fields[8];
extern const data::FileDef PRShift_file;
extern const data::KeyDef PRShift_keys[1];
inline constexpr data::Key PRSH_KEYSHIFTID{&PRShift_file, 0};
extern thread_local PRShiftRecord PRSH;
data::FileManager& Access_PRShift();
data::RelationManager& Relate_PRShift();

}  // namespace qal
