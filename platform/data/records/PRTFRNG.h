#pragma once
// Data file PRTFRNG (prefix PRTF). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTFRNGRecord {
    std::uint32_t TRANSID = 0;
    std::uint16_t FRINGEID = 0;
    qal::DecimalField<15, 2> AMOUNT;

    PRTFRNGRecord();
    PRTFRNGRecord(const PRTFRNGRecord&);
    PRTFRNGRecord(PRTFRNGRecord&&) noexcept;
    PRTFRNGRecord& operator=(const PRTFRNGRecord&);
    PRTFRNGRecord& operator=(PRTFRNGRecord&&) noexcept;
    ~PRTFRNGRecord();
};

extern const data::FieldDef PRTFRNG_fields[3];
extern const data::FileDef PRTFRNG_file;
extern const data::KeyDef PRTFRNG_keys[1];
inline constexpr data::Key PRTF_KEYTRANSID{&PRTFRNG_file, 0};
extern thread_local PRTFRNGRecord PRTF;
data::FileManager& Access_PRTFRNG();
data::RelationManager& Relate_PRTFRNG();

}  // namespace qal
