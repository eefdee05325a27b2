/*
 * Declares the payroll batch row, its tables and its accessors. Each thread reads and fills its
 * own PRB through the manager from Access_PRBatch. The constant tables are shared, and the two Key
 * constants choose between batch number and sort number.
 */
#pragma once
// Data file PRBatch (prefix PRB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRBatchRecord {
    std::uint8_t ALLOWOVERTIME = 0;
    std::uint8_t ALLOWPREMIUMTIME = 0;
    // Sixteen bits wide, so the highest batch number is 65535. SortID has 32 bits.
    std::uint16_t BatchID = 0;
    std::uint8_t CHANGEDEFAULTSTATE = 0;
    std::uint8_t CONFIRMORPHANOVERTIME = 0;
    qal::Day DATELASTPOSTING = 0;
    qal::FixedString<11> DEFAULTDETAILTYPE;
    // A byte, not a qal::Day, despite the name, so it cannot hold a calendar date the way
    // DATELASTPOSTING does.
    std::uint8_t DEFAULTTIMESHEETDATE = 0;
    qal::FixedString<1> DEFAULTTIMESHEETTYPE;
    qal::FixedString<25> Description;
    std::uint16_t EQUIPMENTLOGBATCH = 0;
    std::uint8_t FILTERCOSTCODES = 0;
    qal::DecimalField<3, 0> FREQUENCY;
    std::uint8_t FREQUENCYTYPE = 0;
    // Text of three characters, unlike the byte columns around it, so compare it as text and not
    // with 0.
    qal::FixedString<3> INUSE;
    std::uint8_t PROOFED = 0;
    std::uint8_t REINSERT = 0;
    std::uint8_t REMEMBERJOBID = 0;
    std::uint8_t REPEATING = 0;
    std::uint8_t Secure = 0;
    std::uint32_t SortID = 0;
    qal::FixedString<10> UserID;
    std::uint8_t WARNALREADYENTERED = 0;
    std::uint8_t WARNOVERBUDGET = 0;
    std::uint16_t INPUTORDER = 0;
    std::uint8_t SORTBY = 0;

    PRBatchRecord();
    PRBatchRecord(const PRBatchRecord&);
    PRBatchRecord(PRBatchRecord&&) noexcept;
    PRBatchRecord& operator=(const PRBatchRecord&);
    PRBatchRecord& operator=(PRBatchRecord&&) noexcept;
    ~PRBatchRecord();
};

extern const data::FieldDef PRBatch_fields[26];
extern const data::FileDef PRBatch_file;
extern const data::KeyDef PRBatch_keys[2];
inline constexpr data::Key PRB_KEYBATCHID{&PRBatch_file, 0};
// Index 1 means the second row of PRBatch_keys.
inline constexpr data::Key PRB_KeySortID{&PRBatch_file, 1};
extern thread_local PRBatchRecord PRB;
data::FileManager& Access_PRBatch();
data::RelationManager& Relate_PRBatch();

}  // namespace qal
