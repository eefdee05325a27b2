// Data file GLTrans: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/GLTrans.h"

namespace qal {

// Because these are defined outside the class they count as user-provided, so the record is not a
// trivially copyable type and should be copied through its operators, not as raw bytes.
GLTransRecord::GLTransRecord() = default;
GLTransRecord::GLTransRecord(const GLTransRecord&) = default;
GLTransRecord::GLTransRecord(GLTransRecord&&) noexcept = default;
GLTransRecord& GLTransRecord::operator=(const GLTransRecord&) = default;
GLTransRecord& GLTransRecord::operator=(GLTransRecord&&) noexcept = default;
GLTransRecord::~GLTransRecord() = default;

// Each FieldType follows the member's C++ type: ULong for std::uint32_t, UShort for std::uint16_t,
// Byte for std::uint8_t, Long for std::int32_t and Date for qal::Day. Change the two together.
constinit const data::FieldDef GLTrans_fields[16] = {
    data::field<&GLTransRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&GLTransRecord::JournalNo>("JournalNo", data::FieldType::Decimal, 7, 0),
    data::field<&GLTransRecord::FiscalPeriod>("FiscalPeriod", data::FieldType::UShort),
    data::field<&GLTransRecord::Date>("Date", data::FieldType::Date),
    data::field<&GLTransRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&GLTransRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
    data::field<&GLTransRecord::Description>("Description", data::FieldType::Text, 60),
    data::field<&GLTransRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&GLTransRecord::CheckNo>("CheckNo", data::FieldType::Text, 15),
    data::field<&GLTransRecord::PRTransID>("PRTransID", data::FieldType::ULong),
    data::field<&GLTransRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&GLTransRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&GLTransRecord::SourceKind>("SourceKind", data::FieldType::Byte),
    data::field<&GLTransRecord::SourceInvoiceID>("SourceInvoiceID", data::FieldType::ULong),
    data::field<&GLTransRecord::VendorID>("VendorID", data::FieldType::ULong),
    data::field<&GLTransRecord::Excluded>("Excluded", data::FieldType::Long),
};

namespace {
constexpr data::KeyPart GLTrans_key0[] = {{0, false}};
constexpr data::KeyPart GLTrans_key1[] = {{1, false}};
// Field 8 is CheckNo, a text field, so this key works on characters and not on a number.
constexpr data::KeyPart GLTrans_key2[] = {{8, false}};
// Field 7 is EmployeeID. The keys do not follow field order here: key 2 uses field 8 and key 3
// uses field 7.
constexpr data::KeyPart GLTrans_key3[] = {{7, false}};
// Field 9 is PRTransID.
constexpr data::KeyPart GLTrans_key4[] = {{9, false}};
}  // namespace

// The GLT_ constants in the header store positions in this array, from 0 for KEYRECORDID to 4 for
// KEYPRTRANSID, so a new key placed anywhere but last shifts the ones after it. Only the record
// number is flagged unique and auto-numbered.
constinit const data::KeyDef GLTrans_keys[5] = {
    {"KEYRECORDID", GLTrans_key0, data::kUnique | data::kAutoNumber},
    {"KEYJOURNALNO", GLTrans_key1, data::kDuplicates},
    {"KEYCHECKNO", GLTrans_key2, data::kDuplicates},
    {"KEYEMPLOYEEID", GLTrans_key3, data::kDuplicates},
    {"KEYPRTRANSID", GLTrans_key4, data::kDuplicates},
};

constinit const data::FileDef GLTrans_file{
    "GLTrans", "GLT", GLTrans_fields, GLTrans_keys, data::record_ops<GLTransRecord>(), &Access_GLTrans};
// Each thread has its own current row, so a row loaded in one thread is not visible through GLT in
// another.
thread_local GLTransRecord GLT;
data::FileManager& Access_GLTrans() {
    thread_local data::FileManager m(GLTrans_file, &GLT, "GLTrans", "GLT");
    return m;
}
// Goes through Access_GLTrans, so a first call here also creates the thread's manager.
data::RelationManager& Relate_GLTrans() {
    return data::relate(Access_GLTrans());
}

}  // namespace qal
