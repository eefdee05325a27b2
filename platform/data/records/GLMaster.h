/*
 * Declares the GLMaster row, its lookup tables and the per-thread buffer GLM that the manager from
 * Access_GLMaster is bound to.
 */
#pragma once
// Data file GLMaster (prefix GLM). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Both counters are decimal fields with no digits after the point, not integers. Account has the
// same 12-character size as Account in GLTransRecord.
struct GLMasterRecord {
    qal::FixedString<12> Account;
    qal::FixedString<60> Description;
    qal::DecimalField<15, 0> NextCheckNumber;
    qal::DecimalField<9, 0> NextVoucherNumber;

    GLMasterRecord();
    GLMasterRecord(const GLMasterRecord&);
    GLMasterRecord(GLMasterRecord&&) noexcept;
    GLMasterRecord& operator=(const GLMasterRecord&);
    GLMasterRecord& operator=(GLMasterRecord&&) noexcept;
    ~GLMasterRecord();
};

extern const data::FieldDef GLMaster_fields[4];
extern const data::FileDef GLMaster_file;
extern const data::KeyDef GLMaster_keys[1];
// Refers to the sole entry of GLMaster_keys; taking the address of an extern object is allowed in
// a constant expression, so this needs no run-time setup.
inline constexpr data::Key GLM_KEYACCOUNT{&GLMaster_file, 0};
extern thread_local GLMasterRecord GLM;
data::FileManager& Access_GLMaster();
data::RelationManager& Relate_GLMaster();

}  // namespace qal
