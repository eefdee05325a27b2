/*
 * Declares a three-field record, a per-thread buffer for it, constant tables that describe its
 * layout, and the functions that return its file and relation managers.
 */
#pragma once
// Data file PRLiab (prefix PRL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRLiabRecord {
    qal::FixedString<30> Description;
    qal::FixedString<8> LBID;
    // Sixteen bits, so values end at 65535; the field of the same name in PROther has 32 bits, and
    // a value from there may not fit here.
    std::uint16_t RECORDID = 0;

    PRLiabRecord();
    PRLiabRecord(const PRLiabRecord&);
    PRLiabRecord(PRLiabRecord&&) noexcept;
    PRLiabRecord& operator=(const PRLiabRecord&);
    PRLiabRecord& operator=(PRLiabRecord&&) noexcept;
    ~PRLiabRecord();
};

extern const data::FieldDef PRLiab_fields[3];
extern const data::FileDef PRLiab_file;
extern const data::KeyDef PRLiab_keys[1];
// Selects entry 0, the one element of PRLiab_keys.
inline constexpr data::Key PRL_KEYLBID{&PRLiab_file, 0};
extern thread_local PRLiabRecord PRL;
data::FileManager& Access_PRLiab();
data::RelationManager& Relate_PRLiab();

}  // namespace qal
