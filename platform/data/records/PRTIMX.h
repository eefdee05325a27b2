#pragma once
// Data file PRTIMX (prefix PRTX). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTIMXRecord {
    std::uint32_t RECORDID = 0;
    std::uint32_t PRLIMITID = 0;
    qal::FixedString<50> ImportCode;
    qal::FixedString<11> Type;
    qal::FixedString<10> JOBID;
    qal::FixedString<14> COSTCODE;
    qal::FixedString<10> EQUIPMENTID;
    qal::FixedString<10> CATEGORY;
    qal::FixedString<12> GLACCOUNT;

    PRTIMXRecord();
    PRTIMXRecord(const PRTIMXRecord&);
    PRTIMXRecord(PRTIMXRecord&&) noexcept;
    PRTIMXRecord& operator=(const PRTIMXRecord&);
    PRTIMXRecord& operator=(PRTIMXRecord&&) noexcept;
    ~PRTIMXRecord();
};

extern const data::FieldDef PRTIMX_fields[9];
extern const data::FileDef PRTIMX_file;
extern const data::KeyDef PRTIMX_keys[3];
inline constexpr data::Key PRTX_KEYRECORDID{&PRTIMX_file, 0};
inline constexpr data::Key PRTX_KEYPRLIMITID{&PRTIMX_file, 1};
inline constexpr data::Key PRTX_KEYIMPORTCODE{&PRTIMX_file, 2};
extern thread_local PRTIMXRecord PRTX;
data::FileManager& Access_PRTIMX();
data::RelationManager& Relate_PRTIMX();

}  // namespace qal
