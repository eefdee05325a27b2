/*
 * Declares a record of a single text field, its tables, its per-thread buffer APIB and the
 * functions that give its managers.
 */
#pragma once
// Data file APINVB (prefix APIB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APINVBRecord {
    // Text and not a number, so values such as 7 and 007 are different batch numbers here.
    qal::FixedString<10> BatchNo;

    APINVBRecord();
    APINVBRecord(const APINVBRecord&);
    APINVBRecord(APINVBRecord&&) noexcept;
    APINVBRecord& operator=(const APINVBRecord&);
    APINVBRecord& operator=(APINVBRecord&&) noexcept;
    ~APINVBRecord();
};

extern const data::FieldDef APINVB_fields[1];
extern const data::FileDef APINVB_file;
extern const data::KeyDef APINVB_keys[1];
// Pairs the file's address with key position 0; being constexpr, it can be used in other constants
// and needs no start-up code.
inline constexpr data::Key APIB_KEYBATCHNO{&APINVB_file, 0};
extern thread_local APINVBRecord APIB;
data::FileManager& Access_APINVB();
data::RelationManager& Relate_APINVB();

}  // namespace qal
