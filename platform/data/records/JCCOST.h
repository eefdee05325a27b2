/*
 * Declares the JCCOST row, which holds cost to date and current budget for a job, cost code and
 * cost type. Its two keys both start with the job; the manager from Access_JCCOST is bound to the
 * thread's own JCC.
 */
#pragma once
// Data file JCCOST (prefix JCC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// WCID, LiabID and CertID are 8-character text, not numeric ids. FRTable is the only integer
// member and the only one that needs an initialiser here.
struct JCCOSTRecord {
    qal::FixedString<14> COSTCODE;
    qal::FixedString<100> DESCRIPTION;
    qal::FixedString<10> JobID;
    qal::FixedString<4> CostType;
    qal::DecimalField<15, 2> CostToDate;
    qal::FixedString<8> WCID;
    qal::FixedString<8> LiabID;
    qal::FixedString<8> CertID;
    qal::FixedString<20> LaborClass;
    std::uint16_t FRTable = 0;
    qal::DecimalField<9, 2> PieceworkRate;
    qal::DecimalField<15, 2> CurrentBudget;

    JCCOSTRecord();
    JCCOSTRecord(const JCCOSTRecord&);
    JCCOSTRecord(JCCOSTRecord&&) noexcept;
    JCCOSTRecord& operator=(const JCCOSTRecord&);
    JCCOSTRecord& operator=(JCCOSTRecord&&) noexcept;
    ~JCCOSTRecord();
};

extern const data::FieldDef JCCOST_fields[12];
extern const data::FileDef JCCOST_file;
extern const data::KeyDef JCCOST_keys[2];
// Selects the three-part key; JCC_KEYJOBID selects the one on job alone.
inline constexpr data::Key JCC_KEYJOBCODETYPE{&JCCOST_file, 0};
inline constexpr data::Key JCC_KEYJOBID{&JCCOST_file, 1};
extern thread_local JCCOSTRecord JCC;
data::FileManager& Access_JCCOST();
data::RelationManager& Relate_JCCOST();

}  // namespace qal
