/*
 * Describes a ten-field pay item record and declares its per-thread buffer PRPI, its layout tables
 * and its managers.
 */
#pragma once
// Data file PRPayItm (prefix PRPI). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPayItmRecord {
    qal::FixedString<14> CostCode;
    qal::FixedString<50> Description;
    qal::FixedString<12> GLAccount;
    qal::FixedString<10> JobID;
    std::uint32_t PAYPAKID = 0;
    // A binary double, so a rate such as 0.1 is held only approximately; avoid testing rates for
    // exact equality, and round results before storing them in a decimal field.
    double RATE = 0;
    qal::FixedString<8> UNITNAME;
    qal::FixedString<11> DETAILTYPE;
    std::uint32_t ItemID = 0;
    std::uint32_t PayType = 0;

    PRPayItmRecord();
    PRPayItmRecord(const PRPayItmRecord&);
    PRPayItmRecord(PRPayItmRecord&&) noexcept;
    PRPayItmRecord& operator=(const PRPayItmRecord&);
    PRPayItmRecord& operator=(PRPayItmRecord&&) noexcept;
    ~PRPayItmRecord();
};

extern const data::FieldDef PRPayItm_fields[10];
extern const data::FileDef PRPayItm_file;
extern const data::KeyDef PRPayItm_keys[2];
inline constexpr data::Key PRPI_KEYITEMID{&PRPayItm_file, 0};
// Position 1, the key led by PAYPAKID, which suits finding the items that belong to one PAYPAKID.
inline constexpr data::Key PRPI_KEYPAYPAKID{&PRPayItm_file, 1};
extern thread_local PRPayItmRecord PRPI;
data::FileManager& Access_PRPayItm();
data::RelationManager& Relate_PRPayItm();

}  // namespace qal
