/*
 * Declares the PRBCraft row with its tables and key constant, and the per-thread PRBC buffer that
 * the manager from Access_PRBCraft works on.
 */
#pragma once
// Data file PRBCraft (prefix PRBC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRBCraftRecord {
    qal::DecimalField<15, 2> BILLRATE;
    qal::FixedString<5> Craft;
    qal::FixedString<40> Description;
    // Starts at 0 in a new record. The key table neither indexes this column nor flags it for
    // automatic numbering, so do not count on it being filled in or unique.
    std::uint32_t RECORDID = 0;

    PRBCraftRecord();
    PRBCraftRecord(const PRBCraftRecord&);
    PRBCraftRecord(PRBCraftRecord&&) noexcept;
    PRBCraftRecord& operator=(const PRBCraftRecord&);
    PRBCraftRecord& operator=(PRBCraftRecord&&) noexcept;
    ~PRBCraftRecord();
};

extern const data::FieldDef PRBCraft_fields[4];
extern const data::FileDef PRBCraft_file;
extern const data::KeyDef PRBCraft_keys[1];
inline constexpr data::Key PRBC_KEYCRAFT{&PRBCraft_file, 0};
extern thread_local PRBCraftRecord PRBC;
data::FileManager& Access_PRBCraft();
data::RelationManager& Relate_PRBCraft();

}  // namespace qal
