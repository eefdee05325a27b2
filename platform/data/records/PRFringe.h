#pragma once
// Data file PRFringe (prefix PRF). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRFringeRecord {
    qal::FixedString<6> Abbreviation;
    qal::FixedString<12> Account;
    std::uint8_t CERTCATEGORY = 0;
    std::uint8_t CHECKSTUB = 0;
    std::uint16_t DEDNUMBER = 0;
    qal::FixedString<20> Description;
    std::uint32_t FRINGEID = 0;
    qal::FixedString<8> PAIDBY;
    std::uint8_t PAIDTOEMPLOYEE = 0;
    std::uint8_t TAXABLE = 0;
    qal::DecimalField<7, 2> WEEKLYDOLLARLIMIT;
    qal::DecimalField<5, 2> WEEKLYHOURLIMIT;
    std::uint8_t WORKERSCOMP = 0;

    PRFringeRecord();
    PRFringeRecord(const PRFringeRecord&);
    PRFringeRecord(PRFringeRecord&&) noexcept;
    PRFringeRecord& operator=(const PRFringeRecord&);
    PRFringeRecord& operator=(PRFringeRecord&&) noexcept;
    ~PRFringeRecord();
};

extern const data::FieldDef PRFringe_fields[13];
extern const data::FileDef PRFringe_file;
extern const data::KeyDef PRFringe_keys[1];
inline constexpr data::Key PRF_KEYFRINGEID{&PRFringe_file, 0};
extern thread_local PRFringeRecord PRF;
data::FileManager& Access_PRFringe();
data::RelationManager& Relate_PRFringe();

}  // namespace qal
