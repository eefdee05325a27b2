/*
 * Declares the row type and access points for the PRTimHdJ file, which has a single buffer, PRTHJ,
 * and a single accessor pair. With no second set, code that needs two rows at once must copy the
 * record before moving on.
 */
#pragma once
// Data file PRTimHdJ (prefix PRTHJ). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTimHdJRecord {
    qal::FixedString<10> BATCHID;
    qal::Day ENDDATE = 0;
    qal::FixedString<10> JobID;
    // Carries a unique key of its own besides the one on RECORDID, so either number identifies one
    // row.
    std::uint32_t JOBTIMESHEETID = 0;
    qal::Day LastTimesheetDate = 0;
    std::uint32_t RECORDID = 0;

    PRTimHdJRecord();
    PRTimHdJRecord(const PRTimHdJRecord&);
    PRTimHdJRecord(PRTimHdJRecord&&) noexcept;
    PRTimHdJRecord& operator=(const PRTimHdJRecord&);
    PRTimHdJRecord& operator=(PRTimHdJRecord&&) noexcept;
    ~PRTimHdJRecord();
};

extern const data::FieldDef PRTimHdJ_fields[6];
extern const data::FileDef PRTimHdJ_file;
extern const data::KeyDef PRTimHdJ_keys[4];
// Numbers 0 to 3 follow the order of PRTimHdJ_keys, with RECORDID first and JOBTIMESHEETID last.
inline constexpr data::Key PRTHJ_KEYRECORDID{&PRTimHdJ_file, 0};
inline constexpr data::Key PRTHJ_KEYBATCHID{&PRTimHdJ_file, 1};
inline constexpr data::Key PRTHJ_KEYBATCHJOB{&PRTimHdJ_file, 2};
inline constexpr data::Key PRTHJ_KEYJOBTIMESHEETID{&PRTimHdJ_file, 3};
extern thread_local PRTimHdJRecord PRTHJ;
data::FileManager& Access_PRTimHdJ();
data::RelationManager& Relate_PRTimHdJ();

}  // namespace qal
