/*
 * Describes one PRUnDet row and exposes its tables, its per-thread buffer PRUD and its two
 * managers. A caller gets the FileManager from Access_PRUnDet, which is tied to the calling
 * thread's PRUD, and selects a key by RECORDID or TABLEID. TABLEID may repeat across rows, while
 * RECORDID is unique.
 */
#pragma once
// Data file PRUnDet (prefix PRUD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRUnDetRecord {
    std::int16_t APBATCHID = 0;
    std::uint8_t CERTCATEGORY = 0;
    std::uint16_t DEDNUMBER = 0;
    std::uint16_t FRINGEID = 0;
    // The three rates are binary doubles, matching FieldType::Real, whereas the weekly limits are
    // decimals. A rate such as 0.1 is therefore held only approximately and should not be tested
    // for exact equality.
    double OVERTIMERATE = 0;
    qal::FixedString<8> PAIDBY;
    std::uint8_t PAIDTOEMPLOYEE = 0;
    double PREMIUMRATE = 0;
    double RATE = 0;
    std::uint32_t RECORDID = 0;
    std::uint16_t TABLEID = 0;
    std::uint8_t TAXABLE = 0;
    qal::FixedString<1> TYPE;
    std::int32_t VENDORID = 0;
    qal::DecimalField<7, 2> WEEKLYDOLLARLIMIT;
    qal::DecimalField<5, 2> WEEKLYHOURLIMIT;
    std::uint8_t WORKERSCOMP = 0;

    PRUnDetRecord();
    PRUnDetRecord(const PRUnDetRecord&);
    PRUnDetRecord(PRUnDetRecord&&) noexcept;
    PRUnDetRecord& operator=(const PRUnDetRecord&);
    PRUnDetRecord& operator=(PRUnDetRecord&&) noexcept;
    ~PRUnDetRecord();
};

extern const data::FieldDef PRUnDet_fields[17];
extern const data::FileDef PRUnDet_file;
extern const data::KeyDef PRUnDet_keys[2];
inline constexpr data::Key PRUD_KEYRECORDID{&PRUnDet_file, 0};
inline constexpr data::Key PRUD_KEYTABLEID{&PRUnDet_file, 1};
extern thread_local PRUnDetRecord PRUD;
data::FileManager& Access_PRUnDet();
data::RelationManager& Relate_PRUnDet();

}  // namespace qal
