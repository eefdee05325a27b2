#pragma once
// Data file PRTDed (prefix PRTRD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTDedRecord {
    qal::DecimalField<15, 2> AMOUNT;
    std::uint32_t TRANSID = 0;
    std::uint16_t DEDNUMBER = 0;
    qal::DecimalField<15, 2> EMPLOYERAMOUNT;
    std::uint16_t TAXFLAGS = 0;

    PRTDedRecord();
    PRTDedRecord(const PRTDedRecord&);
    PRTDedRecord(PRTDedRecord&&) noexcept;
    PRTDedRecord& operator=(const PRTDedRecord&);
    PRTDedRecord& operator=(PRTDedRecord&&) noexcept;
    ~PRTDedRecord();
};

extern const data::FieldDef PRTDed_fields[5];
extern const data::FileDef PRTDed_file;
extern const data::KeyDef PRTDed_keys[2];
inline constexpr data::Key PRTRD_KEYTRANSDED{&PRTDed_file, 0};
inline constexpr data::Key PRTRD_KEYTRANSID{&PRTDed_file, 1};
extern thread_local PRTDedRecord PRTRD;
data::FileManager& Access_PRTDed();
data::RelationManager& Relate_PRTDed();

}  // namespace qal
