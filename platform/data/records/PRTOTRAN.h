#pragma once
// Data file PRTOTRAN (prefix PRTOT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTOTRANRecord {
    std::uint32_t RECORDID = 0;
    std::uint32_t TRANSID = 0;
    std::uint32_t TIMEOFFID = 0;
    qal::DecimalField<7, 2> HOURS;
    qal::DecimalField<15, 2> AMOUNT;
    qal::DecimalField<7, 2> HOURSACCRUED;

    PRTOTRANRecord();
    PRTOTRANRecord(const PRTOTRANRecord&);
    PRTOTRANRecord(PRTOTRANRecord&&) noexcept;
    PRTOTRANRecord& operator=(const PRTOTRANRecord&);
    PRTOTRANRecord& operator=(PRTOTRANRecord&&) noexcept;
    ~PRTOTRANRecord();
};

extern const data::FieldDef PRTOTRAN_fields[6];
extern const data::FileDef PRTOTRAN_file;
extern const data::KeyDef PRTOTRAN_keys[2];
inline constexpr data::Key PRTOT_KEYRECORDID{&PRTOTRAN_file, 0};
inline constexpr data::Key PRTOT_KEYTRANSID{&PRTOTRAN_file, 1};
extern thread_local PRTOTRANRecord PRTOT;
data::FileManager& Access_PRTOTRAN();
data::RelationManager& Relate_PRTOTRAN();

}  // namespace qal
