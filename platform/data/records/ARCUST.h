/*
 * Declares the ARCUST record, its tables, its per-thread buffer ARC and the functions that give
 * its managers. A record is identified by a text id, through the unique key that ARC_KEYCUSTOMERID
 * names.
 */
#pragma once
// Data file ARCUST (prefix ARC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARCUSTRecord {
    // ARINVRecord holds its CustomerID in the same 10-character type; widening one alone would
    // leave ids that fit here and not there.
    qal::FixedString<10> CustomerID;
    qal::FixedString<40> CUSTOMERNAME;

    ARCUSTRecord();
    ARCUSTRecord(const ARCUSTRecord&);
    ARCUSTRecord(ARCUSTRecord&&) noexcept;
    ARCUSTRecord& operator=(const ARCUSTRecord&);
    ARCUSTRecord& operator=(ARCUSTRecord&&) noexcept;
    ~ARCUSTRecord();
};

extern const data::FieldDef ARCUST_fields[2];
extern const data::FileDef ARCUST_file;
extern const data::KeyDef ARCUST_keys[1];
// Position 0 in ARCUST_keys, its sole entry.
inline constexpr data::Key ARC_KEYCUSTOMERID{&ARCUST_file, 0};
extern thread_local ARCUSTRecord ARC;
data::FileManager& Access_ARCUST();
data::RelationManager& Relate_ARCUST();

}  // namespace qal
