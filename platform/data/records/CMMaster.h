/*
 * Declares one name-and-address row shared by several kinds of entity, with its tables and
 * per-thread managers. ENTITYTYPE and ENTITYID together say whom a row belongs to, and the address
 * and contact fields hang off that pair.
 */
#pragma once
// Data file CMMaster (prefix CMM). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct CMMasterRecord {
    qal::FixedString<1> ENTITYTYPE;
    // Not enough on its own to find a row, because the key puts ENTITYTYPE in front of it.
    std::uint32_t ENTITYID = 0;
    qal::FixedString<50> NAME;
    qal::FixedString<50> ADDRESS1;
    qal::FixedString<50> ADDRESS2;
    qal::FixedString<30> CITY;
    qal::FixedString<2> STATE;
    qal::FixedString<10> ZIP;
    qal::FixedString<20> PHONE;
    qal::FixedString<20> MOBILE;
    qal::FixedString<100> EMAIL;

    CMMasterRecord();
    CMMasterRecord(const CMMasterRecord&);
    CMMasterRecord(CMMasterRecord&&) noexcept;
    CMMasterRecord& operator=(const CMMasterRecord&);
    CMMasterRecord& operator=(CMMasterRecord&&) noexcept;
    ~CMMasterRecord();
};

extern const data::FieldDef CMMaster_fields[11];
extern const data::FileDef CMMaster_file;
extern const data::KeyDef CMMaster_keys[1];
// One constant covers both key parts: entry 0 of CMMaster_keys holds the pair.
inline constexpr data::Key CMM_KEYENTITYID{&CMMaster_file, 0};
extern thread_local CMMasterRecord CMM;
data::FileManager& Access_CMMaster();
data::RelationManager& Relate_CMMaster();

}  // namespace qal
