// Data file PREmpD: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PREmpD.h"

namespace qal {

// The header only declares these six members, so they are compiled once here rather than in every
// file that uses the record. Being defaulted, they work member by member, and a field added to the
// struct is copied and moved with no change to these lines.
PREmpDRecord::PREmpDRecord() = default;
PREmpDRecord::PREmpDRecord(const PREmpDRecord&) = default;
PREmpDRecord::PREmpDRecord(PREmpDRecord&&) noexcept = default;
PREmpDRecord& PREmpDRecord::operator=(const PREmpDRecord&) = default;
PREmpDRecord& PREmpDRecord::operator=(PREmpDRecord&&) noexcept = default;
PREmpDRecord::~PREmpDRecord() = default;

// A row's position, counted from 0, is the number the key parts below use: DedNumber is 0,
// PRIORITY is 18, RECORDID is 20. Inserting or moving a row shifts those after it, so the key
// parts must change too. Lengths and decimal places repeat the struct's template arguments, such
// as 15 and 2 for LIMIT.
constinit const data::FieldDef PREmpD_fields[24] = {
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

namespace {
constexpr data::KeyPart PREmpD_key0[] = {{0, false}, {1, false}};
// Positions 1 and 18 are EmployeeID, then PRIORITY.
constexpr data::KeyPart PREmpD_key1[] = {{1, false}, {18, false}};
// Holds the same two fields as PREmpD_key0 with EmployeeID leading instead of DedNumber.
constexpr data::KeyPart PREmpD_key2[] = {{1, false}, {0, false}};
constexpr data::KeyPart PREmpD_key3[] = {{1, false}};
constexpr data::KeyPart PREmpD_key4[] = {{20, false}};
constexpr data::KeyPart PREmpD_key5[] = {{18, false}};
}  // namespace

// The order must match the Key constants in the header, which pick a key by index:
// PRED_KEYRECORDID says 4, the fifth row here.
constinit const data::KeyDef PREmpD_keys[6] = {
    {"KEYDEDNUMBER", PREmpD_key0, data::kDuplicates},
    {"KEYEMPLOYEEPRIORITY", PREmpD_key1, data::kDuplicates},
    {"KEYEMPLOYEEDED", PREmpD_key2, data::kDuplicates},
    {"KEYEMPLOYEEID", PREmpD_key3, data::kDuplicates},
    {"KEYRECORDID", PREmpD_key4, data::kUnique | data::kAutoNumber},
    {"KEYPRIORITY", PREmpD_key5, data::kUnique | data::kAutoNumber},
};

// Only the address of Access_PREmpD is stored, so this stays a compile-time constant, as constinit
// demands, and no manager is built yet.
constinit const data::FileDef PREmpD_file{
    "PREmpD", "PRED", PREmpD_fields, PREmpD_keys, data::record_ops<PREmpDRecord>(), &Access_PREmpD};
thread_local PREmpDRecord PRED;
data::FileManager& Access_PREmpD() {
    // Built on a thread's first call and tied to that thread's own PRED, so a record loaded on one
    // thread is not visible through PRED on another.
    thread_local data::FileManager m(PREmpD_file, &PRED, "PREmpD", "PRED");
    return m;
}
data::RelationManager& Relate_PREmpD() {
    return data::relate(Access_PREmpD());
}

}  // namespace qal
