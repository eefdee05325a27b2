/*
 * Declares the APVENDOR record, the constant tables that describe it, its per-thread buffer APV
 * and the functions that give its managers. The tables are shared by all threads, the buffer is
 * not.
 */
#pragma once
// Data file APVENDOR (prefix APV). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APVENDORRecord {
    std::uint32_t VendorID = 0;
    qal::FixedString<50> VendorName;
    qal::FixedString<40> ContactName;
    qal::FixedString<60> Email;

    APVENDORRecord();
    APVENDORRecord(const APVENDORRecord&);
    // With noexcept, a std::vector of these records moves them when it grows; without it, the
    // vector would copy them to keep its guarantee on failure.
    APVENDORRecord(APVENDORRecord&&) noexcept;
    APVENDORRecord& operator=(const APVENDORRecord&);
    APVENDORRecord& operator=(APVENDORRecord&&) noexcept;
    ~APVENDORRecord();
};

extern const data::FieldDef APVENDOR_fields[4];
extern const data::FileDef APVENDOR_file;
extern const data::KeyDef APVENDOR_keys[1];
// Holds the address of the file definition, which is fixed for the life of the process, and the
// key's position in APVENDOR_keys.
inline constexpr data::Key APV_KEYVENDORID{&APVENDOR_file, 0};
extern thread_local APVENDORRecord APV;
data::FileManager& Access_APVENDOR();
data::RelationManager& Relate_APVENDOR();

}  // namespace qal
