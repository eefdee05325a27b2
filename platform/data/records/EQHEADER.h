/*
 * Declares one EQHEADER row and what is needed to reach the file: field, key and file tables, the
 * per-thread EQH buffer, and the two manager functions. Callers pick a key through
 * EQH_KEYEQUIPMENTID. Since buffer and manager are both per thread, work begun in one thread has
 * to be finished there.
 */
#pragma once
// Data file EQHEADER (prefix EQH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct EQHEADERRecord {
    qal::FixedString<10> EquipmentID;
    qal::FixedString<40> Description;
    qal::FixedString<5> USAGEUNIT;
    qal::DecimalField<15, 2> ChargeRate;
    // An 8-bit number rather than a bool, so the type admits 0 to 255; a new record starts at 0.
    std::uint8_t Active = 0;
    qal::FixedString<8> OperatorCertID;
    qal::FixedString<30> ClassCode;

    EQHEADERRecord();
    EQHEADERRecord(const EQHEADERRecord&);
    EQHEADERRecord(EQHEADERRecord&&) noexcept;
    EQHEADERRecord& operator=(const EQHEADERRecord&);
    EQHEADERRecord& operator=(EQHEADERRecord&&) noexcept;
    ~EQHEADERRecord();
};

extern const data::FieldDef EQHEADER_fields[7];
extern const data::FileDef EQHEADER_file;
extern const data::KeyDef EQHEADER_keys[1];
inline constexpr data::Key EQH_KEYEQUIPMENTID{&EQHEADER_file, 0};
extern thread_local EQHEADERRecord EQH;
data::FileManager& Access_EQHEADER();
data::RelationManager& Relate_EQHEADER();

}  // namespace qal
