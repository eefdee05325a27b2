// Data file PRPriorD: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRPriorD.h"

namespace qal {

PRPriorDRecord::PRPriorDRecord() = default;
PRPriorDRecord::PRPriorDRecord(const PRPriorDRecord&) = default;
PRPriorDRecord::PRPriorDRecord(PRPriorDRecord&&) noexcept = default;
PRPriorDRecord& PRPriorDRecord::operator=(const PRPriorDRecord&) = default;
PRPriorDRecord& PRPriorDRecord::operator=(PRPriorDRecord&&) noexcept = default;
PRPriorDRecord::~PRPriorDRecord() = default;

constinit const data::FieldDef PRPriorD_fields[36] = {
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

namespace {
constexpr data::KeyPart PRPriorD_key0[] = {{5, false}};
constexpr data::KeyPart PRPriorD_key1[] = {{2, false}, {0, false}, {1, false}};
constexpr data::KeyPart PRPriorD_key2[] = {{2, false}, {1, false}};
}  // namespace

constinit const data::KeyDef PRPriorD_keys[3] = {
    {"KEYRECORDID", PRPriorD_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEDEDYEAR", PRPriorD_key1, data::kDuplicates},
    {"KEYEMPLOYEEYEAR", PRPriorD_key2, data::kDuplicates},
};

constinit const data::FileDef PRPriorD_file{
    "PRPriorD", "PRPD", PRPriorD_fields, PRPriorD_keys, data::record_ops<PRPriorDRecord>(), &Access_PRPriorD};
thread_local PRPriorDRecord PRPD;
data::FileManager& Access_PRPriorD() {
    thread_local data::FileManager m(PRPriorD_file, &PRPD, "PRPriorD", "PRPD");
    return m;
}
data::RelationManager& Relate_PRPriorD() {
    return data::relate(Access_PRPriorD());
}

}  // namespace qal
