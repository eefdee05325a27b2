#pragma once
// Data file PRRuia (prefix PRRU). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRRuiaRecord {
    std::uint16_t Year = 0;
    qal::DecimalField<11, 2> MonthlyBase;
    qal::DecimalField<7, 3> Rate;

    PRRuiaRecord();
    PRRuiaRecord(const PRRuiaRecord&);
    PRRuiaRecord(PRRuiaRecord&&) noexcept;
    PRRuiaRecord& operator=(const PRRuiaRecord&);
    PRRuiaRecord& operator=(PRRuiaRecord&&) noexcept;
    ~PRRuiaRecord();
};

extern const data::FieldDef PRRuia_fields[3];
extern const data::FileDef PRRuia_file;
extern const data::KeyDef PRRuia_keys[1];
inline constexpr data::Key PRRU_KEYYEAR{&PRRuia_file, 0};
extern thread_local PRRuiaRecord PRRU;
data::FileManager& Access_PRRuia();
data::RelationManager& Relate_PRRuia();

}  // namespace qal
