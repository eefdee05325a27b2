/*
 * Defines a record that belongs to an employee number and can be reached by that number or by its
 * own record number. Code on a thread shares the buffer PRDD with the manager from Access_PRDDep,
 * and Relate_PRDDep goes through that manager. The static tables are constant and common to all
 * threads.
 */
#pragma once
// Data file PRDDep (prefix PRDD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRDDepRecord {
    qal::FixedString<20> Account;
    qal::FixedString<40> BankName;
    qal::DecimalField<15, 2> CURRENT;
    std::uint32_t EMPLOYEEID = 0;
    std::uint32_t RECORDID = 0;
    // Kept as text, so leading zeros survive; a numeric member would turn 0123 into 123.
    qal::FixedString<10> Routing;
    qal::FixedString<1> TYPE;
    qal::DecimalField<15, 2> YTD;

    PRDDepRecord();
    PRDDepRecord(const PRDDepRecord&);
    PRDDepRecord(PRDDepRecord&&) noexcept;
    PRDDepRecord& operator=(const PRDDepRecord&);
    PRDDepRecord& operator=(PRDDepRecord&&) noexcept;
    ~PRDDepRecord();
};

extern const data::FieldDef PRDDep_fields[8];
extern const data::FileDef PRDDep_file;
extern const data::KeyDef PRDDep_keys[2];
inline constexpr data::Key PRDD_KEYRECORDID{&PRDDep_file, 0};
inline constexpr data::Key PRDD_KEYEMPLOYEEID{&PRDDep_file, 1};
extern thread_local PRDDepRecord PRDD;
data::FileManager& Access_PRDDep();
data::RelationManager& Relate_PRDDep();

}  // namespace qal
