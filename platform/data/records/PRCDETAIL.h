/*
 * Declares one PRCDETAIL line with its tables, keys and per-thread access. Going through
 * Access_PRCDETAIL gives the manager tied to this thread's PRCD, and PRCD_KEYPRCPID selects the
 * key that groups lines by PRCPID.
 */
#pragma once
// Data file PRCDETAIL (prefix PRCD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRCDETAILRecord {
    std::uint32_t RECORDID = 0;
    // Zero until set, so lines saved without it would all gather under PRCPID 0.
    std::uint32_t PRCPID = 0;
    qal::FixedString<1> LineType;
    qal::FixedString<54> Description;
    qal::DecimalField<9, 2> Hours;
    // Three decimal places, while Hours and Amount have two, so a product of hours and rate must
    // be rounded to fit Amount.
    qal::DecimalField<9, 3> Rate;
    qal::DecimalField<15, 2> Amount;
    qal::DecimalField<15, 2> YTD;

    PRCDETAILRecord();
    PRCDETAILRecord(const PRCDETAILRecord&);
    PRCDETAILRecord(PRCDETAILRecord&&) noexcept;
    PRCDETAILRecord& operator=(const PRCDETAILRecord&);
    PRCDETAILRecord& operator=(PRCDETAILRecord&&) noexcept;
    ~PRCDETAILRecord();
};

extern const data::FieldDef PRCDETAIL_fields[8];
extern const data::FileDef PRCDETAIL_file;
extern const data::KeyDef PRCDETAIL_keys[2];
inline constexpr data::Key PRCD_KEYRECORDID{&PRCDETAIL_file, 0};
inline constexpr data::Key PRCD_KEYPRCPID{&PRCDETAIL_file, 1};
extern thread_local PRCDETAILRecord PRCD;
data::FileManager& Access_PRCDETAIL();
data::RelationManager& Relate_PRCDETAIL();

}  // namespace qal
