/*
 * Declares the PREmpD record, its tables and the two functions that reach its managers.
 * Access_PREmpD ties a file manager to PRED, the calling thread's record buffer, and Relate_PREmpD
 * builds on that manager. The Key constants name a key by file and index for code that needs to
 * choose one.
 */
#pragma once
// Data file PREmpD (prefix PRED). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The declared constructors mean this is not an aggregate, so it cannot be filled from a braced
// list of field values.
struct PREmpDRecord {
    std::uint16_t DedNumber = 0;
    std::uint32_t EmployeeID = 0;
    qal::FixedString<6> ABBREVIATION;
    qal::DecimalField<15, 0> APBATCHID;
    std::uint8_t APCREATENEW = 0;
    qal::FixedString<20> CaseNo;
    std::uint32_t DDAccountID = 0;
    qal::FixedString<4> DDTypeCode;
    qal::FixedString<20> DEDDESCRIPTION;
    std::uint8_t IGNOREEXEMPTFLAGS = 0;
    qal::DecimalField<15, 2> LIMIT;
    // Holds 0 to 65535, while APBATCHID is a 15-digit decimal.
    std::uint16_t MATCHAPBATCHID = 0;
    std::uint8_t MATCHAPCREATENEW = 0;
    std::uint32_t MATCHVENDORID = 0;
    qal::DecimalField<15, 2> MONTHLYLIMIT;
    qal::DecimalField<15, 2> NETLIMIT;
    qal::DecimalField<15, 2> NOTTOEXCEED;
    std::uint8_t PERCENTOFCURRENTNET = 0;
    std::uint32_t PRIORITY = 0;
    // A binary double, unlike the decimal limits around it, so a rate such as 0.1 is held only
    // approximately.
    double RATE = 0;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<15, 0> VENDORID;
    qal::DecimalField<15, 2> WEEKLYLIMIT;
    qal::DecimalField<15, 2> YTDDEDUCTED;

    PREmpDRecord();
    PREmpDRecord(const PREmpDRecord&);
    PREmpDRecord(PREmpDRecord&&) noexcept;
    PREmpDRecord& operator=(const PREmpDRecord&);
    PREmpDRecord& operator=(PREmpDRecord&&) noexcept;
    ~PREmpDRecord();
};

extern const data::FieldDef PREmpD_fields[24];
extern const data::FileDef PREmpD_file;
extern const data::KeyDef PREmpD_keys[6];
// The number is the row in PREmpD_keys; reordering that table without these constants would select
// another key.
inline constexpr data::Key PRED_KEYDEDNUMBER{&PREmpD_file, 0};
inline constexpr data::Key PRED_KEYEMPLOYEEPRIORITY{&PREmpD_file, 1};
inline constexpr data::Key PRED_KEYEMPLOYEEDED{&PREmpD_file, 2};
inline constexpr data::Key PRED_KEYEMPLOYEEID{&PREmpD_file, 3};
inline constexpr data::Key PRED_KEYRECORDID{&PREmpD_file, 4};
inline constexpr data::Key PRED_KEYPRIORITY{&PREmpD_file, 5};
extern thread_local PREmpDRecord PRED;
data::FileManager& Access_PREmpD();
data::RelationManager& Relate_PREmpD();

}  // namespace qal
