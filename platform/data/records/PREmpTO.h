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
};

data::FileManager& Access_PREmpTO();
inline constexpr data::FieldDef PREmpTO_fields[] = {
    data::field<&PREmpTORecord::ANNUALMAX>("ANNUALMAX", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpTORecord::CARRYOVER>("CARRYOVER", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpTORecord::DATE>("DATE", data::FieldType::Date),
    data::field<&PREmpTORecord::EARNED>("EARNED", data::FieldType::Real),
    data::field<&PREmpTORecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PREmpTORecord::FREQUENCY>("FREQUENCY", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpTORecord::HOURSACCRUED>("HOURSACCRUED", data::FieldType::Real),
    data::field<&PREmpTORecord::INTERVAL>("INTERVAL", data::FieldType::Text, 10),
    data::field<&PREmpTORecord::LIMIT>("LIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpTORecord::LIMITTYPE>("LIMITTYPE", data::FieldType::Byte),
    data::field<&PREmpTORecord::MAXCARRYOVER>("MAXCARRYOVER", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpTORecord::MTDDOLLARS>("MTDDOLLARS", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpTORecord::MTDHOURS>("MTDHOURS", data::FieldType::Decimal, 9, 2),
    data::field<&PREmpTORecord::RATE>("RATE", data::FieldType::Real),
    data::field<&PREmpTORecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PREmpTORecord::RESET>("RESET", data::FieldType::Byte),
    data::field<&PREmpTORecord::TIMEOFFID>("TIMEOFFID", data::FieldType::ULong),
    data::field<&PREmpTORecord::TOCALCONTOHOURS>("TOCALCONTOHOURS", data::FieldType::Byte),
    data::field<&PREmpTORecord::TYPE>("TYPE", data::FieldType::Text, 1),
    data::field<&PREmpTORecord::WTDDOLLARS>("WTDDOLLARS", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpTORecord::WTDHOURS>("WTDHOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PREmpTORecord::YTDHOURS>("YTDHOURS", data::FieldType::Decimal, 9, 2),
};
inline constexpr data::KeyPart PREmpTO_key0[] = {{14, false}};
inline constexpr data::KeyPart PREmpTO_key1[] = {{4, false}};
inline constexpr data::KeyPart PREmpTO_key2[] = {{4, false}, {16, false}};
inline constexpr data::KeyDef PREmpTO_keys[] = {
    {"KEYRECORDID", PREmpTO_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PREmpTO_key1, data::kDuplicates},
    {"KEYEMPTIMEOFF", PREmpTO_key2, data::kDuplicates},
};
inline constexpr data::FileDef PREmpTO_file{
    "PREmpTO", "PRETO", PREmpTO_fields, PREmpTO_keys, data::record_ops<PREmpTORecord>(), &Access_PREmpTO};
inline constexpr data::Key PRETO_KEYRECORDID{&PREmpTO_file, 0};
inline constexpr data::Key PRETO_KEYEMPLOYEEID{&PREmpTO_file, 1};
inline constexpr data::Key PRETO_KEYEMPTIMEOFF{&PREmpTO_file, 2};
inline thread_local PREmpTORecord PRETO;
inline data::FileManager& Access_PREmpTO() {
    thread_local data::FileManager m(PREmpTO_file, &PRETO, "PREmpTO", "PRETO");
    return m;
}
inline data::RelationManager& Relate_PREmpTO() {
    return data::relate(Access_PREmpTO());
}

}  // namespace qal
