#pragma once
// Small files for the tests: an employee-like master, a line file related to it, and a file
// with a case-insensitive descending key and an auto-numbered key.
#include <array>
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"

namespace qal::test {

struct PersonRecord {
    std::uint32_t PersonID = 0;
    FixedString<10> LastName;
    FixedString<10> FirstName;
    Decimal Rate;  // decimal(9,2)
    double Ratio = 0;
    Day HireDate = 0;
    std::array<Decimal, 3> Quarter{};  // decimal(11,2) each
    std::uint8_t Active = 0;
};
data::FileManager& Access_Person();
inline constexpr data::FieldDef Person_fields[] = {
    data::field<&PersonRecord::PersonID>("PersonID", data::FieldType::ULong),
    data::field<&PersonRecord::LastName>("LastName", data::FieldType::Text, 10),
    data::field<&PersonRecord::FirstName>("FirstName", data::FieldType::Text, 10),
    data::field<&PersonRecord::Rate>("Rate", data::FieldType::Decimal, 9, 2),
    data::field<&PersonRecord::Ratio>("Ratio", data::FieldType::Real),
    data::field<&PersonRecord::HireDate>("HireDate", data::FieldType::Date),
    data::field<&PersonRecord::Quarter>("Quarter", data::FieldType::Decimal, 11, 2),
    data::field<&PersonRecord::Active>("Active", data::FieldType::Byte),
};
inline constexpr data::KeyPart Person_key_id[] = {{0, false}};
inline constexpr data::KeyPart Person_key_name[] = {{1, false}, {2, false}};
inline constexpr data::KeyPart Person_key_rate[] = {{3, true}, {1, false}};
inline constexpr data::KeyDef Person_keys[] = {
    {"KEYPERSONID", Person_key_id, data::kUnique},
    {"KEYNAME", Person_key_name, data::kNoCase},
    {"KEYRATE", Person_key_rate, data::kDuplicates},
};
inline constexpr data::FileDef Person_file{
    "Person", "PER", Person_fields, Person_keys, data::record_ops<PersonRecord>(), &Access_Person};
inline constexpr data::Key PER_KEYPERSONID{&Person_file, 0};
inline constexpr data::Key PER_KEYNAME{&Person_file, 1};
inline constexpr data::Key PER_KEYRATE{&Person_file, 2};
inline thread_local PersonRecord PER;
inline thread_local PersonRecord PER1;
inline data::FileManager& Access_Person() {
    thread_local data::FileManager m(Person_file, &PER, "Person", "PER");
    return m;
}
inline data::FileManager& Access_PERSONALIAS() {
    thread_local data::FileManager m(Person_file, &PER1, "PERSONALIAS", "PER1");
    return m;
}

struct LineRecord {
    std::uint32_t LineID = 0;
    std::uint32_t PersonID = 0;
    Day Date = 0;
    DecimalField<7, 2> Hours;
    FixedString<20> Memo;
};
data::FileManager& Access_Line();
inline constexpr data::FieldDef Line_fields[] = {
    data::field<&LineRecord::LineID>("LineID", data::FieldType::ULong),
    data::field<&LineRecord::PersonID>("PersonID", data::FieldType::ULong),
    data::field<&LineRecord::Date>("Date", data::FieldType::Date),
    data::field<&LineRecord::Hours>("Hours", data::FieldType::Decimal, 7, 2),
    data::field<&LineRecord::Memo>("Memo", data::FieldType::Text, 20),
};
inline constexpr data::KeyPart Line_key_id[] = {{0, false}};
inline constexpr data::KeyPart Line_key_person[] = {{1, false}, {2, false}};
inline constexpr data::KeyDef Line_keys[] = {
    {"KEYLINEID", Line_key_id, data::kUnique | data::kAutoNumber},
    {"KEYPERSONDATE", Line_key_person, data::kDuplicates},
};
inline constexpr data::FileDef Line_file{
    "Line", "LIN", Line_fields, Line_keys, data::record_ops<LineRecord>(), &Access_Line};
inline constexpr data::Key LIN_KEYLINEID{&Line_file, 0};
inline constexpr data::Key LIN_KEYPERSONDATE{&Line_file, 1};
inline thread_local LineRecord LIN;
inline data::FileManager& Access_Line() {
    thread_local data::FileManager m(Line_file, &LIN, "Line", "LIN");
    return m;
}

}  // namespace qal::test
