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
    std::uint16_t MATCHAPBATCHID = 0;
    std::uint8_t MATCHAPCREATENEW = 0;
    std::uint32_t MATCHVENDORID = 0;
    qal::DecimalField<15, 2> MONTHLYLIMIT;
    qal::DecimalField<15, 2> NETLIMIT;
    qal::DecimalField<15, 2> NOTTOEXCEED;
    std::uint8_t PERCENTOFCURRENTNET = 0;
    std::uint32_t PRIORITY = 0;
    double RATE = 0;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<15, 0> VENDORID;
    qal::DecimalField<15, 2> WEEKLYLIMIT;
    qal::DecimalField<15, 2> YTDDEDUCTED;
};

data::FileManager& Access_PREmpD();
inline constexpr data::FieldDef PREmpD_fields[] = {
    data::field<&PREmpDRecord::DedNumber>("DedNumber", data::FieldType::UShort),
    data::field<&PREmpDRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PREmpDRecord::ABBREVIATION>("ABBREVIATION", data::FieldType::Text, 6),
    data::field<&PREmpDRecord::APBATCHID>("APBATCHID", data::FieldType::Decimal, 15, 0),
    data::field<&PREmpDRecord::APCREATENEW>("APCREATENEW", data::FieldType::Byte),
    data::field<&PREmpDRecord::CaseNo>("CaseNo", data::FieldType::Text, 20),
    data::field<&PREmpDRecord::DDAccountID>("DDAccountID", data::FieldType::ULong),
    data::field<&PREmpDRecord::DDTypeCode>("DDTypeCode", data::FieldType::Text, 4),
    data::field<&PREmpDRecord::DEDDESCRIPTION>("DEDDESCRIPTION", data::FieldType::Text, 20),
    data::field<&PREmpDRecord::IGNOREEXEMPTFLAGS>("IGNOREEXEMPTFLAGS", data::FieldType::Byte),
    data::field<&PREmpDRecord::LIMIT>("LIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpDRecord::MATCHAPBATCHID>("MATCHAPBATCHID", data::FieldType::UShort),
    data::field<&PREmpDRecord::MATCHAPCREATENEW>("MATCHAPCREATENEW", data::FieldType::Byte),
    data::field<&PREmpDRecord::MATCHVENDORID>("MATCHVENDORID", data::FieldType::ULong),
    data::field<&PREmpDRecord::MONTHLYLIMIT>("MONTHLYLIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpDRecord::NETLIMIT>("NETLIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpDRecord::NOTTOEXCEED>("NOTTOEXCEED", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpDRecord::PERCENTOFCURRENTNET>("PERCENTOFCURRENTNET", data::FieldType::Byte),
    data::field<&PREmpDRecord::PRIORITY>("PRIORITY", data::FieldType::ULong),
    data::field<&PREmpDRecord::RATE>("RATE", data::FieldType::Real),
    data::field<&PREmpDRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PREmpDRecord::VENDORID>("VENDORID", data::FieldType::Decimal, 15, 0),
    data::field<&PREmpDRecord::WEEKLYLIMIT>("WEEKLYLIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpDRecord::YTDDEDUCTED>("YTDDEDUCTED", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PREmpD_key0[] = {{0, false}, {1, false}};
inline constexpr data::KeyPart PREmpD_key1[] = {{1, false}, {18, false}};
inline constexpr data::KeyPart PREmpD_key2[] = {{1, false}, {0, false}};
inline constexpr data::KeyPart PREmpD_key3[] = {{1, false}};
inline constexpr data::KeyPart PREmpD_key4[] = {{20, false}};
inline constexpr data::KeyPart PREmpD_key5[] = {{18, false}};
inline constexpr data::KeyDef PREmpD_keys[] = {
    {"KEYDEDNUMBER", PREmpD_key0, data::kDuplicates},
    {"KEYEMPLOYEEPRIORITY", PREmpD_key1, data::kDuplicates},
    {"KEYEMPLOYEEDED", PREmpD_key2, data::kDuplicates},
    {"KEYEMPLOYEEID", PREmpD_key3, data::kDuplicates},
    {"KEYRECORDID", PREmpD_key4, data::kUnique | data::kAutoNumber},
    {"KEYPRIORITY", PREmpD_key5, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef PREmpD_file{
    "PREmpD", "PRED", PREmpD_fields, PREmpD_keys, data::record_ops<PREmpDRecord>(), &Access_PREmpD};
inline constexpr data::Key PRED_KEYDEDNUMBER{&PREmpD_file, 0};
inline constexpr data::Key PRED_KEYEMPLOYEEPRIORITY{&PREmpD_file, 1};
inline constexpr data::Key PRED_KEYEMPLOYEEDED{&PREmpD_file, 2};
inline constexpr data::Key PRED_KEYEMPLOYEEID{&PREmpD_file, 3};
inline constexpr data::Key PRED_KEYRECORDID{&PREmpD_file, 4};
inline constexpr data::Key PRED_KEYPRIORITY{&PREmpD_file, 5};
inline thread_local PREmpDRecord PRED;
inline data::FileManager& Access_PREmpD() {
    thread_local data::FileManager m(PREmpD_file, &PRED, "PREmpD", "PRED");
    return m;
}
inline data::RelationManager& Relate_PREmpD() {
    return data::relate(Access_PREmpD());
}

}  // namespace qal
