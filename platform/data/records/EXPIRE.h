/*
 * Declares the EXPIRE row, its tables and its access functions. Two keys are offered: one for a
 * single row by EXPIREID, one for the rows of an EMPLOYEEID. Whichever is used, the manager from
 * Access_EXPIRE is bound to the calling thread's EXP, so a second use of the file in that thread
 * shares the buffer.
 */
#pragma once
// Data file EXPIRE (prefix EXP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EXPIRERecord {
    qal::FixedString<30> Carrier;
    std::uint8_t CERTIFICATE = 0;
    qal::FixedString<20> Document;
    // Both dates start at 0, so a new record holds a 0 day until a value is set.
    qal::Day EFFECTIVEDATE = 0;
    std::uint32_t EMPLOYEEID = 0;
    qal::Day EXPIREDATE = 0;
    qal::FixedString<1000> MEMO;
    qal::FixedString<20> PolicyNumber;
    std::uint32_t EXPIREID = 0;

    EXPIRERecord();
    EXPIRERecord(const EXPIRERecord&);
    EXPIRERecord(EXPIRERecord&&) noexcept;
    EXPIRERecord& operator=(const EXPIRERecord&);
    EXPIRERecord& operator=(EXPIRERecord&&) noexcept;
    ~EXPIRERecord();
};

extern const data::FieldDef EXPIRE_fields[9];
extern const data::FileDef EXPIRE_file;
extern const data::KeyDef EXPIRE_keys[2];
inline constexpr data::Key EXP_KEYEXPIREID{&EXPIRE_file, 0};
inline constexpr data::Key EXP_KEYEMPLOYEEID{&EXPIRE_file, 1};
extern thread_local EXPIRERecord EXP;
data::FileManager& Access_EXPIRE();
data::RelationManager& Relate_EXPIRE();

}  // namespace qal
