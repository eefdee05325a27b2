/*
 * Declares a balance row per account and fiscal period, with its tables and access functions. GLB
 * is the calling thread's buffer, and Access_GLBal returns the manager bound to it. A lookup of
 * one exact row through GLB_KEYACCOUNTPERIOD needs both Account and FiscalPeriod.
 */
#pragma once
// Data file GLBal (prefix GLB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct GLBalRecord {
    qal::FixedString<12> Account;
    // Same type as FiscalPeriod in GLFISCAL, so values can be compared directly.
    std::uint16_t FiscalPeriod = 0;
    qal::DecimalField<15, 2> Balance;

    GLBalRecord();
    GLBalRecord(const GLBalRecord&);
    GLBalRecord(GLBalRecord&&) noexcept;
    GLBalRecord& operator=(const GLBalRecord&);
    GLBalRecord& operator=(GLBalRecord&&) noexcept;
    ~GLBalRecord();
};

extern const data::FieldDef GLBal_fields[3];
extern const data::FileDef GLBal_file;
extern const data::KeyDef GLBal_keys[1];
inline constexpr data::Key GLB_KEYACCOUNTPERIOD{&GLBal_file, 0};
extern thread_local GLBalRecord GLB;
data::FileManager& Access_GLBal();
data::RelationManager& Relate_GLBal();

}  // namespace qal
