#pragma once
// Data file PRPayPak (prefix PRPP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPayPakRecord {
    qal::FixedString<50> Description;
    std::uint32_t RECORDID = 0;

    PRPayPakRecord();
    PRPayPakRecord(const PRPayPakRecord&);
    PRPayPakRecord(PRPayPakRecord&&) noexcept;
    PRPayPakRecord& operator=(const PRPayPakRecord&);
    PRPayPakRecord& operator=(PRPayPakRecord&&) noexcept;
    ~PRPayPakRecord();
};

extern const data::FieldDef PRPayPak_fields[2];
extern const data::FileDef PRPayPak_file;
extern const data::KeyDef PRPayPak_keys[1];
inline constexpr data::Key PRPP_KEYRECORDID{&PRPayPak_file, 0};
extern thread_local PRPayPakRecord PRPP;
data::FileManager& Access_PRPayPak();
data::RelationManager& Relate_PRPayPak();

}  // namespace qal
