/*
 * Describes one PRWC row, a short code with a description, and exposes its tables, its per-thread
 * buffer PRWC and its managers; rows are keyed by the unique text WCID.
 */
#pragma once
// Data file PRWC (prefix PRWC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRWCRecord {
    qal::FixedString<30> DESCRIPTION;
    // A 16-bit number, narrower than the 32-bit RECORDID of PRUnDet, PRUnHd and PRUnTran, so it
    // stops at 65535.
    std::uint16_t RECORDID = 0;
    qal::FixedString<8> WCID;

    PRWCRecord();
    PRWCRecord(const PRWCRecord&);
    PRWCRecord(PRWCRecord&&) noexcept;
    PRWCRecord& operator=(const PRWCRecord&);
    PRWCRecord& operator=(PRWCRecord&&) noexcept;
    ~PRWCRecord();
};

extern const data::FieldDef PRWC_fields[3];
extern const data::FileDef PRWC_file;
extern const data::KeyDef PRWC_keys[1];
inline constexpr data::Key PRWC_KEYWCID{&PRWC_file, 0};
extern thread_local PRWCRecord PRWC;
data::FileManager& Access_PRWC();
data::RelationManager& Relate_PRWC();

}  // namespace qal
