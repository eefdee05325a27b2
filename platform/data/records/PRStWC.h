#pragma once
// Data file PRStWC (prefix PRSW). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRStWCRecord {
    double EMPLOYEERATE = 0;
    double EMPLOYERRATE = 0;
    std::uint16_t RECORDID = 0;
    qal::FixedString<2> STATEID;
    qal::FixedString<20> StateWCCode;
    qal::DecimalField<15, 2> WAGELIMIT;
    qal::FixedString<8> WCID;

    PRStWCRecord();
    PRStWCRecord(const PRStWCRecord&);
    PRStWCRecord(PRStWCRecord&&) noexcept;
    PRStWCRecord& operator=(const PRStWCRecord&);
    PRStWCRecord& operator=(PRStWCRecord&&) noexcept;
    ~PRStWCRecord();
};

extern const data::FieldDef PRStWC_fields[7];
extern const data::FileDef PRStWC_file;
extern const data::KeyDef PRStWC_keys[4];
inline constexpr data::Key PRSW_KEYRECORDID{&PRStWC_file, 0};
inline constexpr data::Key PRSW_KEYSTATEID{&PRStWC_file, 1};
inline constexpr data::Key PRSW_KEYSTATEWCID{&PRStWC_file, 2};
inline constexpr data::Key PRSW_KEYWCID{&PRStWC_file, 3};
extern thread_local PRStWCRecord PRSW;
data::FileManager& Access_PRStWC();
data::RelationManager& Relate_PRStWC();

}  // namespace qal
