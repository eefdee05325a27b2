/*
 * Declares the three-column PRALE row, its tables, and a buffer and manager that exist once per
 * thread.
 */
#pragma once
// Data file PRALE (prefix PRA). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRALERecord {
    std::uint32_t RECORDID = 0;
    qal::FixedString<50> Name;
    // Held as text, so leading zeros are kept, which a number would lose.
    qal::FixedString<10> EIN;

    PRALERecord();
    PRALERecord(const PRALERecord&);
    // Being noexcept lets std::vector move rows when it grows. RECORDID is a plain number, so the
    // source keeps its value after a move.
    PRALERecord(PRALERecord&&) noexcept;
    PRALERecord& operator=(const PRALERecord&);
    PRALERecord& operator=(PRALERecord&&) noexcept;
    ~PRALERecord();
};

extern const data::FieldDef PRALE_fields[3];
extern const data::FileDef PRALE_file;
extern const data::KeyDef PRALE_keys[1];
inline constexpr data::Key PRA_KEYRECORDID{&PRALE_file, 0};
extern thread_local PRALERecord PRA;
data::FileManager& Access_PRALE();
data::RelationManager& Relate_PRALE();

}  // namespace qal
