/*
 * Links a job to an employee by their IDs, one pair to a record, and provides the tables and
 * per-thread manager used to reach those records.
 */
#pragma once
// Data file JCMANAGER (prefix JCM). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// A new record starts with RECORDID and EmployeeID at 0.
struct JCMANAGERRecord {
    std::uint32_t RECORDID = 0;
    qal::FixedString<10> JOBID;
    std::uint32_t EmployeeID = 0;

    JCMANAGERRecord();
    JCMANAGERRecord(const JCMANAGERRecord&);
    JCMANAGERRecord(JCMANAGERRecord&&) noexcept;
    JCMANAGERRecord& operator=(const JCMANAGERRecord&);
    JCMANAGERRecord& operator=(JCMANAGERRecord&&) noexcept;
    ~JCMANAGERRecord();
};

extern const data::FieldDef JCMANAGER_fields[3];
extern const data::FileDef JCMANAGER_file;
extern const data::KeyDef JCMANAGER_keys[2];
// Position 0 selects the key on the record's own number.
inline constexpr data::Key JCM_KEYRECORDID{&JCMANAGER_file, 0};
// Position 1 selects the key made of JOBID and EmployeeID, so both members of the buffer matter
// when it is used.
inline constexpr data::Key JCM_KEYJOBID{&JCMANAGER_file, 1};
extern thread_local JCMANAGERRecord JCM;
data::FileManager& Access_JCMANAGER();
data::RelationManager& Relate_JCMANAGER();

}  // namespace qal
