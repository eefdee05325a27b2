#pragma once
// Data file PREmpTrm (prefix PRET). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpTrmRecord {
    std::uint32_t EMPLOYEEID = 0;
    qal::Day HireDate = 0;
    qal::FixedString<200> REASON;
    std::int32_t RECORDID = 0;
    qal::Day TERMINATIONDATE = 0;

    PREmpTrmRecord();
    PREmpTrmRecord(const PREmpTrmRecord&);
    PREmpTrmRecord(PREmpTrmRecord&&) noexcept;
    PREmpTrmRecord& operator=(const PREmpTrmRecord&);
    PREmpTrmRecord& operator=(PREmpTrmRecord&&) noexcept;
    ~PREmpTrmRecord();
};

extern const data::FieldDef PREmpTrm_fields[5];
extern const data::FileDef PREmpTrm_file;
extern const data::KeyDef PREmpTrm_keys[3];
inline constexpr data::Key PRET_KEYRECORDID{&PREmpTrm_file, 0};
inline constexpr data::Key PRET_KEYEMPLOYEEID{&PREmpTrm_file, 1};
inline constexpr data::Key PRET_KEYEMPLOYEEHIREDATE{&PREmpTrm_file, 2};
extern thread_local PREmpTrmRecord PRET;
data::FileManager& Access_PREmpTrm();
data::RelationManager& Relate_PREmpTrm();

}  // namespace qal
