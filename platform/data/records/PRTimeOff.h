/*
 * Declares the seven-column PRTimeOff row, its one key and the thread-local buffer PRTO with its
 * accessors. The key table has a single entry, on RECORDID, so the other columns have no key to
 * search by.
 */
#pragma once
// Data file PRTimeOff (prefix PRTO). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTimeOffRecord {
    qal::FixedString<14> CostCode;
    qal::FixedString<20> Description;
    qal::FixedString<12> GLAccount;
    qal::FixedString<12> GLAccount2;
    std::uint32_t RECORDID = 0;
    // Both flags are whole bytes that start at 0, not bool, so code should test for nonzero and
    // not compare with true.
    std::uint8_t SHOWONSTUB = 0;
    std::uint8_t SHOWONSTUBIFZERO = 0;

    PRTimeOffRecord();
    PRTimeOffRecord(const PRTimeOffRecord&);
    PRTimeOffRecord(PRTimeOffRecord&&) noexcept;
    PRTimeOffRecord& operator=(const PRTimeOffRecord&);
    PRTimeOffRecord& operator=(PRTimeOffRecord&&) noexcept;
    ~PRTimeOffRecord();
};

extern const data::FieldDef PRTimeOff_fields[7];
extern const data::FileDef PRTimeOff_file;
extern const data::KeyDef PRTimeOff_keys[1];
// Number 0 is the only valid key position here, since PRTimeOff_keys has one element.
inline constexpr data::Key PRTO_KEYRECORDID{&PRTimeOff_file, 0};
extern thread_local PRTimeOffRecord PRTO;
data::FileManager& Access_PRTimeOff();
data::RelationManager& Relate_PRTimeOff();

}  // namespace qal
