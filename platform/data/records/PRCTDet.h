/*
 * Describes one record type and ties it to a data file through constant field and key tables. Each
 * thread has its own record buffer, and the manager returned by Access_PRCTDet is built around
 * that buffer; Relate_PRCTDet starts from the same manager. Key constants name a key by file
 * definition and position.
 */
#pragma once
// Data file PRCTDet (prefix PRCTD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRCTDetRecord {
    qal::DecimalField<15, 2> BILLRATE;
    qal::FixedString<5> Craft;
    qal::FixedString<40> Description;
    std::uint32_t RECORDID = 0;
    qal::FixedString<5> TableID;

    PRCTDetRecord();
    PRCTDetRecord(const PRCTDetRecord&);
    PRCTDetRecord(PRCTDetRecord&&) noexcept;
    PRCTDetRecord& operator=(const PRCTDetRecord&);
    PRCTDetRecord& operator=(PRCTDetRecord&&) noexcept;
    ~PRCTDetRecord();
};

extern const data::FieldDef PRCTDet_fields[5];
extern const data::FileDef PRCTDet_file;
extern const data::KeyDef PRCTDet_keys[2];
// The number is the row in PRCTDet_keys, so reordering that table means changing it here too.
inline constexpr data::Key PRCTD_KEYRECORDID{&PRCTDet_file, 0};
inline constexpr data::Key PRCTD_KEYTABLEID{&PRCTDet_file, 1};
extern thread_local PRCTDetRecord PRCTD;
data::FileManager& Access_PRCTDet();
data::RelationManager& Relate_PRCTDet();

}  // namespace qal
