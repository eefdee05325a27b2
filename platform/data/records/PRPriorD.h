#pragma once
// Data file PRPriorD (prefix PRPD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPriorDRecord {
    qal::DecimalField<3, 0> DedNumber;
    std::uint16_t EARNINGSYEAR = 0;
    std::uint32_t EmployeeID = 0;
    qal::DecimalField<15, 2> MATCHYEAR;
    qal::DecimalField<15, 2> MATCHYEARUSER;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<15, 2> YEAR;
    qal::DecimalField<15, 2> YEARUSER;
    qal::DecimalField<15, 2> JAN;
    qal::DecimalField<15, 2> FEB;
    qal::DecimalField<15, 2> MAR;
    qal::DecimalField<15, 2> APR;
    qal::DecimalField<15, 2> MAY;
    qal::DecimalField<15, 2> JUN;
    qal::DecimalField<15, 2> JUL;
    qal::DecimalField<15, 2> AUG;
    qal::DecimalField<15, 2> SEP;
    qal::DecimalField<15, 2> OCT;
    qal::DecimalField<15, 2> NOV;
    qal::DecimalField<15, 2> DEC;
    qal::DecimalField<15, 2> MATCHQUARTER1;
    qal::DecimalField<15, 2> MATCHQUARTER2;
    qal::DecimalField<15, 2> MATCHQUARTER3;
    qal::DecimalField<15, 2> MATCHQUARTER4;
    qal::DecimalField<15, 2> MATCHQUARTER1USER;
    qal::DecimalField<15, 2> MATCHQUARTER2USER;
    qal::DecimalField<15, 2> MATCHQUARTER3USER;
    qal::DecimalField<15, 2> MATCHQUARTER4USER;
    qal::DecimalField<15, 2> QUARTER1;
    qal::DecimalField<15, 2> QUARTER2;
    qal::DecimalField<15, 2> QUARTER3;
    qal::DecimalField<15, 2> QUARTER4;
    qal::DecimalField<15, 2> QUARTER1USER;
    qal::DecimalField<15, 2> QUARTER2USER;
    qal::DecimalField<15, 2> QUARTER3USER;
    qal::DecimalField<15, 2> QUARTER4USER;
};

data::FileManager& Access_PRPriorD();
inline constexpr data::FieldDef PRPriorD_fields[] = {
    data::field<&PRPriorDRecord::DedNumber>("DedNumber", data::FieldType::Decimal, 3, 0),
    data::field<&PRPriorDRecord::EARNINGSYEAR>("EARNINGSYEAR", data::FieldType::UShort),
    data::field<&PRPriorDRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRPriorDRecord::MATCHYEAR>("MATCHYEAR", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MATCHYEARUSER>("MATCHYEARUSER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRPriorDRecord::YEAR>("YEAR", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::YEARUSER>("YEARUSER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::JAN>("JAN", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::FEB>("FEB", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MAR>("MAR", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::APR>("APR", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MAY>("MAY", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::JUN>("JUN", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::JUL>("JUL", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::AUG>("AUG", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::SEP>("SEP", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::OCT>("OCT", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::NOV>("NOV", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::DEC>("DEC", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MATCHQUARTER1>("MATCHQUARTER1", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MATCHQUARTER2>("MATCHQUARTER2", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MATCHQUARTER3>("MATCHQUARTER3", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MATCHQUARTER4>("MATCHQUARTER4", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MATCHQUARTER1USER>("MATCHQUARTER1USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MATCHQUARTER2USER>("MATCHQUARTER2USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MATCHQUARTER3USER>("MATCHQUARTER3USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::MATCHQUARTER4USER>("MATCHQUARTER4USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::QUARTER1>("QUARTER1", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::QUARTER2>("QUARTER2", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::QUARTER3>("QUARTER3", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::QUARTER4>("QUARTER4", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::QUARTER1USER>("QUARTER1USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::QUARTER2USER>("QUARTER2USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::QUARTER3USER>("QUARTER3USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorDRecord::QUARTER4USER>("QUARTER4USER", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRPriorD_key0[] = {{5, false}};
inline constexpr data::KeyPart PRPriorD_key1[] = {{2, false}, {0, false}, {1, false}};
inline constexpr data::KeyPart PRPriorD_key2[] = {{2, false}, {1, false}};
inline constexpr data::KeyDef PRPriorD_keys[] = {
    {"KEYRECORDID", PRPriorD_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEDEDYEAR", PRPriorD_key1, data::kDuplicates},
    {"KEYEMPLOYEEYEAR", PRPriorD_key2, data::kDuplicates},
};
inline constexpr data::FileDef PRPriorD_file{
    "PRPriorD", "PRPD", PRPriorD_fields, PRPriorD_keys, data::record_ops<PRPriorDRecord>(), &Access_PRPriorD};
inline constexpr data::Key PRPD_KEYRECORDID{&PRPriorD_file, 0};
inline constexpr data::Key PRPD_KEYEMPLOYEEDEDYEAR{&PRPriorD_file, 1};
inline constexpr data::Key PRPD_KEYEMPLOYEEYEAR{&PRPriorD_file, 2};
inline thread_local PRPriorDRecord PRPD;
inline data::FileManager& Access_PRPriorD() {
    thread_local data::FileManager m(PRPriorD_file, &PRPD, "PRPriorD", "PRPD");
    return m;
}
inline data::RelationManager& Relate_PRPriorD() {
    return data::relate(Access_PRPriorD());
}

}  // namespace qal
