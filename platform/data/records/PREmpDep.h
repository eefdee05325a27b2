/*
 * Declares the PREmpDep record with its field, key and file tables, and the functions that give
 * access to it. Each thread has its own PREP buffer, and the managers returned by reference belong
 * to the calling thread, so neither should be kept for use after that thread ends.
 */
#pragma once
// Data file PREmpDep (prefix PREP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpDepRecord {
    // The numeric fields and this date start at 0 through their initialisers; the text fields rely
    // on FixedString's own default constructor.
    qal::Day BIRTHDATE = 0;
    qal::FixedString<1000> COMMENTS;
    qal::FixedString<13> Coverage;
    qal::FixedString<13> CoverageMonths;
    std::uint32_t EMPLOYEEID = 0;
    qal::FixedString<20> FirstName;
    qal::FixedString<20> LastName;
    qal::FixedString<1> MiddleInitial;
    std::uint32_t RECORDID = 0;
    qal::FixedString<20> Relationship;
    qal::FixedString<11> SSN;

    PREmpDepRecord();
    PREmpDepRecord(const PREmpDepRecord&);
    PREmpDepRecord(PREmpDepRecord&&) noexcept;
    PREmpDepRecord& operator=(const PREmpDepRecord&);
    PREmpDepRecord& operator=(PREmpDepRecord&&) noexcept;
    ~PREmpDepRecord();
};

extern const data::FieldDef PREmpDep_fields[11];
extern const data::FileDef PREmpDep_file;
extern const data::KeyDef PREmpDep_keys[2];
// Index 0 is the record number key here, whereas in PREmpD that key is index 4, so indexes do not
// carry over between files.
inline constexpr data::Key PREP_KEYRECORDID{&PREmpDep_file, 0};
inline constexpr data::Key PREP_KEYEMPLOYEEID{&PREmpDep_file, 1};
extern thread_local PREmpDepRecord PREP;
data::FileManager& Access_PREmpDep();
data::RelationManager& Relate_PREmpDep();

}  // namespace qal
