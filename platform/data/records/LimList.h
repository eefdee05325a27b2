/*
 * Stores the entries of named lists, one entry to a record, where a file name, a limit ID and a
 * list name say which list the entry belongs to.
 */
#pragma once
// Data file LimList (prefix LL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// An entry has room for both a number and a text. Numeric starts at 0, so a zero there does not by
// itself show that a number was stored.
struct LimListRecord {
    qal::FixedString<10> LimitsFile;
    std::uint32_t LimitID = 0;
    qal::FixedString<20> ListName;
    std::uint32_t Numeric = 0;
    std::uint32_t RecordID = 0;
    qal::FixedString<30> String;

    LimListRecord();
    LimListRecord(const LimListRecord&);
    LimListRecord(LimListRecord&&) noexcept;
    LimListRecord& operator=(const LimListRecord&);
    LimListRecord& operator=(LimListRecord&&) noexcept;
    ~LimListRecord();
};

extern const data::FieldDef LimList_fields[6];
extern const data::FileDef LimList_file;
extern const data::KeyDef LimList_keys[4];
// The four constants count from 0 to 3 in the order of LimList_keys; the last two differ only in
// whether Numeric or String follows the list's name.
inline constexpr data::Key LL_KEYRECORDID{&LimList_file, 0};
inline constexpr data::Key LL_KEYLIMIT{&LimList_file, 1};
inline constexpr data::Key LL_KEYNUMERIC{&LimList_file, 2};
inline constexpr data::Key LL_KEYSTRING{&LimList_file, 3};
extern thread_local LimListRecord LL;
data::FileManager& Access_LimList();
data::RelationManager& Relate_LimList();

}  // namespace qal
