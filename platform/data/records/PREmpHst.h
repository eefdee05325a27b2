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
};

data::FileManager& Access_PREmpHst();
inline constexpr data::FieldDef PREmpHst_fields[] = {
    data::field<&PREmpHstRecord::Date>("Date", data::FieldType::Date),
    data::field<&PREmpHstRecord::Description>("Description", data::FieldType::Text, 100),
    data::field<&PREmpHstRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PREmpHstRecord::MEMO>("MEMO", data::FieldType::Text, 1000),
    data::field<&PREmpHstRecord::NEWWAGE>("NEWWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpHstRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PREmpHstRecord::Type>("Type", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::USERID>("USERID", data::FieldType::Text, 3),
    data::field<&PREmpHstRecord::CaseNo>("CaseNo", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::Classification>("Classification", data::FieldType::Byte),
    data::field<&PREmpHstRecord::CompletedBy>("CompletedBy", data::FieldType::Text, 30),
    data::field<&PREmpHstRecord::COMPLETIONDATE>("COMPLETIONDATE", data::FieldType::Date),
    data::field<&PREmpHstRecord::DAYSAWAY>("DAYSAWAY", data::FieldType::UShort),
    data::field<&PREmpHstRecord::DAYSRESTRICTED>("DAYSRESTRICTED", data::FieldType::UShort),
    data::field<&PREmpHstRecord::DEATHDATE>("DEATHDATE", data::FieldType::Date),
    data::field<&PREmpHstRecord::EMERGENCYROOM>("EMERGENCYROOM", data::FieldType::Byte),
    data::field<&PREmpHstRecord::EVENTTIME>("EVENTTIME", data::FieldType::Time),
    data::field<&PREmpHstRecord::Facility>("Facility", data::FieldType::Text, 30),
    data::field<&PREmpHstRecord::FacilityAddress>("FacilityAddress", data::FieldType::Text, 30),
    data::field<&PREmpHstRecord::FacilityCity>("FacilityCity", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::FacilityState>("FacilityState", data::FieldType::Text, 2),
    data::field<&PREmpHstRecord::FacilityZip>("FacilityZip", data::FieldType::Text, 10),
    data::field<&PREmpHstRecord::INJURYDESCRIPTION>("INJURYDESCRIPTION", data::FieldType::Text, 300),
    data::field<&PREmpHstRecord::InjuryType>("InjuryType", data::FieldType::Text, 1),
    data::field<&PREmpHstRecord::INPATIENT>("INPATIENT", data::FieldType::Byte),
    data::field<&PREmpHstRecord::JobTitle>("JobTitle", data::FieldType::Text, 30),
    data::field<&PREmpHstRecord::Location>("Location", data::FieldType::Text, 40),
    data::field<&PREmpHstRecord::OBJECTSUBSTANCE>("OBJECTSUBSTANCE", data::FieldType::Text, 100),
    data::field<&PREmpHstRecord::Phone>("Phone", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::Physician>("Physician", data::FieldType::Text, 30),
    data::field<&PREmpHstRecord::PREINCIDENT>("PREINCIDENT", data::FieldType::Text, 300),
    data::field<&PREmpHstRecord::STARTTIME>("STARTTIME", data::FieldType::Time),
    data::field<&PREmpHstRecord::Title>("Title", data::FieldType::Text, 20),
    data::field<&PREmpHstRecord::WHATHAPPENED>("WHATHAPPENED", data::FieldType::Text, 300),
};
inline constexpr data::KeyPart PREmpHst_key0[] = {{5, false}};
inline constexpr data::KeyPart PREmpHst_key1[] = {{2, false}};
inline constexpr data::KeyDef PREmpHst_keys[] = {
    {"KEYRECORDID", PREmpHst_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PREmpHst_key1, data::kDuplicates},
};
inline constexpr data::FileDef PREmpHst_file{
    "PREmpHst", "PREH", PREmpHst_fields, PREmpHst_keys, data::record_ops<PREmpHstRecord>(), &Access_PREmpHst};
inline constexpr data::Key PREH_KEYRECORDID{&PREmpHst_file, 0};
inline constexpr data::Key PREH_KEYEMPLOYEEID{&PREmpHst_file, 1};
inline thread_local PREmpHstRecord PREH;
inline data::FileManager& Access_PREmpHst() {
    thread_local data::FileManager m(PREmpHst_file, &PREH, "PREmpHst", "PREH");
    return m;
}
inline data::RelationManager& Relate_PREmpHst() {
    return data::relate(Access_PREmpHst());
}

}  // namespace qal
