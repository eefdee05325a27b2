/*
 * Describes one PRUnTabl row and exposes its tables, its per-thread buffer PRUT and its managers.
 * Rows can be addressed by job and certificate fields together, by TABLEID or by UNIONID; each
 * route has a constant whose number is its position in PRUnTabl_keys.
 */
#pragma once
// Data file PRUnTabl (prefix PRUT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRUnTablRecord {
    qal::FixedString<8> CERTID;
    qal::FixedString<30> Description;
    qal::FixedString<10> JobID;
    double OVERTIMERATE = 0;
    double PREMIUMRATE = 0;
    double REGULARRATE = 0;
    std::uint16_t TABLEID = 0;
    // Text of width 10 here, but a 16-bit number in PRUnHdRecord and in PRUnTranRecord::UnionID.
    // Matching rows across these files needs a conversion, and as text "7" and "07" differ.
    qal::FixedString<10> UNIONID;

    PRUnTablRecord();
    PRUnTablRecord(const PRUnTablRecord&);
    PRUnTablRecord(PRUnTablRecord&&) noexcept;
    PRUnTablRecord& operator=(const PRUnTablRecord&);
    PRUnTablRecord& operator=(PRUnTablRecord&&) noexcept;
    ~PRUnTablRecord();
};

extern const data::FieldDef PRUnTabl_fields[8];
extern const data::FileDef PRUnTabl_file;
extern const data::KeyDef PRUnTabl_keys[3];
inline constexpr data::Key PRUT_KEYJOBCERT{&PRUnTabl_file, 0};
inline constexpr data::Key PRUT_KEYTABLEID{&PRUnTabl_file, 1};
inline constexpr data::Key PRUT_KEYUNIONID{&PRUnTabl_file, 2};
extern thread_local PRUnTablRecord PRUT;
data::FileManager& Access_PRUnTabl();
data::RelationManager& Relate_PRUnTabl();

}  // namespace qal
