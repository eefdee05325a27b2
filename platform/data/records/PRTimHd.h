/*
 * Declares the row type, tables, key constants, buffers and accessors for the PRTimHd file. Code
 * chooses one of two parallel sets, PRTH or PRTH1, and uses its buffer together with its accessor.
 * Both sets rest on PRTimHd_file, which lets a caller keep two rows of the same file in memory at
 * once. Each thread has its own copy of both buffers.
 */
#pragma once
// Data file PRTimHd (prefix PRTH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTimHdRecord {
    qal::DecimalField<15, 2> ADDITIONALMCWITH;
    std::uint8_t ATTACHMENTS = 0;
    // The width 10 is repeated in the BatchID entry of PRTimHd_fields, and the two have to change
    // together.
    qal::FixedString<10> BatchID;
    qal::Day CHECKDATE = 0;
    qal::FixedString<15> CheckNo;
    std::uint32_t EmployeeID = 0;
    qal::Day ENDDATE = 0;
    qal::DecimalField<15, 2> FEDERAL;
    std::uint8_t FICAMATCH = 0;
    qal::DecimalField<15, 2> LOCAL;
    qal::DecimalField<15, 2> MEDICARE;
    qal::DecimalField<15, 2> NETPAY;
    qal::DecimalField<15, 2> SDI;
    qal::DecimalField<15, 2> SOCSEC;
    qal::DecimalField<15, 2> STATE;
    qal::DecimalField<15, 2> TARGETSALARY;
    qal::DecimalField<15, 2> TIER2;
    std::uint32_t TimesheetID = 0;
    qal::DecimalField<7, 2> TOTALHOURS;
    qal::FixedString<1> TYPE;
    std::uint16_t VOIDBATCH = 0;
    qal::FixedString<30> VOIDREASON;
    qal::FixedString<1> VOIDTYPE;
    std::uint32_t VOIDTRANSID = 0;
    std::uint8_t PIECEWORK = 0;
    std::uint8_t INSTANTCHECK = 0;

    // Declaring these makes the record a non-aggregate, so it can't be filled from a braced list
    // of values; members are set by name.
    PRTimHdRecord();
    PRTimHdRecord(const PRTimHdRecord&);
    PRTimHdRecord(PRTimHdRecord&&) noexcept;
    PRTimHdRecord& operator=(const PRTimHdRecord&);
    PRTimHdRecord& operator=(PRTimHdRecord&&) noexcept;
    ~PRTimHdRecord();
};

extern const data::FieldDef PRTimHd_fields[26];
extern const data::FileDef PRTimHd_file;
extern const data::KeyDef PRTimHd_keys[5];
// TimesheetID is the single part of this key, which is the only unique one of the five.
inline constexpr data::Key PRTH_KEYTIMESHEETID{&PRTimHd_file, 0};
inline constexpr data::Key PRTH_KEYBATCHID{&PRTimHd_file, 1};
inline constexpr data::Key PRTH_KEYBATCHEMPLOYEE{&PRTimHd_file, 2};
inline constexpr data::Key PRTH_KEYBATCHTIMESHEETID{&PRTimHd_file, 3};
inline constexpr data::Key PRTH_KEYEMPLOYEEID{&PRTimHd_file, 4};
extern thread_local PRTimHdRecord PRTH;
data::FileManager& Access_PRTimHd();
data::RelationManager& Relate_PRTimHd();
// Equal in value to the PRTH_ constants, so a renumbering has to be made in both lists.
inline constexpr data::Key PRTH1_KEYTIMESHEETID{&PRTimHd_file, 0};
inline constexpr data::Key PRTH1_KEYBATCHID{&PRTimHd_file, 1};
inline constexpr data::Key PRTH1_KEYBATCHEMPLOYEE{&PRTimHd_file, 2};
inline constexpr data::Key PRTH1_KEYBATCHTIMESHEETID{&PRTimHd_file, 3};
inline constexpr data::Key PRTH1_KEYEMPLOYEEID{&PRTimHd_file, 4};
extern thread_local PRTimHdRecord PRTH1;
data::FileManager& Access_PRTIMHDALIAS();
data::RelationManager& Relate_PRTIMHDALIAS();

}  // namespace qal
