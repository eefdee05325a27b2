#pragma once
// Data file PREmpTO (prefix PRETO). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpTORecord {
    qal::DecimalField<15, 2> ANNUALMAX;
    qal::DecimalField<15, 2> CARRYOVER;
    qal::Day DATE = 0;
    double EARNED = 0;
    std::uint32_t EMPLOYEEID = 0;
    qal::DecimalField<15, 2> FREQUENCY;
    double HOURSACCRUED = 0;
    qal::FixedString<10> INTERVAL;
    qal::DecimalField<15, 2> LIMIT;
    std::uint8_t LIMITTYPE = 0;
    qal::DecimalField<15, 2> MAXCARRYOVER;
    qal::DecimalField<15, 2> MTDDOLLARS;
    qal::DecimalField<9, 2> MTDHOURS;
    double RATE = 0;
    std::uint32_t RECORDID = 0;
    std::uint8_t RESET = 0;
    std::uint32_t TIMEOFFID = 0;
    std::uint8_t TOCALCONTOHOURS = 0;
    qal::FixedString<1> TYPE;
    qal::DecimalField<15, 2> WTDDOLLARS;
    qal::DecimalField<7, 2> WTDHOURS;
    qal::DecimalField<9, 2> YTDHOURS;

    PREmpTORecord();
    PREmpTORecord(const PREmpTORecord&);
    PREmpTORecord(PREmpTORecord&&) noexcept;
    PREmpTORecord& operator=(const PREmpTORecord&);
    PREmpTORecord& operator=(PREmpTORecord&&) noexcept;
    ~PREmpTORecord();
};

extern const data::FieldDef PREmpTO_fields[22];
extern const data::FileDef PREmpTO_file;
extern const data::KeyDef PREmpTO_keys[3];
inline constexpr data::Key PRETO_KEYRECORDID{&PREmpTO_file, 0};
inline constexpr data::Key PRETO_KEYEMPLOYEEID{&PREmpTO_file, 1};
inline constexpr data::Key PRETO_KEYEMPTIMEOFF{&PREmpTO_file, 2};
extern thread_local PREmpTORecord PRETO;
data::FileManager& Access_PREmpTO();
data::RelationManager& Relate_PREmpTO();

}  // namespace qal
