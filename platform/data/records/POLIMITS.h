/*
 * Declares the POLIMITS row, its constant tables and the accessors for them. A thread works on its
 * own POL buffer through the manager that Access_POLIMITS returns, and Relate_POLIMITS starts from
 * that same manager.
 */
#pragma once
// Data file POLIMITS (prefix POL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct POLIMITSRecord {
    std::uint32_t LimitID = 0;
    qal::FixedString<30> Report;
    qal::FixedString<40> ReportTitle;
    // This and the six members after it are whole bytes, not bool, and start at 0. The type itself
    // does not limit them to 0 and 1.
    std::uint8_t PrintLocalTaxInfo = 0;
    std::uint8_t PrintDeductionsInBox12 = 0;
    std::uint8_t IncludeNonTaxInBox1 = 0;
    std::uint8_t OverrideDefault = 0;
    std::uint8_t DeductNonSS = 0;
    std::uint8_t DeductNonMC = 0;
    std::uint8_t Include125 = 0;

    POLIMITSRecord();
    POLIMITSRecord(const POLIMITSRecord&);
    POLIMITSRecord(POLIMITSRecord&&) noexcept;
    POLIMITSRecord& operator=(const POLIMITSRecord&);
    POLIMITSRecord& operator=(POLIMITSRecord&&) noexcept;
    ~POLIMITSRecord();
};

extern const data::FieldDef POLIMITS_fields[10];
extern const data::FileDef POLIMITS_file;
extern const data::KeyDef POLIMITS_keys[2];
// The number is a position in POLIMITS_keys, so it must change if the keys are reordered.
inline constexpr data::Key POL_KEYLIMITID{&POLIMITS_file, 0};
inline constexpr data::Key POL_KEYREPORT{&POLIMITS_file, 1};
extern thread_local POLIMITSRecord POL;
data::FileManager& Access_POLIMITS();
data::RelationManager& Relate_POLIMITS();

}  // namespace qal
