/*
 * Describes one saved set of report limits and gives access to its file through a manager tied to
 * a buffer for each thread.
 */
#pragma once
// Data file JCLimits (prefix JCL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Number members start at 0, so a new record has LIMITID 0 and Enabled 0 until something sets
// them.
struct JCLimitsRecord {
    std::int32_t BillingType = 0;
    std::uint32_t LIMITID = 0;
    qal::FixedString<30> MANAGER;
    std::uint32_t MANAGERID = 0;
    qal::FixedString<200> NameTo;
    // The text limit of 500 is stated again in the field table, so both have to change together.
    qal::FixedString<500> PercentList;
    qal::FixedString<30> Report;
    qal::FixedString<40> ReportTitle;
    qal::FixedString<10> USERID;
    qal::FixedString<200> Account;
    std::uint8_t Enabled = 0;
    qal::FixedString<200> ExportFile;
    qal::FixedString<1> ExportFormat;

    JCLimitsRecord();
    JCLimitsRecord(const JCLimitsRecord&);
    JCLimitsRecord(JCLimitsRecord&&) noexcept;
    JCLimitsRecord& operator=(const JCLimitsRecord&);
    JCLimitsRecord& operator=(JCLimitsRecord&&) noexcept;
    ~JCLimitsRecord();
};

extern const data::FieldDef JCLimits_fields[13];
extern const data::FileDef JCLimits_file;
extern const data::KeyDef JCLimits_keys[2];
// The numbers 0 and 1 in these two constants are positions in JCLimits_keys, so their order must
// follow that table.
inline constexpr data::Key JCL_KEYLIMITID{&JCLimits_file, 0};
inline constexpr data::Key JCL_KEYREPORT{&JCLimits_file, 1};
// The struct's initial values apply afresh in each thread; nothing carries over from the thread
// that started it.
extern thread_local JCLimitsRecord JCL;
data::FileManager& Access_JCLimits();
data::RelationManager& Relate_JCLimits();

}  // namespace qal
