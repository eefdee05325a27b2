#pragma once
// Data file PRGLDist (prefix PRGLD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRGLDistRecord {
    std::uint32_t RecordID = 0;
    std::uint32_t TransID = 0;
    qal::FixedString<12> Account;
    qal::FixedString<10> JobID;
    qal::FixedString<14> CostCode;
    std::uint16_t FiscalPeriod = 0;
    qal::FixedString<60> Description;
    qal::DecimalField<15, 2> Amount;

    PRGLDistRecord();
    PRGLDistRecord(const PRGLDistRecord&);
    PRGLDistRecord(PRGLDistRecord&&) noexcept;
    PRGLDistRecord& operator=(const PRGLDistRecord&);
    PRGLDistRecord& operator=(PRGLDistRecord&&) noexcept;
    ~PRGLDistRecord();
};

extern const data::FieldDef PRGLDist_fields[8];
extern const data::FileDef PRGLDist_file;
extern const data::KeyDef PRGLDist_keys[2];
inline constexpr data::Key PRGLD_KEYRECORDID{&PRGLDist_file, 0};
inline constexpr data::Key PRGLD_KEYTRANSID{&PRGLDist_file, 1};
extern thread_local PRGLDistRecord PRGLD;
data::FileManager& Access_PRGLDist();
data::RelationManager& Relate_PRGLDist();

}  // namespace qal
