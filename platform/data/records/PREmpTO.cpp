// Data file PREmpTO: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PREmpTO.h"

namespace qal {

PREmpTORecord::PREmpTORecord() = default;
PREmpTORecord::PREmpTORecord(const PREmpTORecord&) = default;
PREmpTORecord::PREmpTORecord(PREmpTORecord&&) noexcept = default;
PREmpTORecord& PREmpTORecord::operator=(const PREmpTORecord&) = default;
PREmpTORecord& PREmpTORecord::operator=(PREmpTORecord&&) noexcept = default;
PREmpTORecord::~PREmpTORecord() = default;

constinit const data::FieldDef PREmpTO_fields[22] = {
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

namespace {
constexpr data::KeyPart PREmpTO_key0[] = {{14, false}};
constexpr data::KeyPart PREmpTO_key1[] = {{4, false}};
constexpr data::KeyPart PREmpTO_key2[] = {{4, false}, {16, false}};
}  // namespace

constinit const data::KeyDef PREmpTO_keys[3] = {
    {"KEYRECORDID", PREmpTO_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PREmpTO_key1, data::kDuplicates},
    {"KEYEMPTIMEOFF", PREmpTO_key2, data::kDuplicates},
};

constinit const data::FileDef PREmpTO_file{
    "PREmpTO", "PRETO", PREmpTO_fields, PREmpTO_keys, data::record_ops<PREmpTORecord>(), &Access_PREmpTO};
thread_local PREmpTORecord PRETO;
data::FileManager& Access_PREmpTO() {
    thread_local data::FileManager m(PREmpTO_file, &PRETO, "PREmpTO", "PRETO");
    return m;
}
data::RelationManager& Relate_PREmpTO() {
    return data::relate(Access_PREmpTO());
}

}  // namespace qal
