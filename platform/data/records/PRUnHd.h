/*
 * Describes one PRUnHd row and exposes its tables, its per-thread buffer PRUH and its managers.
 * The sole key is the unique one on UNIONID, so PRUH_KEYUNIONID is the only key constant to pass
 * to code that wants one.
 */
#pragma once
// Data file PRUnHd (prefix PRUH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRUnHdRecord {
    qal::FixedString<40> ADDRESS1;
    qal::FixedString<40> ADDRESS2;
    qal::FixedString<20> CITY;
    qal::FixedString<30> CONTACT;
    qal::FixedString<30> Description;
    qal::FixedString<20> FAX;
    qal::FixedString<20> PHONE;
    std::uint32_t RECORDID = 0;
    qal::FixedString<2> STATE;
    // Sixteen bits unsigned, so the range is 0 to 65535 and a larger number wraps: 65536 would be
    // stored as 0. PRUnTabl keeps its UNIONID as text instead.
    std::uint16_t UNIONID = 0;
    qal::FixedString<10> ZIP;

    PRUnHdRecord();
    PRUnHdRecord(const PRUnHdRecord&);
    PRUnHdRecord(PRUnHdRecord&&) noexcept;
    PRUnHdRecord& operator=(const PRUnHdRecord&);
    PRUnHdRecord& operator=(PRUnHdRecord&&) noexcept;
    ~PRUnHdRecord();
};

extern const data::FieldDef PRUnHd_fields[11];
extern const data::FileDef PRUnHd_file;
extern const data::KeyDef PRUnHd_keys[1];
inline constexpr data::Key PRUH_KEYUNIONID{&PRUnHd_file, 0};
extern thread_local PRUnHdRecord PRUH;
data::FileManager& Access_PRUnHd();
data::RelationManager& Relate_PRUnHd();

}  // namespace qal
