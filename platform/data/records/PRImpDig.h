#pragma once
// Data file PRImpDig (prefix PRID). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRImpDigRecord {
    std::uint32_t RECORDID = 0;
    qal::FixedString<64> DIGEST;
    std::uint32_t LIMITID = 0;
    std::uint16_t BATCHID = 0;
    qal::Day IMPORTDATE = 0;

    PRImpDigRecord();
    PRImpDigRecord(const PRImpDigRecord&);
    PRImpDigRecord(PRImpDigRecord&&) noexcept;
    PRImpDigRecord& operator=(const PRImpDigRecord&);
    PRImpDigRecord& operator=(PRImpDigRecord&&) noexcept;
    ~PRImpDigRecord();
};

extern const data::FieldDef PRImpDig_fields[5];
extern const data::FileDef PRImpDig_file;
extern const data::KeyDef PRImpDig_keys[2];
inline constexpr data::Key PRID_KEYRECORDID{&PRImpDig_file, 0};
inline constexpr data::Key PRID_KEYDIGEST{&PRImpDig_file, 1};
extern thread_local PRImpDigRecord PRID;
data::FileManager& Access_PRImpDig();
data::RelationManager& Relate_PRImpDig();

}  // namespace qal
