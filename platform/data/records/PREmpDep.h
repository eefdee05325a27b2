#pragma once
// Data file PREmpDep (prefix PREP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpDepRecord {
    qal::Day BIRTHDATE = 0;
    qal::FixedString<1000> COMMENTS;
    qal::FixedString<13> Coverage;
    qal::FixedString<13> CoverageMonths;
    std::uint32_t EMPLOYEEID = 0;
    qal::FixedString<20> FirstName;
    qal::FixedString<20> LastName;
    qal::FixedString<1> MiddleInitial;
    std::uint32_t RECORDID = 0;
    qal::FixedString<20> Relationship;
    qal::FixedString<11> SSN;
};

data::FileManager& Access_PREmpDep();
inline constexpr data::FieldDef PREmpDep_fields[] = {
    data::field<&PREmpDepRecord::BIRTHDATE>("BIRTHDATE", data::FieldType::Date),
    data::field<&PREmpDepRecord::COMMENTS>("COMMENTS", data::FieldType::Text, 1000),
    data::field<&PREmpDepRecord::Coverage>("Coverage", data::FieldType::Text, 13),
    data::field<&PREmpDepRecord::CoverageMonths>("CoverageMonths", data::FieldType::Text, 13),
    data::field<&PREmpDepRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PREmpDepRecord::FirstName>("FirstName", data::FieldType::Text, 20),
    data::field<&PREmpDepRecord::LastName>("LastName", data::FieldType::Text, 20),
    data::field<&PREmpDepRecord::MiddleInitial>("MiddleInitial", data::FieldType::Text, 1),
    data::field<&PREmpDepRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PREmpDepRecord::Relationship>("Relationship", data::FieldType::Text, 20),
    data::field<&PREmpDepRecord::SSN>("SSN", data::FieldType::Text, 11),
};
inline constexpr data::KeyPart PREmpDep_key0[] = {{8, false}};
inline constexpr data::KeyPart PREmpDep_key1[] = {{4, false}, {6, false}, {5, false}};
inline constexpr data::KeyDef PREmpDep_keys[] = {
    {"KEYRECORDID", PREmpDep_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PREmpDep_key1, data::kDuplicates},
};
inline constexpr data::FileDef PREmpDep_file{
    "PREmpDep", "PREP", PREmpDep_fields, PREmpDep_keys, data::record_ops<PREmpDepRecord>(), &Access_PREmpDep};
inline constexpr data::Key PREP_KEYRECORDID{&PREmpDep_file, 0};
inline constexpr data::Key PREP_KEYEMPLOYEEID{&PREmpDep_file, 1};
inline thread_local PREmpDepRecord PREP;
inline data::FileManager& Access_PREmpDep() {
    thread_local data::FileManager m(PREmpDep_file, &PREP, "PREmpDep", "PREP");
    return m;
}
inline data::RelationManager& Relate_PREmpDep() {
    return data::relate(Access_PREmpDep());
}

}  // namespace qal
