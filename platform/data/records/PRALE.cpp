// Data file PRALE: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRALE.h"

namespace qal {

PRALERecord::PRALERecord() = default;
PRALERecord::PRALERecord(const PRALERecord&) = default;
PRALERecord::PRALERecord(PRALERecord&&) noexcept = default;
PRALERecord& PRALERecord::operator=(const PRALERecord&) = default;
PRALERecord& PRALERecord::operator=(PRALERecord&&) noexcept = default;
PRALERecord::~PRALERecord() = default;

constinit const data::FieldDef PRALE_fields[3] = {
    data::field<&PRALERecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRALERecord::Name>("Name", data::FieldType::Text, 50),
    data::field<&PRALERecord::EIN>("EIN", data::FieldType::Text, 10),
};

namespace {
// Position 0 is RECORDID, the sole indexed field. Name and EIN have no key here, so no key order
// helps a search by either.
constexpr data::KeyPart PRALE_key0[] = {{0, false}};
}  // namespace

constinit const data::KeyDef PRALE_keys[1] = {
    {"KEYRECORDID", PRALE_key0, data::kUnique | data::kAutoNumber},
};

// The constant definition needs no startup code to run first, so initializers in other units can
// use it.
constinit const data::FileDef PRALE_file{
    "PRALE", "PRA", PRALE_fields, PRALE_keys, data::record_ops<PRALERecord>(), &Access_PRALE};
thread_local PRALERecord PRA;
// The manager keeps the address of this thread's PRA, so do not hand the returned reference to
// another thread.
data::FileManager& Access_PRALE() {
    thread_local data::FileManager m(PRALE_file, &PRA, "PRALE", "PRA");
    return m;
}
data::RelationManager& Relate_PRALE() {
    return data::relate(Access_PRALE());
}

}  // namespace qal
