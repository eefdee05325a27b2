#pragma once
// Data file PREmpHst (prefix PREH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpHstRecord {
    qal::Day Date = 0;
    qal::FixedString<100> Description;
    std::uint32_t EMPLOYEEID = 0;
    qal::FixedString<1000> MEMO;
    qal::DecimalField<15, 2> NEWWAGE;
    std::uint32_t RECORDID = 0;
    qal::FixedString<20> Type;
    qal::FixedString<3> USERID;
    qal::FixedString<20> CaseNo;
    std::uint8_t Classification = 0;
    qal::FixedString<30> CompletedBy;
    qal::Day COMPLETIONDATE = 0;
    std::uint16_t DAYSAWAY = 0;
    std::uint16_t DAYSRESTRICTED = 0;
    qal::Day DEATHDATE = 0;
    std::uint8_t EMERGENCYROOM = 0;
    qal::Time EVENTTIME = 0;
    qal::FixedString<30> Facility;
    qal::FixedString<30> FacilityAddress;
    qal::FixedString<20> FacilityCity;
    qal::FixedString<2> FacilityState;
    qal::FixedString<10> FacilityZip;
    qal::FixedString<300> INJURYDESCRIPTION;
    qal::FixedString<1> InjuryType;
    std::uint8_t INPATIENT = 0;
    qal::FixedString<30> JobTitle;
    qal::FixedString<40> Location;
    qal::FixedString<100> OBJECTSUBSTANCE;
    qal::FixedString<20> Phone;
    qal::FixedString<30> Physician;
    qal::FixedString<300> PREINCIDENT;
    qal::Time STARTTIME = 0;
    qal::FixedString<20> Title;
    qal::FixedString<300> WHATHAPPENED;

    PREmpHstRecord();
    PREmpHstRecord(const PREmpHstRecord&);
    PREmpHstRecord(PREmpHstRecord&&) noexcept;
    PREmpHstRecord& operator=(const PREmpHstRecord&);
    PREmpHstRecord& operator=(PREmpHstRecord&&) noexcept;
    ~PREmpHstRecord();
};

extern const data::FieldDef PREmpHst_fields[34];
extern const data::FileDef PREmpHst_file;
extern const data::KeyDef PREmpHst_keys[2];
inline constexpr data::Key PREH_KEYRECORDID{&PREmpHst_file, 0};
inline constexpr data::Key PREH_KEYEMPLOYEEID{&PREmpHst_file, 1};
extern thread_local PREmpHstRecord PREH;
data::FileManager& Access_PREmpHst();
data::RelationManager& Relate_PREmpHst();

}  // namespace qal
