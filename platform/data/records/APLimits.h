/*
 * Declares the APLimits record, its field and key tables, the per-thread buffer APL and the
 * functions that give its managers. Filling APL on one thread leaves the APL of the others as it
 * was.
 */
#pragma once
// Data file APLimits (prefix APL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The text members are declared for 30 + 40 + 50 + 50 + 4 x 250 = 1170 characters, and each thread
// that uses APL has its own copy.
struct APLimitsRecord {
    qal::FixedString<30> REPORT;
    qal::FixedString<40> REPORTTITLE;
    qal::FixedString<50> NameFrom;
    qal::FixedString<50> NameTo;
    qal::FixedString<250> LienCPFilename;
    qal::FixedString<250> LienUPFilename;
    qal::FixedString<250> LIENCFFILENAME;
    qal::FixedString<250> LienUFFilename;
    std::uint32_t LIMITID = 0;
    // Signed, whereas VendorID in APVENDORRecord is unsigned; comparing the two directly converts
    // a negative value to a large positive one.
    std::int32_t VendorFrom = 0;

    APLimitsRecord();
    APLimitsRecord(const APLimitsRecord&);
    APLimitsRecord(APLimitsRecord&&) noexcept;
    APLimitsRecord& operator=(const APLimitsRecord&);
    APLimitsRecord& operator=(APLimitsRecord&&) noexcept;
    ~APLimitsRecord();
};

extern const data::FieldDef APLimits_fields[10];
extern const data::FileDef APLimits_file;
extern const data::KeyDef APLimits_keys[2];
inline constexpr data::Key APL_KEYLIMITID{&APLimits_file, 0};
// Key 1, whose part is field 0, REPORT.
inline constexpr data::Key APL_KEYREPORT{&APLimits_file, 1};
extern thread_local APLimitsRecord APL;
data::FileManager& Access_APLimits();
data::RelationManager& Relate_APLimits();

}  // namespace qal
