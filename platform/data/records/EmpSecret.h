/*
 * Declares a row that holds two 128-character texts per employee, apart from other employee data,
 * with its tables and access functions. Access_EmpSecret gives the calling thread's manager over
 * ESEC. The single key is on EmployeeID and is unique.
 */
#pragma once
// Data file EmpSecret (prefix ESEC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EmpSecretRecord {
    // Same 32-bit unsigned type as EMPLOYEEID in EXPIRE, so the two compare without conversion. It
    // starts at 0 in a new record.
    std::uint32_t EmployeeID = 0;
    qal::FixedString<128> OVHash;
    qal::FixedString<128> VoucherSealed;

    EmpSecretRecord();
    EmpSecretRecord(const EmpSecretRecord&);
    EmpSecretRecord(EmpSecretRecord&&) noexcept;
    EmpSecretRecord& operator=(const EmpSecretRecord&);
    EmpSecretRecord& operator=(EmpSecretRecord&&) noexcept;
    ~EmpSecretRecord();
};

extern const data::FieldDef EmpSecret_fields[3];
extern const data::FileDef EmpSecret_file;
extern const data::KeyDef EmpSecret_keys[1];
inline constexpr data::Key ESEC_KEYEMPLOYEEID{&EmpSecret_file, 0};
extern thread_local EmpSecretRecord ESEC;
data::FileManager& Access_EmpSecret();
data::RelationManager& Relate_EmpSecret();

}  // namespace qal
